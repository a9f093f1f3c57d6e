#include "host/audio/AudioFileProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace host {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& b, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void Put(Bytes& b, const std::string& text) {
    b.insert(b.end(), text.begin(), text.end());
}

// A PCM WAV file; extra chunks go between the format and the data.
Bytes Wav(int channels, int rate, int bits, std::uint32_t dataBytes, const Bytes& extra = {},
          std::uint32_t heldBytes = UINT32_MAX) {
    Bytes b;
    Put(b, "RIFF");
    Put(b, 0, 4);
    Put(b, "WAVE");
    Put(b, "fmt ");
    Put(b, 16, 4);
    Put(b, 1, 2);
    Put(b, static_cast<std::uint64_t>(channels), 2);
    Put(b, static_cast<std::uint64_t>(rate), 4);
    Put(b, static_cast<std::uint64_t>(rate * channels * bits / 8), 4);
    Put(b, static_cast<std::uint64_t>(channels * bits / 8), 2);
    Put(b, static_cast<std::uint64_t>(bits), 2);
    b.insert(b.end(), extra.begin(), extra.end());
    Put(b, "data");
    Put(b, dataBytes, 4);
    b.resize(b.size() + std::min(dataBytes, heldBytes));
    return b;
}

// One OGG page holding the given body in one segment table.
void Page(Bytes& b, std::int64_t granule, std::uint32_t serial, const Bytes& body) {
    Put(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    Put(b, static_cast<std::uint64_t>(granule), 8);
    Put(b, serial, 4);
    Put(b, 0, 4);
    Put(b, 0, 4);
    std::size_t left = body.size();
    Bytes table;
    while (left >= 255) {
        table.push_back(255);
        left -= 255;
    }
    table.push_back(static_cast<std::uint8_t>(left));
    b.push_back(static_cast<std::uint8_t>(table.size()));
    b.insert(b.end(), table.begin(), table.end());
    b.insert(b.end(), body.begin(), body.end());
}

Bytes VorbisId(int channels, int rate) {
    Bytes id{1};
    Put(id, "vorbis");
    Put(id, 0, 4);
    id.push_back(static_cast<std::uint8_t>(channels));
    Put(id, static_cast<std::uint64_t>(rate), 4);
    Put(id, 0, 4);  // bitrates: maximum, nominal, minimum
    Put(id, 0, 4);
    Put(id, 0, 4);
    id.push_back(0xb8);
    id.push_back(1);
    return id;
}

Bytes Ogg(int channels, int rate, std::int64_t samples) {
    Bytes b;
    Page(b, 0, 7, VorbisId(channels, rate));
    Page(b, 1000, 7, Bytes(600, 0x55));
    Bytes last;
    Put(last, "OggS");  // audio bytes that happen to spell a page start must not fool the scan
    last.resize(300, 0);
    Page(b, samples, 7, last);
    return b;
}

TEST(AudioFileProbe, WavLengthComesFromTheDataChunkAndBlockSize) {
    const auto info = AudioFileProbe::Probe(Wav(2, 8000, 16, 8000 * 4), AudioFormat::Wav);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 8000);
    EXPECT_EQ(info->frames, 8000);
    EXPECT_FLOAT_EQ(info->length, 1.0f);
}

TEST(AudioFileProbe, WavSkipsOtherChunksWithTheirPadding) {
    Bytes list;
    Put(list, "LIST");
    Put(list, 3, 4);
    Put(list, "abc");
    list.push_back(0);  // pad byte
    const auto info = AudioFileProbe::Probe(Wav(1, 22050, 8, 11025, list), AudioFormat::Wav);
    ASSERT_TRUE(info);
    EXPECT_FLOAT_EQ(info->length, 0.5f);
}

TEST(AudioFileProbe, CutOffWavPlaysWhatItHolds) {
    const auto info = AudioFileProbe::Probe(Wav(1, 1000, 16, 2000, {}, 1000), AudioFormat::Wav);
    ASSERT_TRUE(info);
    EXPECT_FLOAT_EQ(info->length, 0.5f);
}

TEST(AudioFileProbe, OggLengthIsTheLastGranuleOverTheSampleRate) {
    const auto info = AudioFileProbe::Probe(Ogg(2, 44100, 88200), AudioFormat::Ogg);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->frames, 88200);
    EXPECT_FLOAT_EQ(info->length, 2.0f);
}

TEST(AudioFileProbe, OggIgnoresATrailingPageOfAnotherStream) {
    Bytes b = Ogg(1, 48000, 24000);
    Page(b, 999999, 8, Bytes(10, 0));
    const auto info = AudioFileProbe::Probe(b, AudioFormat::Ogg);
    ASSERT_TRUE(info);
    EXPECT_FLOAT_EQ(info->length, 0.5f);
}

struct BadCase {
    const char* name;
    Bytes bytes;
    AudioFormat format;
};

class AudioFileProbeRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(AudioFileProbeRejects, DataThatIsNotAFileOfItsFormat) {
    EXPECT_FALSE(AudioFileProbe::Probe(GetParam().bytes, GetParam().format));
}

Bytes Truncated(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioFileProbeRejects,
    ::testing::Values(BadCase{"Empty", {}, AudioFormat::Wav}, BadCase{"EmptyOgg", {}, AudioFormat::Ogg},
                      BadCase{"OggAsWav", Ogg(1, 8000, 8000), AudioFormat::Wav},
                      BadCase{"WavAsOgg", Wav(1, 8000, 8, 8000), AudioFormat::Ogg},
                      BadCase{"WavWithoutData", Truncated(Wav(1, 8000, 8, 0), 36), AudioFormat::Wav},
                      BadCase{"WavZeroRate", Wav(1, 0, 8, 100), AudioFormat::Wav},
                      BadCase{"OggCutInItsHeader", Truncated(Ogg(1, 8000, 8000), 40), AudioFormat::Ogg}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioFileProbe, ReadsAFileAndGivesZeroForOneThatIsMissing) {
    const auto path = std::filesystem::temp_directory_path() / "velmo_probe_test.wav";
    {
        const Bytes b = Wav(1, 4000, 16, 4000 * 2 * 3);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    EXPECT_FLOAT_EQ(AudioFileProbe::Length(path, AudioFormat::Wav), 3.0f);
    std::filesystem::remove(path);
    EXPECT_FLOAT_EQ(AudioFileProbe::Length(path, AudioFormat::Wav), 0.0f);
}

}  // namespace
}  // namespace host

/*
 * Checks that AudioFileProbe finds channels, rate, frame count and length from the headers of WAV
 * and OGG data. Small builders put the files together byte by byte, and two parameterized suites
 * feed good and bad ones to Probe. The last test writes files to disk and asks Length for them,
 * including one too long to be read whole.
 */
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

// Writes the lowest byte first, as both formats want: Put(b, 16, 4) appends 16, 0, 0, 0.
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
    // The RIFF size stays 0, and the good cases are still read, so the probe must not rely on it.
    Put(b, 0, 4);
    Put(b, "WAVE");
    Put(b, "fmt ");
    Put(b, 16, 4);
    Put(b, 1, 2);
    Put(b, static_cast<std::uint64_t>(channels), 2);
    Put(b, static_cast<std::uint64_t>(rate), 4);
    // Bytes per second, then bytes per frame: 2 channels of 16 bits at 8000 Hz give 32000 and 4.
    Put(b, static_cast<std::uint64_t>(rate * channels * bits / 8), 4);
    Put(b, static_cast<std::uint64_t>(channels * bits / 8), 2);
    Put(b, static_cast<std::uint64_t>(bits), 2);
    b.insert(b.end(), extra.begin(), extra.end());
    Put(b, "data");
    Put(b, dataBytes, 4);
    // The header claims dataBytes while at most heldBytes follow, which makes a cut-off file: 2000
    // claimed with 1000 held appends 1000 zeros. The default limit is so large that the full claim
    // is appended.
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
    // The page number and the checksum stay zero, so these pages suit a reader that checks
    // neither.
    Put(b, 0, 4);
    Put(b, 0, 4);
    std::size_t left = body.size();
    Bytes table;
    // A body of 600 bytes gives the entries 255, 255 and 90. An exact multiple of 255 still gets a
    // closing 0, as OGG needs a value below 255 to end a packet.
    while (left >= 255) {
        table.push_back(255);
        left -= 255;
    }
    table.push_back(static_cast<std::uint8_t>(left));
    // The count has to fit in one byte, so a body must stay below 65025 bytes (255 * 255). The
    // largest one here, 9000 bytes, takes 36 entries.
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
    // A middle page with a lower granule: taking it for the last one would give a length that is
    // too short.
    Page(b, 1000, 7, Bytes(600, 0x55));
    Bytes last;
    Put(last, "OggS");  // audio bytes that happen to spell a page start must not fool the scan
    last.resize(300, 0);
    Page(b, samples, 7, last);
    return b;
}

Bytes WavWithList() {
    Bytes list;
    Put(list, "LIST");
    // The chunk size is odd and does not count the pad byte. A reader that skips 3 bytes instead
    // of 4 lands on the pad and misses the data chunk.
    Put(list, 3, 4);
    Put(list, "abc");
    list.push_back(0);  // pad byte
    return Wav(1, 22050, 8, 11025, list);
}

Bytes OggWithTrailingStream() {
    Bytes b = Ogg(1, 48000, 24000);
    // This page has serial 8 instead of 7. Taking its granule for the length would give about 20.8
    // seconds instead of 24000 / 48000 = 0.5.
    Page(b, 999999, 8, Bytes(10, 0));
    return b;
}

struct GoodCase {
    const char* name;
    Bytes bytes;
    AudioFormat format;
    AudioFileInfo expected;
};

class AudioFileProbeReads : public ::testing::TestWithParam<GoodCase> {};

TEST_P(AudioFileProbeReads, TheLengthFromTheHeaders) {
    const auto info = AudioFileProbe::Probe(GetParam().bytes, GetParam().format);
    // Stops the test here when the probe finds nothing, because the lines below dereference the
    // result.
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, GetParam().expected.channels);
    EXPECT_EQ(info->sampleRate, GetParam().expected.sampleRate);
    EXPECT_EQ(info->frames, GetParam().expected.frames);
    EXPECT_FLOAT_EQ(info->length, GetParam().expected.length);
}

// Expected values are channels, rate, frames and seconds. For the first case 32000 data bytes at 4
// per frame are 8000 frames, or 1 second at 8000 Hz. The cut-off WAV counts the 1000 bytes it
// holds and not the 2000 it claims: 500 frames, 0.5 seconds. Case names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, AudioFileProbeReads,
    ::testing::Values(
        GoodCase{"WavDataOverBlockSize", Wav(2, 8000, 16, 8000 * 4), AudioFormat::Wav, {2, 8000, 8000, 1}},
        GoodCase{"WavSkipsPaddedChunks", WavWithList(), AudioFormat::Wav, {1, 22050, 11025, 0.5f}},
        GoodCase{"CutOffWavPlaysWhatItHolds",
                 Wav(1, 1000, 16, 2000, {}, 1000),
                 AudioFormat::Wav,
                 {1, 1000, 500, 0.5f}},
        GoodCase{"OggLastGranuleOverRate", Ogg(2, 44100, 88200), AudioFormat::Ogg, {2, 44100, 88200, 2}},
        GoodCase{
            "OggIgnoresAnotherStream", OggWithTrailingStream(), AudioFormat::Ogg, {1, 48000, 24000, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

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

// The cuts fall on chosen places. 36 bytes keep the RIFF header and the whole format chunk but
// drop the data chunk. 40 bytes of OGG are a 28-byte page header plus 12 bytes of the
// identification packet, which ends just before the sample rate.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioFileProbeRejects,
    ::testing::Values(BadCase{"Empty", {}, AudioFormat::Wav}, BadCase{"EmptyOgg", {}, AudioFormat::Ogg},
                      BadCase{"OggAsWav", Ogg(1, 8000, 8000), AudioFormat::Wav},
                      BadCase{"WavAsOgg", Wav(1, 8000, 8, 8000), AudioFormat::Ogg},
                      BadCase{"WavWithoutData", Truncated(Wav(1, 8000, 8, 0), 36), AudioFormat::Wav},
                      BadCase{"WavZeroRate", Wav(1, 0, 8, 100), AudioFormat::Wav},
                      BadCase{"OggCutInItsHeader", Truncated(Ogg(1, 8000, 8000), 40), AudioFormat::Ogg}),
    [](const auto& info) { return std::string(info.param.name); });

void WriteFile(const std::filesystem::path& path, const Bytes& b) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before a test probes it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

TEST(AudioFileProbe, ReadsFilesFromTheirEndsAndGivesZeroForOneThatIsMissing) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto wav = dir / "velmo_probe_test.wav";
    WriteFile(wav, Wav(1, 4000, 16, 4000 * 2 * 3, {}, 4000 * 2 * 2));  // cut off after 2 of 3 seconds
    EXPECT_FLOAT_EQ(AudioFileProbe::Length(wav, AudioFormat::Wav), 2.0f);

    // Far longer than the parts read: the middle pages are never looked at.
    const auto ogg = dir / "velmo_probe_test.ogg";
    Bytes b;
    Page(b, 0, 3, VorbisId(2, 22050));
    // The 40 pages hold 360000 body bytes and reach granule 40000, about 1.8 seconds. The right
    // answer needs the page after them: 66150 / 22050 = 3 seconds.
    for (int i = 1; i <= 40; ++i) Page(b, i * 1000, 3, Bytes(9000, 0x11));
    Page(b, 66150, 3, Bytes(100, 0x22));
    WriteFile(ogg, b);
    EXPECT_FLOAT_EQ(AudioFileProbe::Length(ogg, AudioFormat::Ogg), 3.0f);

    // Besides cleaning up, this makes the WAV path a missing file for the last check.
    std::filesystem::remove(wav);
    std::filesystem::remove(ogg);
    EXPECT_FLOAT_EQ(AudioFileProbe::Length(wav, AudioFormat::Wav), 0.0f);
}

}  // namespace
}  // namespace host

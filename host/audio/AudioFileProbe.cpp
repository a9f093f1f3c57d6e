/*
 * Works out the format and length of a sound file from a few header bytes. Probe takes a whole
 * file in memory, while ProbeFile reads only the start and, for OGG, the end, and both feed the
 * same two parsers. ProbeWav walks the chunks up to the sample data; ProbeOgg takes the format
 * from the first page and the sample count from the last. Input that does not parse gives nullopt,
 * which Length turns into 0.
 */
#include "host/audio/AudioFileProbe.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace host {

namespace {

// Reads little-endian on any host: the bytes 44 AC give 0xAC44, which is 44100. There is no bounds
// check here or in U32 and U64, so callers must check the size first.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}
std::uint64_t U64(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint64_t>(U32(b, at)) | static_cast<std::uint64_t>(U32(b, at + 4)) << 32;
}
// Checks the bounds itself, so it may be called with an offset near or past the end.
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

AudioFileInfo Info(int channels, int sampleRate, std::int64_t frames) {
    // The division is done in double to keep large frame counts exact; 88200 frames at 44100 give
    // 2 seconds. Callers make sure the rate is above 0.
    return {channels, sampleRate, frames, static_cast<float>(static_cast<double>(frames) / sampleRate)};
}

// An OGG page header at the offset: its size with the segment table, or 0 when there is none.
struct OggPage {
    std::size_t headerSize = 0;
    std::size_t bodySize = 0;
    std::int64_t granule = 0;
    std::uint32_t serial = 0;
};
std::optional<OggPage> ReadPage(std::span<const std::uint8_t> b, std::size_t at) {
    constexpr std::size_t kFixed = 27;
    // The size test must come before b[at + 4] is read. That byte is the page's version, and only
    // 0 is accepted.
    if (!Tag(b, at, "OggS") || at + kFixed > b.size() || b[at + 4] != 0) return std::nullopt;
    const std::size_t segments = b[at + 26];
    if (at + kFixed + segments > b.size()) return std::nullopt;
    OggPage page;
    page.headerSize = kFixed + segments;
    // Each table byte is the length of one segment, so their sum is the size of the page body.
    for (std::size_t i = 0; i < segments; ++i) page.bodySize += b[at + kFixed + i];
    page.granule = static_cast<std::int64_t>(U64(b, at + 6));
    page.serial = U32(b, at + 14);
    return page;
}

}  // namespace

std::optional<AudioFileInfo> AudioFileProbe::Probe(std::span<const std::uint8_t> bytes, AudioFormat format) {
    return format == AudioFormat::Wav ? ProbeWav(bytes, bytes.size()) : ProbeOgg(bytes, bytes);
}

std::optional<AudioFileInfo> AudioFileProbe::ProbeWav(std::span<const std::uint8_t> b,
                                                      std::uint64_t fileSize) {
    if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
    int channels = 0;
    int sampleRate = 0;
    std::uint32_t blockAlign = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        // Held in 64 bits so that adding the padding byte below cannot wrap a size of 0xFFFFFFFF
        // to 0.
        const std::uint64_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        if (Tag(b, at, "fmt ")) {
            // Only the first 16 bytes of the chunk are needed; a longer one is accepted and its
            // rest skipped.
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            channels = static_cast<int>(U16(b, body + 2));
            sampleRate = static_cast<int>(U32(b, body + 4));
            blockAlign = U16(b, body + 12);
        } else if (Tag(b, at, "data")) {
            // The format chunk must come before the data. This also rules out a division by zero,
            // and a sample rate too large for int, which the cast has made negative.
            if (channels <= 0 || sampleRate <= 0 || blockAlign == 0) return std::nullopt;
            // A cut-off file plays what it holds.
            const std::uint64_t held = std::min<std::uint64_t>(size, fileSize - body);
            // The division drops an incomplete last frame: 1002 bytes with a block of 4 give 250
            // frames.
            return Info(channels, sampleRate, static_cast<std::int64_t>(held / blockAlign));
        }
        // An odd size of 5 moves on by 6 bytes.
        at = body + static_cast<std::size_t>(size + (size & 1u));  // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<AudioFileInfo> AudioFileProbe::ProbeOgg(std::span<const std::uint8_t> b,
                                                      std::span<const std::uint8_t> tail) {
    const auto first = ReadPage(b, 0);
    if (!first) return std::nullopt;
    // Vorbis identification packet: type 1, "vorbis", version, channels, sample rate.
    const std::size_t id = first->headerSize;
    // The 16 bytes reach to the end of the sample rate, which takes up offsets 12 to 15 of the
    // packet.
    if (id + 16 > b.size() || b[id] != 1 || !Tag(b, id + 1, "vorbis")) return std::nullopt;
    const int channels = b[id + 11];
    const auto sampleRate = static_cast<int>(U32(b, id + 12));
    if (channels <= 0 || sampleRate <= 0) return std::nullopt;

    // The last page of this stream carries the total sample count.
    for (std::size_t at = tail.size() >= 4 ? tail.size() - 4 : 0; at > 0; --at) {
        const auto page = ReadPage(tail, at);
        // The serial test skips pages of other streams and most chance matches inside audio data.
        // A negative granule means that no packet ends on the page, so it carries no count.
        if (!page || page->serial != first->serial || page->granule < 0) continue;
        return Info(channels, sampleRate, page->granule);
    }
    return std::nullopt;
}

namespace {
// The head must reach the data chunk's header in a WAV file, or cover the first packet of an OGG
// file; what lies beyond it is not seen.
constexpr std::uint64_t kHeadBytes = 16 * 1024;
// A page is at most 27 header bytes, 255 table bytes and 255 * 255 body bytes, 65307 in all. The 4
// extra bytes keep the start of such a last page above offset 0, where the backward scan stops.
constexpr std::uint64_t kTailBytes = 65307 + 4;  // the largest OGG page, and a little

std::vector<std::uint8_t> ReadAt(std::ifstream& in, std::uint64_t offset, std::uint64_t count) {
    std::vector<std::uint8_t> bytes(count);
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    // A short read keeps only the bytes that arrived.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    // A short read leaves the stream failed; clearing that lets the next ReadAt use the same
    // stream.
    in.clear();
    return bytes;
}
}  // namespace

std::optional<AudioFileInfo> AudioFileProbe::ProbeFile(const std::filesystem::path& path,
                                                       AudioFormat format) {
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // When file_size fails its result is not a real size, so the error is checked before size is
    // used.
    if (ec || !in) return std::nullopt;
    const auto head = ReadAt(in, 0, std::min(size, kHeadBytes));
    if (format == AudioFormat::Wav) return ProbeWav(head, size);
    const std::uint64_t tailSize = std::min(size, kTailBytes);
    // In a small file head and tail overlap: for 1000 bytes both are the whole file.
    return ProbeOgg(head, ReadAt(in, size - tailSize, tailSize));
}

float AudioFileProbe::Length(const std::filesystem::path& path, AudioFormat format) {
    const auto info = ProbeFile(path, format);
    return info ? info->length : 0.0f;
}

}  // namespace host

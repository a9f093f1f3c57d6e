#pragma once
// AudioFileProbe: reads the length of a WAV or OGG Vorbis file from its headers, so clips know how long
// they play without a decoder. WAV: the format and data chunks. OGG: the sample rate of the identification
// header and the granule position (the sample count) of the stream's last page.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioFileInfo.h"

namespace host {

class AudioFileProbe {
public:
    // Nothing for data that is not a well-formed file of the format.
    static std::optional<AudioFileInfo> Probe(std::span<const std::uint8_t> bytes, AudioFormat format);
    // Reads only the start of the file, and for OGG its last page.
    static std::optional<AudioFileInfo> ProbeFile(const std::filesystem::path& path, AudioFormat format);
    // The length in seconds, 0 when the file cannot be read or understood.
    static float Length(const std::filesystem::path& path, AudioFormat format);

private:
    // head: the file's first bytes; the file is fileSize bytes long.
    static std::optional<AudioFileInfo> ProbeWav(std::span<const std::uint8_t> head, std::uint64_t fileSize);
    // tail: the file's last bytes (at least its last page).
    static std::optional<AudioFileInfo> ProbeOgg(std::span<const std::uint8_t> head,
                                                 std::span<const std::uint8_t> tail);
};

}  // namespace host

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
    static std::optional<AudioFileInfo> ProbeFile(const std::filesystem::path& path, AudioFormat format);
    // The length in seconds, 0 when the file cannot be read or understood.
    static float Length(const std::filesystem::path& path, AudioFormat format);

private:
    static std::optional<AudioFileInfo> ProbeWav(std::span<const std::uint8_t> bytes);
    static std::optional<AudioFileInfo> ProbeOgg(std::span<const std::uint8_t> bytes);
};

}  // namespace host

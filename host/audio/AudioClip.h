#pragma once
// AudioClip: a sound file from a bundle or the built-in resources. Loading names the file; decoding and
// playback belong to the audio backend.

#include <filesystem>
#include <string>

#include "host/core/Object.h"

namespace host {

enum class AudioFormat { Wav, Ogg };

class AudioClip : public Object {
public:
    AudioClip(std::string name, std::filesystem::path filePath, AudioFormat format, float length = 0.0f);

    const std::filesystem::path& filePath() const { return filePath_; }
    AudioFormat format() const { return format_; }
    // The length in seconds; 0 when unknown.
    float length() const { return length_; }

private:
    std::filesystem::path filePath_;
    AudioFormat format_;
    float length_;
};

}  // namespace host

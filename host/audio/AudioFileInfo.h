#pragma once
// AudioFileInfo: what a sound file's headers say about it, without decoding it.

#include <cstdint>

namespace host {

struct AudioFileInfo {
    int channels = 0;
    int sampleRate = 0;
    // Sample frames (one sample per channel).
    std::int64_t frames = 0;
    // Seconds.
    float length = 0.0f;
};

}  // namespace host

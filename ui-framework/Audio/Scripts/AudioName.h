#pragma once
// AudioName: the framework's own sound names. Sounds are looked up by text, so callers pass ToString.

#include <string>

namespace tarn::audio {

enum class AudioName { TapButton = 28 };

// The value's name, the key of its audio data entry ("TapButton").
std::string ToString(AudioName name);

}  // namespace tarn::audio

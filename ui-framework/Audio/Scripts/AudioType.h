#pragma once
// AudioType: whether a sound is an effect or music; each kind has its own mute switch.

namespace tarn::audio {

enum class AudioType { SFX = 0, BGM = 1 };

}  // namespace tarn::audio

#pragma once
// AudioData: one sound of the audio data: the clip, how loud, which kind, and how its source plays it.
// The source is made by the audio manager on first play.

#include <string>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Ref.h"
#include "ui-framework/Audio/Scripts/AudioType.h"

namespace tarn::audio {

struct AudioData {
    // The key callers use.
    std::string audioName;
    AudioType type = AudioType::SFX;
    host::Ref<host::AudioClip> audioClip;
    // The playback volume, also where a fade-in ends.
    float volume = 1.0f;
    int priority = 128;
    // Only for sounds played through a caller's own source.
    float spatialBlend = 0.0f;
    host::Ref<host::AudioSource> source;
    bool isLooping = false;
    // The manager starts the sound when it is created.
    bool playOnAwake = false;
};

}  // namespace tarn::audio

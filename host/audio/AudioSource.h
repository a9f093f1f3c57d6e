#pragma once
// AudioSource: plays clips from a game object. Play restarts the source's own clip; PlayOneShot plays
// another sound over it (one-shots overlap each other and the clip, and follow the source's volume and
// mute). Stop ends everything, Pause holds everything. An object may carry several sources.
// The spatial settings are kept for the mixer; play is 2D.

#include <vector>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioDevice.h"
#include "host/audio/AudioRolloffMode.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // A copy has the settings, not the voices.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    Ref<AudioClip> clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(Ref<AudioClip> clip) { clip_ = clip; }
    // 0..1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // 0 (most important) .. 256; 128 by default.
    int priority() const { return priority_; }
    void SetPriority(int priority);
    // Plays the clip whenever the source becomes active and enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // 0 is 2D, 1 is fully 3D.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);

    // Starts the clip from the beginning (or from the time set while stopped); nothing without a clip.
    void Play();
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // The clip or a one-shot is sounding (false while paused).
    bool isPlaying() const;
    // Seconds into the clip; while stopped, where the next Play starts (0 unless set).
    float time() const;
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        AudioDevice::Voice voice = 0;
        float scale = 1.0f;
        bool paused = false;
    };
    AudioDevice* Device() const;
    float Loudness(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void ApplyVolume();
    void ForgetFinished() const;
    void SetPausedAll(bool paused);
    bool IsSounding(const Playing& p) const;

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    int priority_ = 128;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;

    Playing main_;
    mutable std::vector<Playing> oneShots_;
    float pendingTime_ = 0.0f;
};

}  // namespace host

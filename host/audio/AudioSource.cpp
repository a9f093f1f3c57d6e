/*
 * Turns the requests of one game object into calls on the current audio device. Play keeps its
 * voice in main_ and PlayOneShot adds voices to oneShots_; later changes of volume, mute, loop and
 * pause are passed on to those voices. A voice can end by itself, so its number is checked with
 * the device's IsAlive before it counts as sounding. pendingTime_ carries a time set while nothing
 * plays over to the next Play.
 */
#include "host/audio/AudioSource.h"

#include <algorithm>

#include "host/audio/AudioSystem.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"

namespace host {

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      mute_(other.mute_),
      loop_(other.loop_),
      priority_(other.priority_),
      playOnAwake_(other.playOnAwake_),
      spatialBlend_(other.spatialBlend_),
      rolloffMode_(other.rolloffMode_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_) {}

AudioSource::~AudioSource() {
    Stop();
}

// Looked up on each call, since SetDevice can replace the device. Null when no engine is current
// or it has no audio system; callers then skip the device, so the destructor's Stop can still run.
AudioDevice* AudioSource::Device() const {
    if (!Engine::HasCurrent()) return nullptr;
    AudioSystem* system = Engine::Current().FindService<AudioSystem>();
    return system ? &system->device() : nullptr;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioDevice* d = Device(); d && main_.voice) d->SetLoop(main_.voice, loop);
}

void AudioSource::SetPriority(int priority) {
    priority_ = std::clamp(priority, 0, 256);
}
void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}
void AudioSource::SetMinDistance(float distance) {
    minDistance_ = std::max(0.0f, distance);
}
// Never below the minimum distance: with a minimum of 1, asking for 0.5 gives 1.
void AudioSource::SetMaxDistance(float distance) {
    maxDistance_ = std::max(minDistance_, distance);
}

// At volume 0.5 a one-shot of scale 0.5 is sent 0.25. Muting sends 0 and leaves the voices
// running.
void AudioSource::ApplyVolume() {
    AudioDevice* d = Device();
    if (!d) return;
    if (main_.voice) d->SetVolume(main_.voice, Loudness(main_.scale));
    for (const Playing& p : oneShots_) d->SetVolume(p.voice, Loudness(p.scale));
}

void AudioSource::ForgetFinished() const {
    AudioDevice* d = Device();
    std::erase_if(oneShots_, [&](const Playing& p) {
        if (d && d->IsAlive(p.voice)) return false;
        if (d) d->Stop(p.voice);  // lets the device free what it kept for the voice
        return true;
    });
}

bool AudioSource::IsSounding(const Playing& p) const {
    AudioDevice* d = Device();
    return d && p.voice && !p.paused && d->IsAlive(p.voice);
}

void AudioSource::Play() {
    if (!clip_) return;
    // Instance() uses Engine::Current() without asking HasCurrent first, so playing needs a
    // current engine, unlike the calls that go through Device().
    AudioDevice& d = AudioSystem::Instance().device();
    if (main_.voice) d.Stop(main_.voice);
    main_ = {d.Play(*clip_, Loudness(1.0f), loop_, pendingTime_), 1.0f, false};
    pendingTime_ = 0.0f;
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with no clip");
        return;
    }
    ForgetFinished();
    AudioDevice& d = AudioSystem::Instance().device();
    // Voice 0 means that nothing was started, so no entry is kept for it.
    if (AudioDevice::Voice v = d.Play(*clip, Loudness(volumeScale), false, 0.0))
        oneShots_.push_back({v, volumeScale});
}

void AudioSource::Stop() {
    if (AudioDevice* d = Device()) {
        if (main_.voice) d->Stop(main_.voice);
        for (const Playing& p : oneShots_) d->Stop(p.voice);
    }
    main_ = {};
    oneShots_.clear();
    pendingTime_ = 0.0f;
}

void AudioSource::SetPausedAll(bool paused) {
    AudioDevice* d = Device();
    if (!d) return;
    if (main_.voice) {
        d->SetPaused(main_.voice, paused);
        // The flag is kept here because a paused voice still counts as alive on the device;
        // IsSounding needs both answers.
        main_.paused = paused;
    }
    for (Playing& p : oneShots_) {
        d->SetPaused(p.voice, paused);
        p.paused = paused;
    }
}

void AudioSource::Pause() {
    SetPausedAll(true);
}
void AudioSource::UnPause() {
    SetPausedAll(false);
}

bool AudioSource::isPlaying() const {
    if (IsSounding(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Playing& p) { return IsSounding(p); });
}

float AudioSource::time() const {
    AudioDevice* d = Device();
    if (d && main_.voice && d->IsAlive(main_.voice)) return static_cast<float>(d->PlayHead(main_.voice));
    return pendingTime_;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(0.0f, seconds);
    AudioDevice* d = Device();
    if (d && main_.voice && d->IsAlive(main_.voice))
        d->Seek(main_.voice, seconds);
    else
        pendingTime_ = seconds;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace host

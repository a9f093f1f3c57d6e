/*
 * Plays sounds by name through audio sources on the manager's own object. Awake copies the audio
 * data into a private list, and a play call finds its entry there, then takes the entry's living
 * source or makes a new one through SourceOf. Update restores a lowered volume and destroys
 * sources that have stopped, so code that reaches an entry's source goes through Living first. The
 * fades are routines that run over several frames and share one busy flag for each direction.
 */
#include "ui-framework/Audio/Scripts/AudioManager.h"

#include <algorithm>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/storage/PlayerPrefs.h"
#include "ui-framework/Audio/Scripts/AudioDataManager.h"

namespace tarn::audio {

namespace {

// A source counts as gone from the moment its destruction is queued.
host::AudioSource* Living(const host::Ref<host::AudioSource>& source) {
    host::AudioSource* s = source.Get();
    // The null test covers an entry that has no source or whose source is gone; the second test
    // covers the time between the call to Destroy and the actual removal.
    return s && !s->IsBeingDestroyed() ? s : nullptr;
}

}  // namespace

void AudioManager::Awake() {
    ManualSingletonActor::Awake();
    // An instance that is not the registered one stops here, before it creates any source.
    if (!IsRegisteredInstance()) return;
    isMuteMusic_ = host::PlayerPrefs::GetInt(std::string(MUTE_MUSIC_KEY), 0) == 1;
    isMuteSfx_ = host::PlayerPrefs::GetInt(std::string(MUTE_SFX_KEY), 0) == 1;
    listAudioData_.clear();
    const AudioDataManager* data = AudioDataManager::Instance();
    // Without data the list stays empty, so each lookup by name logs an error and returns null;
    // the mute flags are already set by then.
    if (!data) return;
    for (const AudioDatabase& db : data->Database()) {
        for (const AudioData& entry : db.Database()) {
            listAudioData_.push_back(entry);
            // This reference is good only until the next push_back, which may move the list's
            // storage, so it is taken afresh for each entry.
            AudioData& added = listAudioData_.back();
            added.source.Reset();
            if (!added.playOnAwake) continue;
            host::AudioSource* source = CreateAudioSource(added);
            added.source = source;
            source->SetMute(IsMuteAudio(added.type));
            source->Play();
        }
    }
}

// The pointer leads into listAudioData_ and stays good as long as the list is not refilled; only
// Awake does that.
AudioData* AudioManager::GetAudioData(const std::string& name) {
    for (AudioData& data : listAudioData_)
        if (data.audioName == name) return &data;
    host::Debug::LogError("Sound name" + name + "not found!");
    return nullptr;
}

// The new source is neither started nor stored in the entry: the caller does both, as SourceOf and
// Awake show.
host::AudioSource* AudioManager::CreateAudioSource(const AudioData& data) {
    auto* source = gameObject()->AddComponent<host::AudioSource>();
    source->SetClip(data.audioClip);
    source->SetVolume(data.volume);
    source->SetPlayOnAwake(data.playOnAwake);
    source->SetPriority(data.priority);
    source->SetLoop(data.isLooping);
    return source;
}

host::AudioSource* AudioManager::SourceOf(AudioData& data) {
    if (host::AudioSource* source = Living(data.source)) return source;
    host::AudioSource* source = CreateAudioSource(data);
    data.source = source;
    return source;
}

void AudioManager::PlaySFX(const std::string& name) {
    // Leaving before the lookup means that a muted effect creates no source and an empty name logs
    // no error.
    if (isMuteSfx_ || name.empty()) return;
    AudioData* data = GetAudioData(name);
    if (!data) return;
    // The one-shot follows the source's volume, which is the entry's.
    SourceOf(*data)->PlayOneShot(data->audioClip, 1.0f);
}

void AudioManager::PlayMusic(const std::string& name, float volumDefault) {
    if (isMuteMusic_ || name.empty()) return;
    AudioData* data = GetAudioData(name);
    if (!data) return;
    host::AudioSource* source = SourceOf(*data);
    // The volume is set before the playing test so that it also reaches a source that is already
    // sounding.
    source->SetVolume(volumDefault);
    if (source->isPlaying()) return;
    source->Play();
    lstIsPlayingMusic_.push_back(name);
}

void AudioManager::StopMusic(const std::string& name) {
    AudioData* data = GetAudioData(name);
    if (!data || data->type != AudioType::BGM) return;
    host::AudioSource* source = Living(data->source);
    if (!source) return;
    source->Stop();
    // Only the first match goes, so stopping A in the list A, B, A leaves B, A.
    const auto it = std::find(lstIsPlayingMusic_.begin(), lstIsPlayingMusic_.end(), name);
    if (it != lstIsPlayingMusic_.end()) lstIsPlayingMusic_.erase(it);
}

void AudioManager::PauseMusic(const std::string& name) {
    AudioData* data = GetAudioData(name);
    if (!data || data->type != AudioType::BGM) return;
    if (host::AudioSource* source = Living(data->source)) source->Pause();
}

void AudioManager::UnPauseMusic(const std::string& name) {
    AudioData* data = GetAudioData(name);
    if (!data || data->type != AudioType::BGM) return;
    // A paused source that the sweep has destroyed is not made again here, so the call then does
    // nothing.
    if (host::AudioSource* source = Living(data->source)) source->UnPause();
}

void AudioManager::MuteMusic(bool isMute) {
    isMuteMusic_ = isMute;
    host::PlayerPrefs::SetInt(std::string(MUTE_MUSIC_KEY), isMute ? 1 : 0);
    host::PlayerPrefs::Save();
    for (AudioData& data : listAudioData_) {
        if (data.type != AudioType::BGM || !data.audioClip) continue;
        // Muting music only takes the volume to 0, and the source keeps running silently.
        if (host::AudioSource* source = Living(data.source)) source->SetVolume(isMute ? 0.0f : 1.0f);
    }
}

void AudioManager::MuteSfx(bool isMute) {
    isMuteSfx_ = isMute;
    host::PlayerPrefs::SetInt(std::string(MUTE_SFX_KEY), isMute ? 1 : 0);
    host::PlayerPrefs::Save();
    for (AudioData& data : listAudioData_) {
        if (data.type != AudioType::SFX || !data.audioClip) continue;
        // Effects use the source's mute switch instead of its volume, so the volume set from the
        // entry survives a mute and unmute.
        if (host::AudioSource* source = Living(data.source)) source->SetMute(isMute);
    }
}

void AudioManager::FadeIn(const std::string& name, float duration) { StartRoutine(FadeInRoutine(name, duration)); }

void AudioManager::FadeOut(const std::string& name, float duration) {
    StartRoutine(FadeOutRoutine(name, duration));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
host::Routine AudioManager::FadeInRoutine(std::string soundName, float duration) {
    AudioData* data = GetAudioData(soundName);
    if (!data) {
        co_await host::NextFrame{};
        co_return;
    }
    // A Ref is held across the waits, since the source may be destroyed between two frames; the
    // loop checks it again through Living.
    const host::Ref<host::AudioSource> source = SourceOf(*data);
    if (source->isPlaying()) {
        co_await host::NextFrame{};
        co_return;
    }
    if (fadeIn_) {
        host::Debug::Log("Could not handle two fade ins at once: " + name() + " , " + fadeInUsedString_ +
                         "! Played the music " + name());
        StopMusic(soundName);
        PlayMusic(soundName, 1.0f);
        co_return;
    }
    // The flag is raised before the first wait of the fade, so a second fade-in started on a later
    // frame finds it set.
    fadeIn_ = true;
    fadeInUsedString_ = name();
    source->SetVolume(0);
    source->Play();
    // Muted music still starts, at volume 0, and gives the turn back at once because there is
    // nothing to fade.
    if (isMuteMusic_) {
        source->SetVolume(0);
        fadeIn_ = false;
        co_return;
    }
    // The volume rises by 1/duration a second whatever the target is. With a target of 0.6 and a
    // duration of 2, the target is reached after about 1.2 s, and the wait below holds the turn
    // for 2 s more.
    const float target = data->volume;
    if (duration <= 0) {
        // No time to fade over: the end volume at once, and no wait after it.
        source->SetVolume(target);
        fadeIn_ = false;
        co_return;
    }
    while (Living(source) && source->volume() < target) {
        // The last step stops at the target rather than passing it.
        source->SetVolume(std::min(target, source->volume() + host::Time::deltaTime() / duration));
        co_await host::NextFrame{};
    }
    co_await host::WaitSeconds{duration};
    fadeIn_ = false;
}

host::Routine AudioManager::FadeOutRoutine(std::string soundName, float duration) {
    AudioData* data = GetAudioData(soundName);
    if (!data) {
        co_await host::NextFrame{};
        co_return;
    }
    // A fade-out that finds another one running does not queue: its sound is stopped at once, if
    // it is music.
    if (fadeOut_) {
        host::Debug::Log("Could not handle two fade outs at once : " + name() + " , " + fadeOutUsedString_ +
                         "! Stopped the music " + name());
        StopMusic(soundName);
        co_return;
    }
    fadeOut_ = true;
    const host::Ref<host::AudioSource> source = Living(data->source);
    // Taken once, so that each step is a share of the starting volume and the fall is even. From
    // 0.6 over 3 s the volume drops 0.2 a second and reaches 0 after about 3 s.
    const float startVolume = source ? source->volume() : 0.0f;
    fadeOutUsedString_ = name();
    if (duration <= 0) {
        if (Living(source)) source->SetVolume(0);
    } else {
        while (Living(source) && source->volume() > 0) {
            source->SetVolume(source->volume() - startVolume * host::Time::deltaTime() / duration);
            co_await host::NextFrame{};
        }
    }
    // Checked again because the source may have been destroyed during the waits above.
    if (host::AudioSource* s = Living(source)) s->Stop();
    if (duration > 0) co_await host::WaitSeconds{duration};
    fadeOut_ = false;
}

void AudioManager::LowerVolume(const std::string& name, float duration) {
    if (isLowered_) return;
    AudioData* data = GetAudioData(name);
    if (!data) return;
    restoreName_ = name;
    // The volume to return to is the entry's, not the one the source has now. With both at 0.9, a
    // call at time 10 for 2 s plays at 0.3 until the first Update at time 12 or later.
    restoreVol_ = data->volume;
    timeToReset_ = host::Time::time() + duration;
    timerIsSet_ = true;
    host::AudioSource* source = Living(data->source);
    if (source)
        source->SetVolume(source->volume() / 3);
    else
        host::Debug::LogError("Cannot lower the volume of " + name + ": it is not playing");
    // Without a source nothing was lowered, so the restore must not raise a source made meanwhile.
    restoresVolume_ = source != nullptr;
    // Set even when there was no source, so further calls are ignored until the timer runs out in
    // Update.
    isLowered_ = true;
}

void AudioManager::Update() {
    if (timerIsSet_ && host::Time::time() >= timeToReset_) {
        // With nothing to restore the lookup is skipped, and the two flags are still cleared so
        // that LowerVolume works again.
        if (AudioData* data = restoresVolume_ ? GetAudioData(restoreName_) : nullptr)
            if (host::AudioSource* source = Living(data->source)) source->SetVolume(restoreVol_);
        isLowered_ = false;
        timerIsSet_ = false;
    }
    timeToCheckIdleAudioSource_ += host::Time::deltaTime();
    // The total must pass the limit, not just meet it: at 0.5 s a frame, ten frames make exactly 5
    // and the sweep comes on the eleventh.
    if (timeToCheckIdleAudioSource_ > TIME_TO_CHECK_IDLE_AUDIO_SOURCE) {
        SweepIdleSources();
        timeToCheckIdleAudioSource_ = 0;
    }
}

// Entries keep their references to the destroyed sources; Living reports those as gone, and
// SourceOf makes a replacement on the next play.
void AudioManager::SweepIdleSources() {
    // Paused sources go too: nothing sounds from them.
    for (host::AudioSource* source : gameObject()->GetComponents<host::AudioSource>())
        if (!source->isPlaying()) Destroy(source);
}

void AudioManager::PlaySoundFromSource(const std::string& name, host::AudioSource* source, bool isChangeSound) {
    // MuteSfx changes only the sources held by the entries, so this test is what keeps a muted
    // effect from starting on a caller's source.
    if (isMuteSfx_ || name.empty() || !source) return;
    if (!source->clip() || isChangeSound) {
        AudioData* data = GetAudioData(name);
        if (!data) return;
        if (!source->clip()) {
            source->SetClip(data->audioClip);
            source->SetVolume(data->volume);
            source->SetPriority(data->priority);
            source->SetPlayOnAwake(data->playOnAwake);
            source->SetSpatialBlend(data->spatialBlend);
            source->SetRolloffMode(host::AudioRolloffMode::Linear);
            source->SetMinDistance(1);
            source->SetMaxDistance(50);
        }
    }
    // The one-shot follows the source's volume.
    source->PlayOneShot(source->clip(), 1.0f);
}

}  // namespace tarn::audio

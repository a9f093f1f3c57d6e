#pragma once
// AudioManager: plays the game's music and sound effects by name (names compared exactly). Each entry of
// the audio data gets one audio source on the manager's object when it is first played; the sources that
// are not playing are swept every five seconds and made again on the next play. The two mute switches are
// kept in the preferences "Tarn_MuteMusic" and "Tarn_MuteSFX" (1 is muted), read once at creation.
// Fades, the lowered-volume timer and the sweep run on game time: at time scale 0 they stand still.
//
//   AudioManager::Instance()->PlaySFX(ToString(AudioName::TapButton));
//   AudioManager::Instance()->FadeIn("MenuMusic", 15);   // reaches the entry's volume v after v * 15 s

#include <string>
#include <string_view>
#include <vector>

#include "host/core/Routine.h"
#include "ui-framework/Audio/Scripts/AudioData.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace tarn::audio {

class AudioManager : public ManualSingletonActor<AudioManager> {
public:
    static constexpr float TIME_TO_CHECK_IDLE_AUDIO_SOURCE = 5.0f;
    static constexpr std::string_view MUTE_MUSIC_KEY = "Tarn_MuteMusic";
    static constexpr std::string_view MUTE_SFX_KEY = "Tarn_MuteSFX";

    // Plays an effect once at its entry's volume; one-shots overlap.
    void PlaySFX(const std::string& name);
    // Starts a music entry at this volume, unless it is playing already (then only the volume changes).
    void PlayMusic(const std::string& name, float volumDefault);
    void StopMusic(const std::string& name);
    void PauseMusic(const std::string& name);
    void UnPauseMusic(const std::string& name);
    // One fade of each direction at a time; each keeps its turn for `duration` after it has ended.
    void FadeIn(const std::string& name, float duration);
    void FadeOut(const std::string& name, float duration);
    // Divides one sound's volume by 3 for `duration` seconds; nothing while a sound is lowered.
    void LowerVolume(const std::string& name, float duration);
    // Switch and save the mute flags. Unmuted music plays at volume 1.
    void MuteMusic(bool isMute);
    void MuteSfx(bool isMute);
    bool IsMuteMusic() const { return isMuteMusic_; }
    bool IsMuteSfx() const { return isMuteSfx_; }
    bool IsMuteAudio(AudioType type) const { return type == AudioType::SFX ? isMuteSfx_ : isMuteMusic_; }
    // Plays an effect through the caller's own source; a source without a clip is set up from the entry
    // (linear roll-off between 1 and 50) and keeps that clip afterwards.
    void PlaySoundFromSource(const std::string& name, host::AudioSource* source, bool isChangeSound);
    // The first entry of that name, or none with an error line.
    AudioData* GetAudioData(const std::string& name);
    // A new source on the manager's object, set up from the entry.
    host::AudioSource* CreateAudioSource(const AudioData& data);
    // The names PlayMusic started, in order (a name may appear more than once).
    const std::vector<std::string>& ListIsPlayingMusic() const { return lstIsPlayingMusic_; }

protected:
    void Awake() override;
    void Update() override;

private:
    // The entry's source, made anew when it has none or the old one was destroyed.
    host::AudioSource* SourceOf(AudioData& data);
    host::Routine FadeInRoutine(std::string name, float duration);
    host::Routine FadeOutRoutine(std::string name, float duration);
    void SweepIdleSources();

    std::vector<AudioData> listAudioData_;
    float timeToReset_ = 0;
    float timeToCheckIdleAudioSource_ = 0;
    bool timerIsSet_ = false;
    std::string restoreName_;
    float restoreVol_ = 0;
    bool isLowered_ = false;
    bool restoresVolume_ = false;
    bool fadeOut_ = false;
    bool fadeIn_ = false;
    std::string fadeInUsedString_;
    std::string fadeOutUsedString_;
    bool isMuteMusic_ = false;
    bool isMuteSfx_ = false;
    std::vector<std::string> lstIsPlayingMusic_;
};

}  // namespace tarn::audio

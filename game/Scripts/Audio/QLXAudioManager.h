#pragma once
// QLXAudioManager: the scene music. When a scene change begins the current music fades out over 1.5 s;
// when the new scene is ready it stops, and the scene's own music fades in: Gameplay in rooms and themes,
// Menu on the menu, none elsewhere (scene names compared in lower case). Entering the menu from the menu
// restarts its music.
//
// Lives on the kept object of the scene manager and listens to its changes (GameSceneData::AddTo). Plays
// through AudioManager when set, else through the registered one; with neither it records the music only.

#include <string>

#include "game/Scripts/Audio/AudioName.h"
#include "host/core/Ref.h"
#include "kit/SceneManager/LoadState.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class QLXAudioManager : public tarn::ManualSingletonActor<QLXAudioManager> {
public:
    void OnChangeSceneEvent(const std::string& sceneName, LoadState state);
    void LoadSceneBgMusic(const std::string& sceneName);
    // Makes the music current and fades it in; None logs an error and changes nothing.
    void PlayFadeInBackgroundMusic(QLX::AudioName music);

    QLX::AudioName CurrentBgMusic() const { return currentBgMusic_; }

    // Scene data; may be none.
    host::Ref<tarn::audio::AudioManager> AudioManager;

private:
    tarn::audio::AudioManager* Audio() const;

    QLX::AudioName currentBgMusic_ = QLX::AudioName::None;
};

}  // namespace velmo

/*
 * Picks the background track from scene-change events. Reset only starts a fade and leaves the
 * track recorded in currentBgMusic_, because Finished still needs that name to stop it before the
 * next track is chosen. The player is looked up again through Audio() for each request, so no
 * pointer to it is kept between events.
 */
#include "game/Scripts/Audio/QLXAudioManager.h"

#include <algorithm>
#include <cctype>

#include "game/Scripts/Common/QLXDefine.h"
#include "host/core/Debug.h"
#include "kit/ConfigSystem/CellConverter.h"

namespace velmo {

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string NameOf(QLX::AudioName music) { return CellConverter::KeyText(music); }

}  // namespace

tarn::audio::AudioManager* QLXAudioManager::Audio() const {
    if (auto* own = AudioManager.Get()) return own;
    return tarn::audio::AudioManager::IsInstanceValid() ? tarn::audio::AudioManager::Instance() : nullptr;
}

void QLXAudioManager::OnChangeSceneEvent(const std::string& sceneName, LoadState state) {
    if (state == LoadState::Reset) {
        if (currentBgMusic_ != QLX::AudioName::None)
            if (auto* audio = Audio()) audio->FadeOut(NameOf(currentBgMusic_), QLXDefine::AudioBgScene_FadeOutRate);
        return;
    }
    // States other than Reset and Finished leave the music alone.
    if (state != LoadState::Finished) return;
    if (currentBgMusic_ != QLX::AudioName::None) {
        if (auto* audio = Audio()) audio->StopMusic(NameOf(currentBgMusic_));
        // Cleared before loading because LoadSceneBgMusic sets nothing for other scenes; a stale
        // name would then be faded out again at the next Reset.
        currentBgMusic_ = QLX::AudioName::None;
    }
    LoadSceneBgMusic(sceneName);
}

void QLXAudioManager::LoadSceneBgMusic(const std::string& sceneName) {
    const std::string scene = Lower(sceneName);
    if (scene == "scene_room" || scene == "scene_theme")
        PlayFadeInBackgroundMusic(QLX::AudioName::Gameplay);
    else if (scene == "scene_menu")
        PlayFadeInBackgroundMusic(QLX::AudioName::Menu);
}

void QLXAudioManager::PlayFadeInBackgroundMusic(QLX::AudioName music) {
    if (music == QLX::AudioName::None) {
        host::Debug::LogError("Can't play bg music with NONE audioname.");
        return;
    }
    currentBgMusic_ = music;
    if (auto* audio = Audio()) audio->FadeIn(NameOf(music), QLXDefine::AudioBgScene_FadeInRate);
}

}  // namespace velmo

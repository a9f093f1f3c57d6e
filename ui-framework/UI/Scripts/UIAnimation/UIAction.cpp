/*
 * Runs what is attached to a UI action: a sound by name, an event with listeners and a single
 * callback, each of which Invoke can leave out.
 */
#include "ui-framework/UI/Scripts/UIAnimation/UIAction.h"

#include <utility>

#include "ui-framework/Audio/Scripts/AudioManager.h"

namespace tarn::ui {

// The order is fixed: sound, event, callback. Only the callback receives the source.
void UIAction::Invoke(host::GameObject* source, bool invokeEvent, bool invokeAction, bool playSound) const {
    if (playSound) PlaySound();
    if (invokeEvent) InvokeStageEvent();
    if (invokeAction) InvokeAction(source);
}

void UIAction::PlaySound() const {
    // Without a name or a live audio manager the sound is skipped quietly.
    if (AudioName.empty() || !audio::AudioManager::IsInstanceValid()) return;
    if (audio::AudioManager* manager = audio::AudioManager::Instance()) manager->PlaySFX(AudioName);
}

void UIAction::InvokeStageEvent() const {
    Event.Invoke();
}

void UIAction::InvokeAction(host::GameObject* source) const {
    if (Action) Action(source);
}

// Replaces the earlier callback instead of adding to it.
void UIAction::SetAction(Callback callback) {
    Action = std::move(callback);
}

bool UIAction::HasStageEvent() const {
    return !Event.Empty();
}

int UIAction::StageEventListenerCount() const {
    return static_cast<int>(Event.Count());
}

void UIAction::Reset() {
    Event = host::Event<>();
    // Leaves a callback that does nothing, not an empty one; AudioName is kept.
    Action = [](host::GameObject*) {};
}

}  // namespace tarn::ui

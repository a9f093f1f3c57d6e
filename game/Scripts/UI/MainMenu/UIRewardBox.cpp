/*
 * Shows a reward box as a preview, ready to open or opened, and answers its tap. Setup stores the
 * state and the tap action, then resets the visuals before applying the state's own. A tap runs
 * the action first and picks its sound afterwards, while the opening effect is started separately
 * and hidden by a timed routine.
 */
#include "game/Scripts/UI/MainMenu/UIRewardBox.h"

#include <utility>

#include "game/Scripts/Utils/QLXUtil.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"

namespace velmo {

void UIRewardBox::SetWidgets(const Widgets& widgets) {
    _imgRewardBox = widgets.RewardBox;
    _btnRewardBox = widgets.Button;
    _punchEffect = widgets.PunchEffect;
    _objReadyToOpenEffect = widgets.ReadyToOpenEffect;
    _objOpenEffect = widgets.OpenEffect;
    DisableAllEffect();
}

void UIRewardBox::Awake() { DisableAllEffect(); }

// Returns false and leaves `state` untouched for a status outside the three cases, so the caller
// must check the result before using it.
bool UIRewardBox::StateOf(RoomThemeStatus status, State& state) {
    switch (status) {
        case RoomThemeStatus::InProcess:
            state = State::Preview;
            return true;
        case RoomThemeStatus::Completed:
            state = State::ReadyToOpen;
            return true;
        case RoomThemeStatus::GotReward:
            state = State::Opened;
            return true;
    }
    return false;
}

void UIRewardBox::Setup(State state, std::function<void()> action) {
    _state = state;
    ActionOnBoxClick = std::move(action);
    // This also hides the opening effect, so ShowOpenEffect has to come after Setup when a claim
    // does both.
    DisableAllEffect();
    host::Image* image = _imgRewardBox.Get();
    host::Button* button = _btnRewardBox.Get();
    if (image) image->SetSprite(_sprIconBox);
    // Undoes what an earlier Opened setup may have left, so the same box can be used again in
    // another state.
    if (button) button->SetInteractable(true);
    switch (state) {
        case State::ReadyToOpen:
            if (host::Behaviour* punch = _punchEffect.Get()) punch->SetEnabled(true);
            if (host::GameObject* ready = _objReadyToOpenEffect.Get()) ready->SetActive(true);
            break;
        case State::Opened:
            if (image) image->SetSprite(_sprIconBoxOpened);
            if (button && !CanClickOnOpened) button->SetInteractable(false);
            break;
        case State::Preview:
            break;
    }
}

void UIRewardBox::OnRewardBoxClick() {
    // The action may claim and set this box up again: the sound follows the state it leaves.
    if (ActionOnBoxClick) {
        // Runs a copy, because the action may call Setup, which replaces ActionOnBoxClick, and a
        // std::function must not be destroyed while it is executing.
        const auto action = ActionOnBoxClick;
        action();
    }
    // If the action turns a ReadyToOpen box into an Opened one, _sfxTapPrevew plays; _sfxTapOpen
    // needs the box to be still ReadyToOpen here.
    const QLX::AudioName sound = _state == State::ReadyToOpen ? _sfxTapOpen : _sfxTapPrevew;
    if (tarn::audio::AudioManager::IsInstanceValid())
        tarn::audio::AudioManager::Instance()->PlaySFX(QLXUtil::EnumName(sound));
}

void UIRewardBox::ShowOpenEffect(float seconds) {
    host::GameObject* effect = _objOpenEffect.Get();
    if (!effect) return;
    effect->SetActive(true);
    openEffect_ = StartRoutine(HideOpenEffectAfter(seconds));
}

host::Routine UIRewardBox::HideOpenEffectAfter(float seconds) {
    co_await host::WaitSeconds{seconds};
    // The Ref is looked up again after the wait, as the effect object may have gone in the
    // meantime.
    if (host::GameObject* effect = _objOpenEffect.Get()) effect->SetActive(false);
}

void UIRewardBox::DisableAllEffect() {
    if (host::Behaviour* punch = _punchEffect.Get()) punch->SetEnabled(false);
    if (host::GameObject* ready = _objReadyToOpenEffect.Get()) ready->SetActive(false);
    if (host::GameObject* open = _objOpenEffect.Get()) open->SetActive(false);
}

}  // namespace velmo

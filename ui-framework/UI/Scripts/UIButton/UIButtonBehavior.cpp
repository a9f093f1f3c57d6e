/*
 * Resets a button behaviour to its defaults and plays its animation on a button. A play picks the
 * state or the punch animation, stops what still runs of that kind on the button's rect, starts
 * the tweens towards the new values and then a routine that times the callbacks; the sound comes
 * last. The callbacks are not tied to the tweens: the routine just waits out the delay and
 * duration the animation reports.
 */
#include "ui-framework/UI/Scripts/UIButton/UIButtonBehavior.h"

#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"
#include "ui-framework/UI/Scripts/UIButton/UIButton.h"

namespace tarn::ui {

using animation::AnimationType;
using animation::UIAnimator;

UIButtonBehavior::UIButtonBehavior(UIButtonBehaviorType type, bool enabled) : _behaviorType(type) {
    Reset(type);
    // Has to follow Reset, which clears Enabled.
    Enabled = enabled;
}

void UIButtonBehavior::Reset(UIButtonBehaviorType type) {
    Enabled = false;
    ButtonAnimationType = animation::ButtonAnimationType::Punch;
    Ready = true;
    DisableInterval = 0.4f;
    OnTrigger = UIAction();
    PunchAnimation = animation::UIAnimation(AnimationType::Punch);
    StateAnimation = animation::UIAnimation(AnimationType::State);
    _behaviorType = type;
}

// Neither Enabled nor Ready is tested here, so a caller that wants them respected checks them
// first.
void UIButtonBehavior::PlayAnimation(UIButton& button, bool withSound, Callback onStart,
                                     Callback onComplete) {
    host::RectTransform* target = button.RectTransform();
    std::optional<animation::UIAnimation>* played = nullptr;
    if (ButtonAnimationType == animation::ButtonAnimationType::State) {
        if (!StateAnimation) return;
        animation::UIAnimation& state = *StateAnimation;
        UIManager::DebugLog("PlayAnimation " + button.name(), &button);
        UIAnimator::StopAnimations(target, AnimationType::State, true);
        UIAnimator::MoveState(target, state, button.StartPosition);
        UIAnimator::RotateState(target, state, button.StartRotation);
        UIAnimator::ScaleState(target, state, button.StartScale);
        UIAnimator::FadeState(target, state, button.StartAlpha);
        played = &StateAnimation;
    } else {
        if (!PunchAnimation) return;
        animation::UIAnimation& punch = *PunchAnimation;
        UIAnimator::StopAnimations(target, AnimationType::Punch, true);
        // Channels that will punch go back to their start value first, so a punch cut off halfway
        // leaves no offset behind; the other channels stay as they are.
        if (punch.Move.Enabled) button.ResetPosition();
        if (punch.Rotate.Enabled) button.ResetRotation();
        if (punch.Scale.Enabled) button.ResetScale();
        UIAnimator::MovePunch(target, punch, button.StartPosition);
        UIAnimator::RotatePunch(target, punch, button.StartRotation);
        UIAnimator::ScalePunch(target, punch, button.StartScale);
        played = &PunchAnimation;
    }
    // A switched-off button runs no routines (code may play a behaviour on one).
    if (button.isActiveAndEnabled())
        button.StartRoutine(InvokeCallbacks(*played, std::move(onStart), std::move(onComplete)));
    // Also reached when the chosen animation exists but is not Enabled(): the sound plays, yet no
    // callback comes.
    if (withSound) OnTrigger.PlaySound();
}

// The animation is taken by value because the routine outlives the call that started it.
host::Routine UIButtonBehavior::InvokeCallbacks(std::optional<animation::UIAnimation> animation,
                                                Callback onStart, Callback onComplete) {
    if (!animation || !animation->Enabled()) co_return;
    const float startDelay = animation->StartDelay();
    co_await host::WaitSecondsRealtime{startDelay};
    if (onStart) onStart();
    // With a start delay of 0.2 s and a total of 0.5 s, onStart comes at 0.2 s and onComplete 0.3
    // s later.
    co_await host::WaitSecondsRealtime{animation->TotalDuration() - startDelay};
    if (onComplete) onComplete();
}

}  // namespace tarn::ui

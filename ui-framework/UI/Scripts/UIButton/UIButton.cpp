/*
 * Turns pointer events into behaviours: TriggerButtonBehavior drops an event while the toolkit
 * button is not interactable or the behaviour is not Ready, then the matching Execute method leads
 * to RunBehavior, which plays the animation, fires the trigger and sends the static notice. Double
 * and long clicks come from routines that count unscaled frame time in fields of the button, so a
 * later pointer event steers a waiting routine by changing a flag. Timed locks work through the
 * toolkit button's own flag, and OnDisable releases the locks whose routines it cuts short.
 */
#include "ui-framework/UI/Scripts/UIButton/UIButton.h"

#include <stdexcept>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/ui/Button.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"

namespace tarn::ui {

using animation::AnimationType;
using animation::UIAnimator;

void UIButton::ResetProcessState() {
    OnUIButtonAction = [](UIButton*, UIButtonBehaviorType) {};
}

// The toolkit button reference, routine handles and press counters keep their defaults, so the
// copy looks up its own button and starts unpressed. A new setting must be added to this list by
// hand to be copied.
UIButton::UIButton(const UIButton& other)
    : UIButtonPointerHandler(other),
      AllowMultipleClicks(other.AllowMultipleClicks),
      DisableButtonBetweenClicksInterval(other.DisableButtonBetweenClicksInterval),
      LongClickRegisterInterval(other.LongClickRegisterInterval),
      DoubleClickRegisterInterval(other.DoubleClickRegisterInterval),
      OnPointerEnter(other.OnPointerEnter),
      OnPointerExit(other.OnPointerExit),
      OnPointerDown(other.OnPointerDown),
      OnPointerUp(other.OnPointerUp),
      OnClick(other.OnClick),
      OnDoubleClick(other.OnDoubleClick),
      OnLongClick(other.OnLongClick) {}

// --- The toolkit button's flag ---

host::Button* UIButton::ToolkitButton() {
    if (!_button) _button = GetComponent<host::Button>();
    // Only the error is limited to once; the lookup repeats on each call until a button is found,
    // so one added later still works.
    if (!_button && !_missingButtonLogged) {
        _missingButtonLogged = true;
        host::Debug::LogError("UIButton " + name() + " has no Button beside it");
    }
    return _button.Get();
}

bool UIButton::Interactable() {
    host::Button* button = ToolkitButton();
    return button && button->interactable();
}

void UIButton::SetInteractable(bool value) {
    // An explicit set overrides a pending lock-out, so OnEnable will not unlock a button that was
    // disabled in the meantime.
    _lockOutPending = false;
    if (host::Button* button = ToolkitButton()) button->SetInteractable(value);
}

void UIButton::EnableButton() {
    SetInteractable(true);
}
void UIButton::DisableButton() {
    SetInteractable(false);
}

void UIButton::DisableButton(float duration) {
    // A button that is already off gets no timer that would later switch it on.
    if (!Interactable()) return;
    SetInteractable(false);
    // This choice comes after SetInteractable, which clears the pending flag and would otherwise
    // erase it.
    if (isActiveAndEnabled())
        _disableRoutine = StartRoutine(DisableRoutine(duration));
    else
        _lockOutPending = true;
}

host::Routine UIButton::DisableRoutine(float duration) {
    co_await host::WaitSecondsRealtime{duration};
    EnableButton();
    _disableRoutine = {};
}

bool UIButton::BehaviorEnabled(UIButtonBehaviorType behaviorType) const {
    switch (behaviorType) {
        case UIButtonBehaviorType::OnClick:
            return OnClick.Enabled;
        case UIButtonBehaviorType::OnDoubleClick:
            return OnDoubleClick.Enabled;
        case UIButtonBehaviorType::OnLongClick:
            return OnLongClick.Enabled;
        case UIButtonBehaviorType::OnPointerEnter:
            return OnPointerEnter.Enabled;
        case UIButtonBehaviorType::OnPointerExit:
            return OnPointerExit.Enabled;
        case UIButtonBehaviorType::OnPointerDown:
            return OnPointerDown.Enabled;
        case UIButtonBehaviorType::OnPointerUp:
            return OnPointerUp.Enabled;
    }
    throw std::out_of_range("behaviorType");
}

void UIButton::Reset() {
    LongClickRegisterInterval = 1.0f;
    DoubleClickRegisterInterval = 0.2f;
    AllowMultipleClicks = true;
    ClearPress();
}

void UIButton::ClearPress() {
    _clickedOnce = false;
    _doubleClickTimeoutCounter = 0.0f;
    _executedLongClick = false;
    _longClickTimeoutCounter = 0.0f;
}

// --- Behaviours ---

void UIButton::TriggerButtonBehavior(UIButtonBehavior& behavior) {
    if (!Interactable() || !behavior.Ready) return;
    switch (behavior.BehaviorType()) {
        case UIButtonBehaviorType::OnClick:
            InitiateClick();
            break;
        case UIButtonBehaviorType::OnPointerEnter:
            ExecutePointerEnter();
            break;
        case UIButtonBehaviorType::OnPointerExit:
            ExecutePointerExit();
            break;
        case UIButtonBehaviorType::OnPointerDown:
            ExecutePointerDown();
            break;
        case UIButtonBehaviorType::OnPointerUp:
            ExecutePointerUp();
            break;
        case UIButtonBehaviorType::OnDoubleClick:
        case UIButtonBehaviorType::OnLongClick:
            break;
    }
}

void UIButton::RunBehavior(UIButtonBehavior& behavior) {
    if (!behavior.Enabled) return;
    // Despite its name, the flag is true once the start values have been taken. They are read a
    // single time, before the first behaviour's animation can move the element.
    if (!_updateStartValuesRequired) {
        UpdateStartValues();
        _updateStartValuesRequired = true;
    }
    if (!Interactable()) return;
    behavior.PlayAnimation(*this, true);
    behavior.OnTrigger.InvokeAction(gameObject());
    behavior.OnTrigger.InvokeStageEvent();
    NotifySystemOfTriggeredBehavior(behavior.BehaviorType());
}

void UIButton::NotifySystemOfTriggeredBehavior(UIButtonBehaviorType type) {
    // Calling an empty std::function throws, and the public notice can be assigned one.
    if (OnUIButtonAction) OnUIButtonAction(this, type);
}

void UIButton::ExecuteHoverBehavior(UIButtonBehavior& behavior) {
    if (!behavior.Enabled) return;
    RunBehavior(behavior);
    // Asked after the behaviour has run, because its action may have switched the button off.
    if (behavior.DisableInterval > 0 && isActiveAndEnabled()) StartRoutine(BehaviorLockOut(behavior));
}

// Ready is tested in TriggerButtonBehavior, so a direct Execute call is not held back. The
// behaviour is held by reference across the wait and must outlive it.
host::Routine UIButton::BehaviorLockOut(UIButtonBehavior& behavior) {
    behavior.Ready = false;
    co_await host::WaitSecondsRealtime{behavior.DisableInterval};
    behavior.Ready = true;
}

void UIButton::ExecutePointerEnter() {
    ExecuteHoverBehavior(OnPointerEnter);
}
void UIButton::ExecutePointerExit() {
    ExecuteHoverBehavior(OnPointerExit);
}

void UIButton::ExecutePointerDown() {
    // A long click whose press ended off the button got no click to clear its flag; a new press must
    // not be swallowed for it.
    _executedLongClick = false;
    if (OnLongClick.Enabled && Interactable()) RegisterLongClick();
    if (OnPointerDown.Enabled) RunBehavior(OnPointerDown);
}

void UIButton::ExecutePointerUp() {
    UnregisterLongClick();
    if (OnPointerUp.Enabled) RunBehavior(OnPointerUp);
}

void UIButton::ExecuteClickBehavior(UIButtonBehavior& behavior) {
    if (!behavior.Enabled) return;
    if (Interactable()) RunBehavior(behavior);
    // The lock follows the behaviour, which needs an interactable button to run. If the action
    // itself disabled the button, DisableButton returns early and no timer switches it back on.
    if (!AllowMultipleClicks) DisableButton(DisableButtonBetweenClicksInterval);
}

void UIButton::ExecuteClick() {
    ExecuteClickBehavior(OnClick);
}
void UIButton::ExecuteDoubleClick() {
    ExecuteClickBehavior(OnDoubleClick);
}
void UIButton::ExecuteLongClick() {
    ExecuteClickBehavior(OnLongClick);
}

// --- Click and double click ---

void UIButton::InitiateClick() {
    // The release of a long press arrives here as a click. Using up the flag drops that one click,
    // and the next counts normally.
    if (_executedLongClick) {
        _executedLongClick = false;
        _longClickTimeoutCounter = 0.0f;
        StopRoutine(_longClickRoutine);
        _longClickRoutine = {};
        return;
    }
    StartRoutine(ClickRoutine());
}

host::Routine UIButton::ClickRoutine() {
    ExecuteClick();
    // With an interval of 0 the counter already meets it, so each click ends here and none waits
    // for a partner.
    if (_clickedOnce || _doubleClickTimeoutCounter >= DoubleClickRegisterInterval) {
        // The second click of a pair, or double clicks are off.
        _clickedOnce = false;
        co_return;
    }
    _clickedOnce = true;
    co_await host::WaitEndOfFrame{};
    // The first click's routine waits here while a second click, in its own routine, sets
    // _clickedOnce back to false as the signal. With an interval of 0.2 and frames of 0.06 s the
    // counter reads 0.06, 0.12, 0.18, 0.24, and the wait ends at the fourth step. The timeout is
    // tested before the signal, so a partner that comes too late gives no double click.
    while (true) {
        if (_doubleClickTimeoutCounter >= DoubleClickRegisterInterval) {
            _doubleClickTimeoutCounter = 0.0f;
            _clickedOnce = false;
            co_return;
        }
        if (!_clickedOnce) {
            ExecuteDoubleClick();
            _doubleClickTimeoutCounter = 0.0f;
            _clickedOnce = false;
            co_return;
        }
        _doubleClickTimeoutCounter += host::Time::unscaledDeltaTime();
        co_await host::NextFrame{};
    }
}

// --- Long click ---

void UIButton::RegisterLongClick() {
    if (_executedLongClick) return;
    _longClickTimeoutCounter = 0.0f;
    // A routine left from an earlier press would advance the same counter, and the long click
    // would fire too soon.
    StopRoutine(_longClickRoutine);
    _longClickRoutine = StartRoutine(LongClickRoutine());
}

void UIButton::UnregisterLongClick() {
    if (_executedLongClick) return;  // the flag stays for the click to swallow
    ResetLongClick();
}

void UIButton::ResetLongClick() {
    _executedLongClick = false;
    _longClickTimeoutCounter = 0.0f;
    StopRoutine(_longClickRoutine);
    _longClickRoutine = {};
}

host::Routine UIButton::LongClickRoutine() {
    while (true) {
        // With an interval of 1 and frames of 0.4 s the counter reads 0.4, 0.8, 1.2, so the long
        // click fires on the first check at or past the interval, not exactly on it.
        if (_longClickTimeoutCounter >= LongClickRegisterInterval) {
            ExecuteLongClick();
            _executedLongClick = true;
            _longClickRoutine = {};
            co_return;
        }
        _longClickTimeoutCounter += host::Time::unscaledDeltaTime();
        co_await host::NextFrame{};
    }
}

// --- Lifecycle ---

void UIButton::Awake() {
    UIButtonPointerHandler::Awake();  // the start values
    _initialized = true;
}

void UIButton::OnEnable() {
    // A lock-out that began while the button was off has no routine to end it.
    if (_lockOutPending) EnableButton();
}

void UIButton::OnDisable() {
    // Completing the tweens leaves the element at their end values instead of frozen partway
    // through a shake or a state change.
    UIAnimator::StopAnimations(RectTransform(), AnimationType::Punch, true);
    UIAnimator::StopAnimations(RectTransform(), AnimationType::State, true);
    // A hover lock-out cut short here would never set Ready again, and the behaviour would stay
    // blocked after the button is enabled.
    for (UIButtonBehavior* b : {&OnPointerEnter, &OnPointerExit, &OnPointerUp, &OnPointerDown, &OnClick,
                                &OnDoubleClick, &OnLongClick})
        b->Ready = true;
    // A set handle means a timed lock is still running. Its routine is stopped, so the button is
    // unlocked now rather than staying off.
    if (_disableRoutine) {
        StopRoutine(_disableRoutine);
        _disableRoutine = {};
        EnableButton();
    }
    // The click and long-click routines end with the object; so does the press they were following.
    _longClickRoutine = {};
    ClearPress();
}

}  // namespace tarn::ui

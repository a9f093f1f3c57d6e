#pragma once
// UIButton: the animated button of every screen. It sits beside a toolkit Button (which holds the
// interactable flag) and turns the pointer's enter, exit, down, up and click into seven behaviours,
// telling a double click from a single one and a long press from a click.
//
//   auto* button = go->AddComponent<UIButton>();   // beside a host::Button
//   button->Reset();                               // the editor's defaults: long click 1 s, double 0.2 s
//   button->OnClick.Enabled = true;
//   button->OnClick.OnTrigger.SetAction([](host::GameObject*) { OpenShop(); });
//
// Every click fires OnClick at once; a second one within DoubleClickRegisterInterval also fires
// OnDoubleClick a frame later. A press held for LongClickRegisterInterval fires OnLongClick while the
// finger is down and swallows that press's click. All waits and counters run on real time.

#include <functional>

#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "ui-framework/UI/Scripts/UIButton/UIButtonBehavior.h"
#include "ui-framework/UI/Scripts/UIButton/UIButtonBehaviorType.h"
#include "ui-framework/UI/Scripts/UIButton/UIButtonPointerHandler.h"

namespace host {
class Button;
}

namespace tarn::ui {

class UIButton : public UIButtonPointerHandler {
public:
    using Notice = std::function<void(UIButton* button, UIButtonBehaviorType type)>;

    // Told of every behaviour that ran, by every button. Does nothing until set.
    static inline Notice OnUIButtonAction = [](UIButton*, UIButtonBehaviorType) {};
    // Back to the do-nothing notice (for tests).
    static void ResetProcessState();

    // When false, a click, double click or long click locks the button for
    // DisableButtonBetweenClicksInterval seconds.
    bool AllowMultipleClicks = true;
    float DisableButtonBetweenClicksInterval = 0.1f;
    // Seconds; 0 until Reset or the screen's data sets them.
    float LongClickRegisterInterval = 0.0f;
    float DoubleClickRegisterInterval = 0.0f;

    UIButtonBehavior OnPointerEnter{UIButtonBehaviorType::OnPointerEnter};
    UIButtonBehavior OnPointerExit{UIButtonBehaviorType::OnPointerExit};
    UIButtonBehavior OnPointerDown{UIButtonBehaviorType::OnPointerDown};
    UIButtonBehavior OnPointerUp{UIButtonBehaviorType::OnPointerUp};
    UIButtonBehavior OnClick{UIButtonBehaviorType::OnClick};
    UIButtonBehavior OnDoubleClick{UIButtonBehaviorType::OnDoubleClick};
    UIButtonBehavior OnLongClick{UIButtonBehaviorType::OnLongClick};

    UIButton() = default;
    // A copy takes the settings and behaviours, none of the press in progress.
    UIButton(const UIButton& other);

    // The toolkit button's flag; false (with one error line) when the object has no toolkit button.
    bool Interactable();
    void SetInteractable(bool value);
    void EnableButton();
    void DisableButton();
    // Locks the button for that many seconds of real time (only when it is interactable now).
    void DisableButton(float duration);

    void Init() { _initialized = true; }
    bool Initialized() const { return _initialized; }
    // Throws std::out_of_range naming "behaviorType" for a value outside the enumeration.
    bool BehaviorEnabled(UIButtonBehaviorType behaviorType) const;

    // The scene editor's defaults: long click 1 s, double click 0.2 s, multiple clicks allowed, nothing
    // pressed.
    void Reset();

    // Runs the behaviour when the button is interactable and the behaviour Ready. Double and long
    // clicks come only from the click and long-click detection.
    void TriggerButtonBehavior(UIButtonBehavior& behavior);

    void ExecuteClick();
    void ExecuteDoubleClick();
    void ExecuteLongClick();
    void ExecutePointerEnter();
    void ExecutePointerExit();
    void ExecutePointerDown();
    void ExecutePointerUp();
    void InitiateClick();
    void RegisterLongClick();
    void UnregisterLongClick();
    void ResetLongClick();
    void NotifySystemOfTriggeredBehavior(UIButtonBehaviorType type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void PointerDown() override { TriggerButtonBehavior(OnPointerDown); }
    void PointerUp() override { TriggerButtonBehavior(OnPointerUp); }
    void PointerExit() override { TriggerButtonBehavior(OnPointerExit); }
    void PointerClick() override { TriggerButtonBehavior(OnClick); }
    void PointerEnter() override { TriggerButtonBehavior(OnPointerEnter); }

private:
    host::Button* ToolkitButton();
    void RunBehavior(UIButtonBehavior& behavior);
    void ExecuteClickBehavior(UIButtonBehavior& behavior);
    void ExecuteHoverBehavior(UIButtonBehavior& behavior);
    // Forgets every press in progress.
    void ClearPress();

    host::Routine ClickRoutine();
    host::Routine LongClickRoutine();
    host::Routine DisableRoutine(float duration);
    static host::Routine BehaviorLockOut(UIButtonBehavior& behavior);

    bool _initialized = false;
    host::Ref<host::Button> _button;
    bool _missingButtonLogged = false;
    bool _clickedOnce = false;
    float _doubleClickTimeoutCounter = 0.0f;
    bool _executedLongClick = false;
    host::RoutineHandle _longClickRoutine;
    float _longClickTimeoutCounter = 0.0f;
    host::RoutineHandle _disableRoutine;
    // A timed lock-out began while the button was switched off, so no routine ends it.
    bool _lockOutPending = false;
    bool _updateStartValuesRequired = false;
};

}  // namespace tarn::ui

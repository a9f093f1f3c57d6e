#pragma once
// UIAnimationComponent: a standalone animated element (a bottom menu, a counter, a tooltip) with a show,
// a hide and a loop animation, and the visibility state that runs them. The element's object carries
// its own canvas and graphic raycaster: a show switches the canvas on and the raycaster on at its end; a
// hide switches both off, or deactivates the object when DeactiveObjectWhenHide.
//
//   auto* menu = go->AddComponent<tarn::ui::UIAnimationComponent>();
//   menu->ShowBehavior.Animation.Move.Enabled = true;   // in from Left by default
//   menu->HideBehavior.Animation.Move.Enabled = true;
//   menu->Hide(true);   // starts Showing: hide it once at set-up so Show has something to do
//   menu->Show();
//
// Everything runs on real time, so it goes on at time scale 0.

#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/math/Vector3.h"
#include "ui-framework/UI/Scripts/Base/UIBaseComponent.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationBehavior.h"
#include "ui-framework/UI/Scripts/UIAnimation/VisibilityState.h"

namespace host {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
}  // namespace host

namespace tarn::ui {

class UIAnimationComponent : public UIBaseComponent {
public:
    bool DeactiveObjectWhenHide = false;
    UIAnimationBehavior ShowBehavior{animation::AnimationType::Show};
    UIAnimationBehavior HideBehavior{animation::AnimationType::Hide};
    UIAnimationBehavior LoopBehavior{animation::AnimationType::Loop};
    ui::VisibilityState VisibilityState = ui::VisibilityState::Showing;

    // Components of the element's own object, looked up on first use and kept; none when absent.
    host::Canvas* Canvas();
    host::GraphicRaycaster* GraphicRaycaster();
    host::CanvasGroup* CanvasGroup();

    host::Vector3 CurrentStartPosition() const { return StartPosition; }

    // From Hiding or Hidden: shows after one frame. Shown: calls OnShown again. Showing: nothing.
    void Show();
    // From Showing or Shown, on an active object. An instant hide is over when the call returns.
    void Hide(bool instantHide = false);
    // Restarts the loop animation from the start values.
    void StartLoopAnimation();
    void ResetLoopAnimation();
    void StopLoopAnimation();
    // Ends a running show at once: its tweens jump to their ends and the state is Shown (without OnShown).
    void StopShow();
    // Ends a running hide at once: the state is Hidden and its tweens jump to their ends.
    void StopHide();

    virtual void OnShown();
    virtual void OnHiding();
    virtual void OnShowing();
    virtual void OnHidden();

private:
    host::Routine ShowRoutine(bool instant);
    host::Routine HideRoutine(bool instant);
    // Puts each channel of the behaviour's animation at its start, instant or tweened; disabled channels
    // and instant ones first go back to the element's start values.
    void PlayChannels(UIAnimationBehavior& behavior, bool instant);
    // OnShown with its exception caught and logged, so the state still becomes Shown.
    void CallOnShown();

    host::Ref<host::Canvas> canvas_;
    host::Ref<host::GraphicRaycaster> raycaster_;
    host::Ref<host::CanvasGroup> group_;
    host::RoutineHandle showRoutine_;
    host::RoutineHandle hideRoutine_;
    // A routine that ends inside StartRoutine must not be remembered as running.
    bool showEnded_ = false;
    bool hideEnded_ = false;
};

}  // namespace tarn::ui

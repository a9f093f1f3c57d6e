#pragma once
// UIView: the base of a scene's full-screen layers (tab screens, the room's play and result views). A view
// shows and hides with the animations of its UIViewController, without an overlay; it starts Hidden, and
// its input (the graphic raycaster) comes on only once a show has finished.
//
//   class UIShopView : public tarn::ui::UIView {
//       void OnShowing() override { Refresh(); }
//   };
//
// A view's root object carries the view, its controller, a canvas and a graphic raycaster. Creation runs
// an instant hide, so every view of a new scene is Hidden after one OnHiding and OnHidden. Shows and
// hides run on real time, so they go on while the game's time scale is 0.

#include <memory>

#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "ui-framework/UI/Scripts/Base/UIBaseComponent.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIAnimation/VisibilityState.h"

namespace host {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
}  // namespace host

namespace tarn::ui {

class UIAnimationBehavior;
class UIViewController;

class UIView : public UIBaseComponent {
public:
    // Components of the view's own object, looked up on first use and kept; none when absent.
    UIViewController* Controller();
    host::Canvas* Canvas();
    host::GraphicRaycaster* GraphicRaycaster();
    host::CanvasGroup* CanvasGroup();

    ui::VisibilityState VisibilityState() const { return state_; }
    // The last non-empty parameter given to Initialize or Show.
    const UIParameter& Parameter() const { return parameter_; }
    template <class P>
    std::shared_ptr<P> ParameterAs() const {
        return std::dynamic_pointer_cast<P>(parameter_);
    }

    // Once: Hidden, then OnInit.
    void Initialize(UIParameter p);
    // From Hidden or Hiding: activates the object and shows one frame later. Shown: OnShown again.
    void Show(UIParameter p, bool isBack);
    // Ends a running show first. A Hidden view hides again (its hooks run again), unless its object was
    // deactivated by the last hide. An instant hide is over when the call returns. isBack is unused.
    void Hide(bool instantHide, bool isBack);

    // With DeactiveObjectWhenHide whether the object is active, otherwise whether the canvas is on.
    bool IsVisible();
    // Animated hide; answers true.
    bool OnBackClick() override;

    virtual void OnInit();
    // Also runs on every Show of a Shown view; an exception it throws is logged and the show still ends.
    virtual void OnShown();
    virtual void OnHiding();
    virtual void OnShowing();
    virtual void OnHidden();

protected:
    // Start values from the authored layout, then an instant hide.
    void Awake() override;

private:
    host::Routine ShowRoutine(bool instant);
    host::Routine HideRoutine(bool instant);
    void PlayChannels(const UIAnimationBehavior& behavior, bool instant);
    void CallOnShown();
    void StopShow();
    void StopHide();

    host::Ref<UIViewController> controller_;
    host::Ref<host::Canvas> canvas_;
    host::Ref<host::GraphicRaycaster> raycaster_;
    host::Ref<host::CanvasGroup> group_;
    UIParameter parameter_;
    // Hidden from the start: a view inactive at load wakes only when Show activates it.
    ui::VisibilityState state_ = ui::VisibilityState::Hidden;
    bool initialized_ = false;
    host::RoutineHandle showRoutine_;
    host::RoutineHandle hideRoutine_;
    // A routine that ends inside StartRoutine must not be remembered as running.
    bool showEnded_ = false;
    bool hideEnded_ = false;
};

}  // namespace tarn::ui

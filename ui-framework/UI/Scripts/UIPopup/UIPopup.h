#pragma once
// UIPopup: the base of the game's modal dialogs. A popup is built from a template by UIPopupManager the
// first time its name is shown and reused afterwards; it shows and hides with the animations of its
// UIPopupController on its content (Container) while a dimming overlay (Overlay) covers what lies below.
//
//   class UIRewardDlg : public tarn::ui::UIPopup {
//       void OnShowing() override { if (auto p = ParameterAs<Param>()) Fill(*p); }
//   };
//
// A template's root carries the popup, its controller, a canvas, a graphic raycaster and a canvas group;
// its direct children "Container" and "Overlay" are taken as the two sub-trees when the template has not
// set them. Shows and hides run on real time, so they go on while the game's time scale is 0.
//
// States: Hidden after Initialize; Show goes to Showing one frame later and to Shown at the end of the
// show animation; Hide goes to Hiding at once and to Hidden at the end of the hide animation (an instant
// hide is over when the call returns). A popup never initialized is Showing, so Show does nothing.

#include <functional>
#include <memory>

#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "ui-framework/UI/Scripts/Base/UIBaseComponent.h"
#include "ui-framework/UI/Scripts/Base/UIContainer.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIAnimation/VisibilityState.h"

namespace host {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
}  // namespace host

namespace tarn::ui {

class UIPopupBehavior;
class UIPopupController;
class UIPopupManager;

class UIPopup : public UIBaseComponent {
public:
    // Fired first when the popup has hidden; the manager sets it to its own notice.
    std::function<void()> OnPubScaleHidingEvent;
    // The content that the animations move, rotate, scale and fade.
    UIContainer Container;
    // The dimming overlay behind the content.
    UIContainer Overlay;

    // Components of the popup's own root object, looked up on first use and kept; none when absent.
    host::Canvas* Canvas();
    host::GraphicRaycaster* GraphicRaycaster();
    host::CanvasGroup* CanvasGroup();
    // The controller on the same object; none without one. Valid for the current frame.
    UIPopupController* Controller() const;

    ui::VisibilityState VisibilityState() const { return state_; }
    // The last non-empty parameter given to Initialize or Show.
    const UIParameter& Parameter() const { return parameter_; }
    // The parameter as a screen's own record (or one derived from it); none when it is not one.
    template <class P>
    std::shared_ptr<P> ParameterAs() const {
        return std::dynamic_pointer_cast<P>(parameter_);
    }

    // Once: Hidden, both sub-trees off, the overlay's click wired up, then OnInit.
    void Initialize(UIParameter p);
    // Starts the show; a Shown popup is re-ordered and runs OnShown again.
    void Show(UIParameter p);
    // Starts the hide, ending a running show first. A Hidden popup hides again, unless its object was
    // deactivated: then it stays as it is.
    void Hide(bool instantHide);
    // Ends a running show at once: Shown and listed, without OnShown.
    void StopShow();
    // Ends a running hide at once: Hidden and off the list.
    void StopHide();

    // Close buttons call this.
    virtual void OnCloseClick();
    // Hides and answers true only with CloseByBackButton.
    bool OnBackClick() override;

    // Hooks for the screens. OnShown also runs on every Show of a Shown popup; an exception it throws is
    // logged and the show still ends.
    virtual void OnInit();
    virtual void OnShown();
    virtual void OnHiding();
    virtual void OnShowing();
    virtual void OnHidden();

protected:
    // Takes the "Container" and "Overlay" children for sub-trees the template left without a rect.
    void Awake() override;

private:
    host::Routine ShowRoutine(bool instant);
    host::Routine HideRoutine(bool instant);
    // Each channel of the behaviour's animation on the container, from its start value.
    void PlayChannels(const UIPopupBehavior& behavior, bool instant);
    // The popup's own canvas group to `alpha` over `seconds` of real time, ending any earlier fade.
    void FadeContentTo(float alpha, float seconds);
    void PlaceAmongSiblings(const UIPopupController& controller);
    void CallOnShown();
    UIPopupManager* Manager() const;

    host::Ref<host::Canvas> canvas_;
    host::Ref<host::GraphicRaycaster> raycaster_;
    host::Ref<host::CanvasGroup> group_;
    UIParameter parameter_;
    ui::VisibilityState state_ = ui::VisibilityState::Showing;
    bool initialized_ = false;
    host::RoutineHandle showRoutine_;
    host::RoutineHandle hideRoutine_;
    // A routine that ends inside StartRoutine must not be remembered as running.
    bool showEnded_ = false;
    bool hideEnded_ = false;
};

}  // namespace tarn::ui

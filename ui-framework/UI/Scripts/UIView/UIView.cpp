/*
 * Takes a view through Hidden, Showing, Shown and Hiding with one routine for showing and one for
 * hiding. Show and Hide first stop the opposite routine, then check the request against the
 * controller and the state, and only then start their own. The routines play the controller's
 * animations, raise its events and call the hooks, and look the controller up again after outside
 * code has run. The state and the routine handles are shared by all of this, so a change to one
 * path must keep the others in step.
 */
#include "ui-framework/UI/Scripts/UIView/UIView.h"

#include <utility>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace tarn::ui {

using animation::AnimationType;
using animation::UIAnimator;

UIViewController* UIView::Controller() {
    return OwnComponent(controller_);
}
host::Canvas* UIView::Canvas() {
    return OwnComponent(canvas_);
}
host::GraphicRaycaster* UIView::GraphicRaycaster() {
    return OwnComponent(raycaster_);
}
host::CanvasGroup* UIView::CanvasGroup() {
    return OwnComponent(group_);
}

void UIView::Awake() {
    UIBaseComponent::Awake();
    initialized_ = false;
    // The base goes first, so the start values are taken before the hide touches the layout. The
    // state is Hidden already, but the object is active while it wakes, so Hide does not return
    // early and its hooks run.
    Hide(true, false);
}

void UIView::Initialize(UIParameter p) {
    if (initialized_) return;
    if (p) parameter_ = std::move(p);
    state_ = ui::VisibilityState::Hidden;
    OnInit();
    // Set last, so an OnInit that throws leaves the view open to another Initialize.
    initialized_ = true;
}

void UIView::Show(UIParameter p, bool isBack) {
    UIManager::DebugLog("Show " + name(), this);
    if (p) parameter_ = std::move(p);
    // Must come before the state checks: a running hide is turned into Hidden, and the show goes
    // on from there.
    StopHide();
    UIViewController* controller = Controller();
    if (!controller) {
        host::Debug::LogError("UIView " + name() + " has no UIViewController");
        return;
    }
    const UIAnimationBehavior& show = controller->ShowBehavior;
    if (!show.InstantAnimation && !show.Animation.Enabled()) {
        host::Debug::LogError("You are trying to SHOW the (" + name() +
                              ") View, but you did not enable any SHOW animations. Enable at least one SHOW "
                              "animation in order to fix this issue.");
        return;
    }
    // No animation, event or history entry here, only the hook; the new parameter has already been
    // stored.
    if (state_ == ui::VisibilityState::Shown) {
        UIManager::DebugLog("View was shown " + name(), this);
        CallOnShown();
        return;
    }
    // A show started this frame has not reached Showing yet, but counts as one: a second routine would
    // run the hooks twice.
    if (state_ == ui::VisibilityState::Showing || showRoutine_) {
        UIManager::DebugLog("View is showing, pls wait " + name(), this);
        return;
    }
    gameObject()->SetActive(true);
    // A view that wakes up here hides itself at once, which may deactivate it again.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // Only a show that passed all checks above is recorded. With isBack nothing is pushed, so
    // going back to a view does not add it to the history again.
    if (controller->CanGoBack && !isBack)
        if (UIViewManager* manager = controller->ViewManager())
            manager->LastShownView().push(controller->ViewName);
    showEnded_ = false;
    const host::RoutineHandle handle = StartRoutine(ShowRoutine(show.InstantAnimation));
    if (!showEnded_) showRoutine_ = handle;
}

void UIView::Hide(bool instantHide, bool /*isBack*/) {
    UIManager::DebugLog("Hide View " + name(), this);
    // Must come before the state checks: a running show is turned into Shown, from which a hide
    // can start.
    StopShow();
    UIViewController* controller = Controller();
    if (!controller) {
        host::Debug::LogError("UIView " + name() + " has no UIViewController");
        return;
    }
    const UIAnimationBehavior& hide = controller->HideBehavior;
    if (!instantHide && !hide.InstantAnimation && !hide.Animation.Enabled()) {
        host::Debug::LogError(
            "You are trying to HIDE the (" + name() +
            ") UIView, but you did not enable any HIDE animations. Enable at least one HIDE "
            "animation in order to fix this issue.");
        return;
    }
    if (state_ == ui::VisibilityState::Hiding) {
        UIManager::DebugLog("View is hidding, pls wait " + name(), this);
        return;
    }
    // A view deactivated by its last hide is hidden already; the host would refuse the routine anyway.
    if (state_ == ui::VisibilityState::Hidden && !gameObject()->activeInHierarchy()) return;
    // An instant hide runs to its end inside StartRoutine and clears hideRoutine_ itself. Storing
    // the returned handle after that would make a finished hide look like a running one, which is
    // why the flag is reset before the start and read after it.
    hideEnded_ = false;
    const host::RoutineHandle handle = StartRoutine(HideRoutine(hide.InstantAnimation || instantHide));
    if (!hideEnded_) hideRoutine_ = handle;
}

host::Routine UIView::ShowRoutine(bool instant) {
    co_await host::NextFrame{};
    UIViewController* controller = Controller();
    if (!controller) co_return;
    // Show animations left on the rect are ended first, so old and new ones do not drive the same
    // values together.
    UIAnimator::StopAnimations(RectTransform(), controller->ShowBehavior.Animation.AnimationType, true);
    // The raycaster stays as it is until the show is over.
    if (host::Canvas* canvas = Canvas()) canvas->SetEnabled(true);
    PlayChannels(controller->ShowBehavior, instant);
    state_ = ui::VisibilityState::Showing;
    OnShowing();
    // OnShowing and the event handlers may run any code, so the pointer is fetched again after
    // them rather than reused.
    if ((controller = Controller()))
        controller->ShowBehavior.OnStart.Invoke(gameObject(), !instant, !instant, false);
    // A show of no length ends in this frame rather than the next.
    const float seconds = controller ? controller->ShowBehavior.Animation.TotalDuration() : 0;
    // Total durations of 0.3 wait 0.3 real seconds; an instant show or a duration of 0 goes
    // straight on to the finish.
    if (!instant && seconds > 0) co_await host::WaitSecondsRealtime{seconds};
    if ((controller = Controller()))
        controller->ShowBehavior.OnFinished.Invoke(gameObject(), !instant, !instant, false);
    showRoutine_ = {};
    showEnded_ = true;
    // OnShown runs while the state is still Showing. Its exceptions are caught by the helper, so
    // the state change and the raycaster below are still reached.
    CallOnShown();
    state_ = ui::VisibilityState::Shown;
    if (host::GraphicRaycaster* raycaster = GraphicRaycaster()) raycaster->SetEnabled(true);
}

// Unlike the show, this does not wait for a frame first. Awake and other callers of an instant
// hide rely on it being over when Hide returns.
host::Routine UIView::HideRoutine(bool instant) {
    UIViewController* controller = Controller();
    if (!controller) co_return;
    UIAnimator::StopAnimations(RectTransform(), controller->HideBehavior.Animation.AnimationType, true);
    PlayChannels(controller->HideBehavior, instant);
    // Read before the hooks run, since the controller may be gone once they return.
    const float seconds = controller->HideBehavior.Animation.TotalDuration();
    state_ = ui::VisibilityState::Hiding;
    OnHiding();
    if ((controller = Controller()))
        controller->HideBehavior.OnStart.Invoke(gameObject(), !instant, !instant, false);
    // A little past the animation, so its last tween step has landed.
    if (!instant) co_await host::WaitSecondsRealtime{seconds + 0.05f};
    if ((controller = Controller()))
        controller->HideBehavior.OnFinished.Invoke(gameObject(), !instant, !instant, false);
    hideRoutine_ = {};
    hideEnded_ = true;
    // Set before OnHidden, so that hook reads Hidden, whereas OnShown still reads Showing.
    state_ = ui::VisibilityState::Hidden;
    OnHidden();
    // The same switch decides what IsVisible looks at. When the object stays active, the canvas
    // and the raycaster are turned off instead, and ShowRoutine turns them on again, the canvas at
    // its start and the raycaster at its end.
    if (controller && controller->DeactiveObjectWhenHide) {
        gameObject()->SetActive(false);
    } else {
        if (host::Canvas* canvas = Canvas()) canvas->SetEnabled(false);
        if (host::GraphicRaycaster* raycaster = GraphicRaycaster()) raycaster->SetEnabled(false);
    }
}

void UIView::PlayChannels(const UIAnimationBehavior& behavior, bool instant) {
    UIAnimator::PlayShowOrHide(RectTransform(), behavior.Animation, instant,
                               {[this] { ResetPosition(); }, [this] { ResetRotation(); },
                                [this] { ResetScale(); }, [this] { ResetAlpha(); }});
}

void UIView::CallOnShown() {
    RunHookLogged([this] { OnShown(); }, "OnShown");
}

void UIView::StopShow() {
    // The handle is tested, not the state, because a show waiting for its first frame has not set
    // Showing yet and must be stopped too.
    if (!showRoutine_) return;
    host::Debug::Log("Stop Show");
    StopRoutine(showRoutine_);
    showRoutine_ = {};
    UIAnimator::StopAnimations(RectTransform(), AnimationType::Show, true);
    // A stopped show counts as Shown, so the Hide that stopped it is not turned away as already
    // hidden. OnShown and OnFinished do not run for it.
    state_ = ui::VisibilityState::Shown;
}

void UIView::StopHide() {
    if (!hideRoutine_ || state_ == ui::VisibilityState::Hidden) return;
    host::Debug::Log("Stop Hide" + name());
    StopRoutine(hideRoutine_);
    hideRoutine_ = {};
    // A stopped hide counts as Hidden, but OnHidden does not run and neither the object nor the
    // canvas is switched off, so the show that follows takes over a view still on screen.
    state_ = ui::VisibilityState::Hidden;
    UIAnimator::StopAnimations(RectTransform(), AnimationType::Hide, true);
}

// Still true during a hide animation, because the object or canvas is switched off only at its
// end.
bool UIView::IsVisible() {
    const UIViewController* controller = Controller();
    if (controller && controller->DeactiveObjectWhenHide) return gameObject()->activeSelf();
    const host::Canvas* canvas = Canvas();
    return canvas && canvas->enabled();
}

bool UIView::OnBackClick() {
    UIManager::DebugLog("OnBackClick " + name(), this);
    Hide(false, false);
    return UIBaseComponent::OnBackClick();
}

// The default hooks only write a debug line, so an override loses nothing else by not calling
// them.
void UIView::OnInit() {
    UIManager::DebugLog("OnInit", this);
}
void UIView::OnShown() {
    UIManager::DebugLog("OnShown", this);
}
void UIView::OnHiding() {
    UIManager::DebugLog("OnHiding", this);
}
void UIView::OnShowing() {
    UIManager::DebugLog("OnShowing", this);
}
void UIView::OnHidden() {
    UIManager::DebugLog("OnHidden", this);
}

}  // namespace tarn::ui

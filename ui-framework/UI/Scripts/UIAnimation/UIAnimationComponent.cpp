/*
 * Runs an element's show and hide as routines and its loop as free-running tweens. Show and Hide
 * each cut off the opposite routine first, which settles VisibilityState, and then decide from
 * that state whether to start. The routine plays the channels through UIAnimator, waits out their
 * length on real time, fires the actions and hooks, and sets the final state. The stored handles
 * say which routine can still be stopped, so each routine clears its own handle before it ends.
 */
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"

namespace tarn::ui {

using animation::AnimationType;
using animation::UIAnimator;

host::Canvas* UIAnimationComponent::Canvas() {
    return OwnComponent(canvas_);
}
host::GraphicRaycaster* UIAnimationComponent::GraphicRaycaster() {
    return OwnComponent(raycaster_);
}
host::CanvasGroup* UIAnimationComponent::CanvasGroup() {
    return OwnComponent(group_);
}

void UIAnimationComponent::Show() {
    // A hide cut short here leaves the state Hidden, so the switch below goes on to a new show.
    // This happens even when the check that follows refuses the show.
    StopHide();
    if (!ShowBehavior.InstantAnimation && !ShowBehavior.Animation.Enabled()) {
        host::Debug::LogError("You are trying to SHOW the (" + name() +
                              ") View, but you did not enable any SHOW animations. Enable at least one SHOW "
                              "animation in order to fix this issue.");
        return;
    }
    switch (VisibilityState) {
        case ui::VisibilityState::Shown:
            UIManager::DebugLog("Component was shown " + name(), this);
            CallOnShown();
            return;
        case ui::VisibilityState::Showing:
            UIManager::DebugLog("Component is showing, pls wait " + name(), this);
            return;
        case ui::VisibilityState::Hiding:
        case ui::VisibilityState::Hidden:
            break;
    }
    // The object may have been deactivated by the last hide, so it is made active before the
    // routine starts on it.
    gameObject()->SetActive(true);
    UIManager::DebugLog("Show Anim " + name(), this);
    showEnded_ = false;
    const host::RoutineHandle handle = StartRoutine(ShowRoutine(ShowBehavior.InstantAnimation));
    if (!showEnded_) showRoutine_ = handle;
}

void UIAnimationComponent::Hide(bool instantHide) {
    // A show cut short leaves the state Shown, which the checks below accept, so a hide can
    // interrupt a show at any point.
    StopShow();
    if (!instantHide && !HideBehavior.InstantAnimation && !HideBehavior.Animation.Enabled()) {
        host::Debug::LogError(
            "You are trying to HIDE the (" + name() +
            ") UIView, but you did not enable any HIDE animations. Enable at least one HIDE "
            "animation in order to fix this issue.");
        return;
    }
    if (VisibilityState == ui::VisibilityState::Hiding || VisibilityState == ui::VisibilityState::Hidden)
        return;
    if (!gameObject()->activeInHierarchy()) return;
    // An instant hide has no wait in it, so it finishes inside StartRoutine and has already
    // cleared hideRoutine_. Without the flag the assignment below would put a finished handle
    // back.
    hideEnded_ = false;
    const host::RoutineHandle handle =
        StartRoutine(HideRoutine(HideBehavior.InstantAnimation || instantHide));
    if (!hideEnded_) hideRoutine_ = handle;
}

host::Routine UIAnimationComponent::ShowRoutine(bool instant) {
    // Until this frame has passed the state is still the old one and no channel has moved.
    co_await host::NextFrame{};
    // Tweens left from an earlier show are finished and removed first, or they would go on writing
    // the same values as the new ones.
    UIAnimator::StopAnimations(RectTransform(), ShowBehavior.Animation.AnimationType, true);
    if (host::Canvas* canvas = Canvas()) canvas->SetEnabled(true);
    PlayChannels(ShowBehavior, instant);
    VisibilityState = ui::VisibilityState::Showing;
    OnShowing();
    ShowBehavior.OnStart.Invoke(gameObject(), !instant, !instant, false);
    // A show of no length ends in this frame rather than the next.
    const float seconds = ShowBehavior.Animation.TotalDuration();
    // With a move that ends at 0.5 and a fade that ends at 0.3 the wait is 0.5 seconds, the latest
    // end of the enabled channels.
    if (!instant && seconds > 0) co_await host::WaitSecondsRealtime{seconds};
    ShowBehavior.OnFinished.Invoke(gameObject(), !instant, !instant, false);
    // Cleared before OnShown runs, so a StopShow called from that hook finds nothing to stop.
    showRoutine_ = {};
    showEnded_ = true;
    CallOnShown();
    VisibilityState = ui::VisibilityState::Shown;
    // Comes last, so an element whose raycaster was switched off by a hide takes no pointer input
    // until its show is over.
    if (host::GraphicRaycaster* raycaster = GraphicRaycaster()) raycaster->SetEnabled(true);
}

host::Routine UIAnimationComponent::HideRoutine(bool instant) {
    UIAnimator::StopAnimations(RectTransform(), HideBehavior.Animation.AnimationType, true);
    PlayChannels(HideBehavior, instant);
    VisibilityState = ui::VisibilityState::Hiding;
    OnHiding();
    HideBehavior.OnStart.Invoke(gameObject(), !instant, !instant, false);
    // A little past the animation, so its last tween step has landed.
    if (!instant) co_await host::WaitSecondsRealtime{HideBehavior.Animation.TotalDuration() + 0.05f};
    HideBehavior.OnFinished.Invoke(gameObject(), !instant, !instant, false);
    hideRoutine_ = {};
    hideEnded_ = true;
    // Set before the hook, so OnHidden already sees Hidden; OnShown, in contrast, runs while the
    // state is still Showing.
    VisibilityState = ui::VisibilityState::Hidden;
    OnHidden();
    if (DeactiveObjectWhenHide) {
        // Deactivation is the last step, after the state and the hook, so no work of this routine
        // is left for an inactive object.
        gameObject()->SetActive(false);
    } else {
        if (host::Canvas* canvas = Canvas()) canvas->SetEnabled(false);
        if (host::GraphicRaycaster* raycaster = GraphicRaycaster()) raycaster->SetEnabled(false);
    }
}

void UIAnimationComponent::PlayChannels(UIAnimationBehavior& behavior, bool instant) {
    UIAnimator::PlayShowOrHide(RectTransform(), behavior.Animation, instant,
                               {[this] { ResetPosition(); }, [this] { ResetRotation(); },
                                [this] { ResetScale(); }, [this] { ResetAlpha(); }});
}

void UIAnimationComponent::CallOnShown() {
    RunHookLogged([this] { OnShown(); }, "OnShown");
}

void UIAnimationComponent::StopShow() {
    if (!showRoutine_) return;
    host::Debug::Log("Stop Show");
    // The routine goes first, so it cannot resume after its tweens are gone; the OnFinished action
    // of the cut show is not fired.
    StopRoutine(showRoutine_);
    showRoutine_ = {};
    UIAnimator::StopAnimations(RectTransform(), AnimationType::Show, true);
    VisibilityState = ui::VisibilityState::Shown;
}

void UIAnimationComponent::StopHide() {
    if (!hideRoutine_ || VisibilityState == ui::VisibilityState::Hidden) return;
    host::Debug::Log("Stop Hide" + name());
    StopRoutine(hideRoutine_);
    hideRoutine_ = {};
    VisibilityState = ui::VisibilityState::Hidden;
    UIAnimator::StopAnimations(RectTransform(), AnimationType::Hide, true);
}

void UIAnimationComponent::StartLoopAnimation() {
    if (!LoopBehavior.Animation.Enabled()) return;
    host::RectTransform* rect = RectTransform();
    // Rewinding before the kill returns the element to where the old loop began. The kill then
    // passes false, since completing the tweens would make them jump to their ends.
    UIAnimator::ResetAnimations(rect, AnimationType::Loop, true);
    // Rewound, the old loop tweens would otherwise stay registered for the element's whole life.
    UIAnimator::StopAnimations(rect, AnimationType::Loop, false);
    animation::UIAnimation& loop = LoopBehavior.Animation;
    // Move and rotate swing around the element's start values, while scale and fade take both
    // their ends from the animation itself.
    UIAnimator::MoveLoop(rect, loop, StartPosition);
    UIAnimator::RotateLoop(rect, loop, StartRotation);
    UIAnimator::ScaleLoop(rect, loop);
    UIAnimator::FadeLoop(rect, loop);
}

void UIAnimationComponent::ResetLoopAnimation() {
    // Only rewinds: the tweens stay registered, so StopLoopAnimation can still reach them
    // afterwards.
    UIAnimator::ResetAnimations(RectTransform(), AnimationType::Loop, true);
}

void UIAnimationComponent::StopLoopAnimation() {
    UIAnimator::StopAnimations(RectTransform(), AnimationType::Loop, true);
}

void UIAnimationComponent::OnShown() {
    UIManager::DebugLog("OnShown", this);
}
void UIAnimationComponent::OnHiding() {
    UIManager::DebugLog("OnHiding", this);
}
void UIAnimationComponent::OnShowing() {
    UIManager::DebugLog("OnShowing", this);
}
void UIAnimationComponent::OnHidden() {
    UIManager::DebugLog("OnHidden", this);
}

}  // namespace tarn::ui

/*
 * Moves a popup between Hidden, Showing, Shown and Hiding with two routines, one for the show and
 * one for the hide. Show and Hide first stop the opposite routine, then check the settings of the
 * UIPopupController on the same object, and keep the handle of the routine they start until that
 * routine clears it. The routines play the animation, call the hooks and events around it and tell
 * the popup manager which popups are visible. Initialize takes effect once and puts the popup in
 * its hidden starting state.
 */
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

#include <utility>
#include <vector>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/tween/Tweens.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UITweens.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"
#include "ui-framework/Audio/Scripts/AudioName.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupSiblingOrder.h"
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"

namespace tarn::ui {

using animation::AnimationType;
using animation::UIAnimator;

namespace {

// A template that set no rect for a sub-tree gets its direct child of that name.
void TakeChildRect(UIContainer& container, host::Transform& root, std::string_view child) {
    // A rect the template set is kept. With two children of the same name the first is taken.
    if (container.RectTransform) return;
    host::Transform* found = nullptr;
    for (host::Transform* c : root.children())
        if (c->gameObject()->name() == child) {
            found = c;
            break;
        }
    container.RectTransform = RectTransformExtensions::AsRectTransform(found);
    if (!container.RectTransform)
        host::Debug::LogError("UIPopup " + root.name() + " has no " + std::string(child) + " rect transform");
}

}  // namespace

host::Canvas* UIPopup::Canvas() {
    return OwnComponent(canvas_);
}
host::GraphicRaycaster* UIPopup::GraphicRaycaster() {
    return OwnComponent(raycaster_);
}
host::CanvasGroup* UIPopup::CanvasGroup() {
    return OwnComponent(group_);
}
// Looked up at each call and not kept, so a routine that asks again after a wait notices when the
// controller has gone.
UIPopupController* UIPopup::Controller() const {
    return GetComponent<UIPopupController>();
}

UIPopupManager* UIPopup::Manager() const {
    const UIPopupController* controller = Controller();
    return controller ? controller->PopupManager() : nullptr;
}

void UIPopup::Awake() {
    UIBaseComponent::Awake();
    TakeChildRect(Container, *transform(), "Container");
    TakeChildRect(Overlay, *transform(), "Overlay");
    if (!Canvas()) host::Debug::LogError("UIPopup " + name() + " has no Canvas of its own");
    if (!GraphicRaycaster())
        host::Debug::LogError("UIPopup " + name() + " has no GraphicRaycaster of its own");
    if (!CanvasGroup()) host::Debug::LogError("UIPopup " + name() + " has no CanvasGroup of its own");
}

void UIPopup::Initialize(UIParameter p) {
    // Later calls return before looking at p; a new parameter then has to come through Show.
    if (initialized_) return;
    if (p) parameter_ = std::move(p);
    state_ = ui::VisibilityState::Hidden;
    Overlay.Disable();
    Container.Disable();
    const UIPopupController* controller = Controller();
    // Read once, here: switching CloseByClickOutside on later adds no click handler.
    if (controller && controller->CloseByClickOutside && Overlay.RectTransform) {
        host::GameObject* overlay = Overlay.RectTransform->gameObject();
        auto* button = overlay->GetComponent<host::Button>();
        // A button the template already has keeps its own transition; one added here gets none, so
        // the overlay does not change its look when pressed.
        if (!button) {
            button = overlay->AddComponent<host::Button>();
            button->SetTransition(host::Selectable::Transition::None);
        }
        button->onClick().Subscribe(this, [this] {
            UIManager::DebugLog("Close by click Overlay", this);
            if (audio::AudioManager::IsInstanceValid())
                if (audio::AudioManager* sounds = audio::AudioManager::Instance())
                    sounds->PlaySFX(audio::ToString(audio::AudioName::TapButton));
            Hide(false);
        });
    }
    // Runs with the parameter stored and the content disabled, so an override can set the popup up
    // unseen.
    OnInit();
    initialized_ = true;
}

void UIPopup::Show(UIParameter p) {
    UIManager::DebugLog("Show popup " + name(), this);
    // Stored before the checks below, so even a call that returns early leaves its parameter in
    // place. An empty one keeps the parameter of the last show.
    if (p) parameter_ = std::move(p);
    // Sets the state to Hidden when a hide was running, so the popup then goes through a full show
    // and is not taken for one already shown.
    StopHide();
    UIPopupController* controller = Controller();
    if (!controller) {
        host::Debug::LogError("UIPopup " + name() + " has no UIPopupController");
        return;
    }
    const UIPopupBehavior& show = controller->ShowBehavior;
    if (!show.InstantAnimation && !show.Animation.Enabled()) {
        host::Debug::LogError(
            "You are trying to SHOW the (" + name() +
            ") UIPopup, but you did not enable any SHOW animations. Enable at least one SHOW "
            "animation in order to fix this issue.");
        return;
    }
    // A show started this frame has not reached Showing yet, but counts as one: a second routine would
    // run the hooks twice.
    if (state_ == ui::VisibilityState::Showing || showRoutine_) {
        UIManager::DebugLog("Popup is showing, pls wait " + name(), this);
        return;
    }
    // Comes before the Shown test, so showing a visible popup again also gives it a new place
    // among its siblings.
    PlaceAmongSiblings(*controller);
    // No animation runs again, but the manager and OnShown are told of the repeated show, for
    // instance because the parameter may be new.
    if (state_ == ui::VisibilityState::Shown) {
        UIManager::DebugLog("Popup was shown " + name(), this);
        if (UIPopupManager* manager = Manager()) manager->AddVisiblePopup(this);
        CallOnShown();
        return;
    }
    // The last hide may have deactivated the object, and an inactive object runs no routine.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // Cleared before the start and tested after it: a routine that ended inside StartRoutine has
    // already dropped its handle, and storing the returned one would make the popup look busy from
    // then on.
    showEnded_ = false;
    const host::RoutineHandle handle = StartRoutine(ShowRoutine(show.InstantAnimation));
    if (!showEnded_) showRoutine_ = handle;
}

void UIPopup::Hide(bool instantHide) {
    // A show still under way is cut short and counts as Shown, so the hide starts from there.
    StopShow();
    const UIPopupController* controller = Controller();
    if (!controller) return;
    const UIPopupBehavior& hide = controller->HideBehavior;
    if (!instantHide && !hide.InstantAnimation && !hide.Animation.Enabled()) {
        host::Debug::LogError(
            "You are trying to HIDE the (" + name() +
            ") UIPopup, but you did not enable any HIDE animations. Enable at least one HIDE "
            "animation in order to fix this issue.");
        return;
    }
    // The running hide goes on unchanged; asking for an instant one now does not shorten it.
    if (state_ == ui::VisibilityState::Hiding) return;
    // A popup deactivated by its last hide is hidden already; the host would refuse the routine anyway.
    if (state_ == ui::VisibilityState::Hidden && !gameObject()->activeInHierarchy()) return;
    // An instant hide contains no wait, so it can reach its end before StartRoutine returns; the
    // flag then keeps the finished handle from being stored.
    hideEnded_ = false;
    const host::RoutineHandle handle = StartRoutine(HideRoutine(hide.InstantAnimation || instantHide));
    if (!hideEnded_) hideRoutine_ = handle;
}

host::Routine UIPopup::ShowRoutine(bool instant) {
    // Hooks and tweens start a frame after Show, so a Hide called in the same frame stops the show
    // before they have begun.
    co_await host::NextFrame{};
    UIPopupController* controller = Controller();
    if (!controller) co_return;
    const UIPopupBehavior& show = controller->ShowBehavior;
    UIAnimator::StopAnimations(Container.RectTransform.Get(), show.Animation.AnimationType, true);
    gameObject()->SetActive(true);
    // A hide that leaves the object active switches the canvas and raycaster off instead, so both
    // are switched on again here.
    if (host::Canvas* canvas = Canvas()) canvas->SetEnabled(true);
    if (host::GraphicRaycaster* raycaster = GraphicRaycaster()) raycaster->SetEnabled(true);
    Container.Enable();
    if (controller->ShowOverlay)
        Overlay.Enable();
    else
        Overlay.Disable();
    PlayChannels(show, instant);
    const float seconds = show.Animation.TotalDuration();
    // The content fades over the length of the show animation. Without a fade the alpha is still
    // forced to 1, since an earlier hide may have left it at 0.
    if (controller->FadeContent) {
        FadeContentTo(1, seconds);
    } else if (host::CanvasGroup* group = CanvasGroup()) {
        host::Tweens::Kill(group);
        group->SetAlpha(1);
    }
    // Set before the hook and the event, so their handlers already see Showing.
    state_ = ui::VisibilityState::Showing;
    OnShowing();
    show.OnStart.Invoke(gameObject(), !instant, !instant, false);
    // A show of no length ends in this frame rather than the next.
    if (!instant && seconds > 0) co_await host::WaitSecondsRealtime{seconds};
    // The controller may have gone during the wait, so it is fetched again and the reference taken
    // before the wait is no longer used.
    if ((controller = Controller()))
        controller->ShowBehavior.OnFinished.Invoke(gameObject(), !instant, !instant, false);
    // From here StopShow finds nothing to stop.
    showRoutine_ = {};
    showEnded_ = true;
    CallOnShown();
    state_ = ui::VisibilityState::Shown;
    if (UIPopupManager* manager = Manager()) {
        manager->RemoveHiddenAndDeadPopups();
        manager->AddVisiblePopup(this);
    }
}

host::Routine UIPopup::HideRoutine(bool instant) {
    UIPopupController* controller = Controller();
    if (!controller) co_return;
    const UIPopupBehavior& hide = controller->HideBehavior;
    // Ends leftover tweens of this kind before new ones start on the same rect.
    UIAnimator::StopAnimations(Container.RectTransform.Get(), hide.Animation.AnimationType, true);
    PlayChannels(hide, instant);
    const float seconds = hide.Animation.TotalDuration();
    if (controller->FadeContent) FadeContentTo(0, seconds);
    state_ = ui::VisibilityState::Hiding;
    OnHiding();
    hide.OnStart.Invoke(gameObject(), !instant, !instant, false);
    // A little past the animation, so its last tween step has landed.
    if (!instant) co_await host::WaitSecondsRealtime{seconds + 0.05f};
    // Fetched again after the wait. Without a controller the popup still ends up Hidden, with its
    // canvas and raycaster off, but is neither deactivated nor destroyed.
    controller = Controller();
    if (controller) controller->HideBehavior.OnFinished.Invoke(gameObject(), !instant, !instant, false);
    hideRoutine_ = {};
    hideEnded_ = true;
    // Set before the manager and OnHidden are called, so both find the popup Hidden.
    state_ = ui::VisibilityState::Hidden;
    if (UIPopupManager* manager = Manager()) {
        manager->RemoveVisiblePopup(this);
        manager->RemoveHiddenAndDeadPopups();
    }
    if (OnPubScaleHidingEvent) OnPubScaleHidingEvent();
    OnHidden();
    // The content is disabled after OnHidden, so that hook can still work with active objects.
    Overlay.Disable();
    Container.Disable();
    // Either the whole object is deactivated, or it stays active and just stops drawing and taking
    // clicks, which lets its scripts run on.
    if (controller && controller->DeactiveObjectWhenHide) {
        gameObject()->SetActive(false);
    } else {
        if (host::Canvas* canvas = Canvas()) canvas->SetEnabled(false);
        if (host::GraphicRaycaster* raycaster = GraphicRaycaster()) raycaster->SetEnabled(false);
    }
    // Comes last, after the manager has been told to drop the popup and the hooks have run.
    if (controller && controller->AfterHideBehaviour == AfterHideBehaviour::Destroy) {
        StopAllRoutines();
        Destroy(gameObject());
    }
}

// Serves both directions; the behaviour passed in decides which. The four resets are handed over
// in the order position, rotation, scale, alpha for the animator to call.
void UIPopup::PlayChannels(const UIPopupBehavior& behavior, bool instant) {
    UIAnimator::PlayShowOrHide(Container.RectTransform.Get(), behavior.Animation, instant,
                               {[this] { Container.ResetPosition(); }, [this] { Container.ResetRotation(); },
                                [this] { Container.ResetScale(); }, [this] { Container.ResetAlpha(); }});
}

void UIPopup::FadeContentTo(float alpha, float seconds) {
    host::CanvasGroup* group = CanvasGroup();
    if (!group) return;
    // A fade still running from the last show or hide would fight this one.
    host::Tweens::Kill(group);
    // Nothing to tween over, so the final alpha is written at once.
    if (seconds <= 0) {
        group->SetAlpha(alpha);
        return;
    }
    host::UITweens::Fade(group, alpha, seconds).SetUpdate(true);
}

// Describes the parent's children in their current order, this popup included, and lets
// UIPopupSiblingOrder work out the index from that list. A popup without a parent stays where it
// is.
void UIPopup::PlaceAmongSiblings(const UIPopupController& controller) {
    host::Transform* parent = transform()->parent();
    if (!parent) return;
    std::vector<UIPopupSiblingOrder::Sibling> siblings;
    siblings.reserve(parent->children().size());
    for (host::Transform* child : parent->children()) {
        const auto* other = child->gameObject()->GetComponent<UIPopupController>();
        // This popup uses the controller passed in. A sibling counts as on top only if its
        // controller says so and also has a popup.
        const bool onTop =
            child == transform() ? controller.AlwaysOnTop : other && other->AlwaysOnTop && other->Popup();
        siblings.push_back({child->gameObject()->activeSelf(), onTop});
    }
    transform()->SetSiblingIndex(UIPopupSiblingOrder::IndexFor(siblings, transform()->GetSiblingIndex()));
}

// Used at the end of a show and for a repeated show of a visible popup, so OnShown can run more
// than once between two hides.
void UIPopup::CallOnShown() {
    RunHookLogged([this] { OnShown(); }, "OnShown");
}

// Treats a show cut short as done: the tweens stop, the state becomes Shown and the manager lists
// the popup. OnShown and the OnFinished event are skipped.
void UIPopup::StopShow() {
    if (!showRoutine_) return;
    host::Debug::Log("Stop Show");
    StopRoutine(showRoutine_);
    showRoutine_ = {};
    UIAnimator::StopAnimations(Container.RectTransform.Get(), AnimationType::Show, true);
    state_ = ui::VisibilityState::Shown;
    if (UIPopupManager* manager = Manager()) manager->AddVisiblePopup(this);
}

// The mirror of StopShow: the state becomes Hidden and the manager drops the popup, but OnHidden
// is skipped. The end of the routine is never reached, so the content stays enabled and a popup
// set to Destroy survives for the new show.
void UIPopup::StopHide() {
    if (!hideRoutine_) return;
    host::Debug::Log("Stop Hide");
    StopRoutine(hideRoutine_);
    hideRoutine_ = {};
    state_ = ui::VisibilityState::Hidden;
    UIAnimator::StopAnimations(Container.RectTransform.Get(), AnimationType::Hide, true);
    if (UIPopupManager* manager = Manager()) manager->RemoveVisiblePopup(this);
}

void UIPopup::OnCloseClick() {
    Hide(false);
}

// The result tells whether the press was used up. It is true once CloseByBackButton is set, even
// if Hide then finds a hide already running.
bool UIPopup::OnBackClick() {
    UIBaseComponent::OnBackClick();
    const UIPopupController* controller = Controller();
    if (!controller || !controller->CloseByBackButton) return false;
    Hide(false);
    return true;
}

// This hook and the ones below just write to the debug log; a derived popup overrides them to act,
// as UIMessageBox does with OnShowing.
void UIPopup::OnInit() {
    UIManager::DebugLog("OnInit", this);
}
void UIPopup::OnShown() {
    UIManager::DebugLog("OnShown", this);
}
void UIPopup::OnHiding() {
    UIManager::DebugLog("OnHiding", this);
}
void UIPopup::OnShowing() {
    UIManager::DebugLog("OnShowing", this);
}
void UIPopup::OnHidden() {
    UIManager::DebugLog("OnHidden", this);
}

}  // namespace tarn::ui

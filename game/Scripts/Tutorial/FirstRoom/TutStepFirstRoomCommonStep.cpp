/*
 * Lays copied buttons over the room's own controls and carries out their presses, for two separate
 * steps that share this class. A step uses either BindClosePreview or BindContinue. Both look up
 * the room in Showing and keep it in linker, which the later handlers read. The continue button
 * can't be placed until the completion view has finished appearing, so the step polls for that
 * after it is shown. The serial number ties each polling chain to one show of the step.
 */
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomCommonStep.h"

#include <memory>

#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"
#include "game/Scripts/UI/Room/UIRoomPreview.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "game/Scripts/UI/Room/UIViewRoomCompleted.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"
#include "tutorial-base/Tutorial/Basic/TutorialWait.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

namespace {

// The pause between two looks at the completion view.
constexpr int kWatchMilliseconds = 100;

}  // namespace

void TutStepFirstRoomCommonStep::CoverAndShow(host::Button* real, host::GameObject* copy, bool showReal) {
    if (!real) return;
    // Done before the copy is checked, so the real control can be switched on even when there is
    // no copy to place.
    if (showReal) real->gameObject()->SetActive(true);
    if (!copy) return;
    QLXUtil::CopyWorldTransformAccurate(*real->transform(), *copy->transform());
    auto* from = dynamic_cast<host::RectTransform*>(real->transform());
    auto* to = dynamic_cast<host::RectTransform*>(copy->transform());
    // The size is carried over separately and only between two RectTransforms; other objects get
    // the transform alone.
    if (from && to) to->SetSizeDelta(from->sizeDelta());
}

void TutStepFirstRoomCommonStep::OnClick(host::GameObject* copy, host::Object* owner, std::function<void()> action) {
    if (host::Button* button = copy ? copy->GetComponent<host::Button>() : nullptr)
        button->onClick().Subscribe(owner, std::move(action));
}

void TutStepFirstRoomCommonStep::BindClosePreview() {
    const host::Ref<TutStepFirstRoomCommonStep> self(this);
    if (TutorialStep* step = _stepComp.Get()) step->OnShowing.Subscribe(this, [self] { if (self) self->Showing(); });
    OnClick(_fakeBtnClosePreview.Get(), this, [self] {
        if (self) self->OnFirstRoomClosePreviewButtonClick();
    });
}

void TutStepFirstRoomCommonStep::BindContinue(host::Button* continueButton) {
    const host::Ref<TutStepFirstRoomCommonStep> self(this);
    continue_ = continueButton;
    if (TutorialStep* step = _stepComp.Get()) {
        step->OnShowing.Subscribe(this, [self] { if (self) self->Showing(); });
        step->OnShown.Subscribe(this, [self] {
            if (!self) return;
            // Each show and each hide raises the serial, which ends older polling. For example, a
            // show makes it 1 and starts a watch with 1; hiding makes it 2, so the pending
            // callback finds 1 != 2 and stops.
            const std::uint64_t serial = ++self->serial_;
            if (!self->PlaceContinue()) self->WatchCompleted(serial);
        });
        step->OnHidden.Subscribe(this, [self] { if (self) ++self->serial_; });
    }
    if (continueButton) {
        // Hidden from the start, so it can't be tapped before PlaceContinue has found the
        // completion view ready.
        continueButton->gameObject()->SetActive(false);
        continueButton->onClick().Subscribe(this, [self] { if (self) self->OnFirstRoomContinueClick(); });
    }
}

bool TutStepFirstRoomCommonStep::PlaceContinue() {
    host::Button* button = continue_.Get();
    TutLinkerSceneRoom* room = linker.Get();
    UIViewRoomCompleted* view = room ? room->ViewRoomCompleted.Get() : nullptr;
    // False means "not yet" to the callers, which then look again later; a missing button, room or
    // view is treated the same way.
    if (!button || !view || view->VisibilityState() != tarn::ui::VisibilityState::Shown) return false;
    // The view can be shown while its buttons are still animating, and copying the transform then
    // would catch them midway. A view without this animation component passes straight on.
    if (const tarn::ui::UIAnimationComponent* buttons = view->Buttons())
        if (buttons->VisibilityState != tarn::ui::VisibilityState::Shown) return false;
    if (host::Button* real = view->ContinueButton()) QLXUtil::CopyWorldTransformAccurate(*real->transform(), *button->transform());
    button->gameObject()->SetActive(true);
    return true;
}

void TutStepFirstRoomCommonStep::WatchCompleted(std::uint64_t serial) {
    // Each callback makes a single attempt and queues the next one only if that fails, so at most
    // one callback is pending per serial. The Ref keeps a destroyed behaviour from being used.
    TutorialWait::Then(kWatchMilliseconds, [self = host::Ref<TutStepFirstRoomCommonStep>(this), serial] {
        if (self && self->serial_ == serial && !self->PlaceContinue()) self->WatchCompleted(serial);
    });
}

void TutStepFirstRoomCommonStep::Showing() {
    // Looked up at showing, before the shown handler calls PlaceContinue, which reads the room
    // from this field.
    linker = TutLinkerSceneRoom::Current();
    if (TutLinkerSceneRoom* room = linker.Get()) CoverAndShow(room->BtnPreview.Get(), _fakeBtnClosePreview.Get(), false);
}

void TutStepFirstRoomCommonStep::OnFirstRoomClosePreviewButtonClick() {
    if (TutLinkerSceneRoom* room = linker.Get())
        if (UIRoomPreview* preview = room->UIPreview.Get()) preview->Hide();
    // Advances even if the room or its preview is gone, so the tutorial can't get stuck on this
    // step.
    if (TutorialStep* step = _stepComp.Get()) step->Next();
}

void TutStepFirstRoomCommonStep::OnFirstRoomContinueClick() {
    auto param = std::make_shared<UIRoomResultDlg::Param>();
    param->Mode = UIRoomResultDlg::ShowMode::RoomResult;
    param->RoomId = QLXTutorialDefine::FirstRoomId;
    param->CompletedTime = 0;
    // The popup is requested before Next, so it is already asked for when the following step takes
    // over.
    tarn::ui::UIManager::ShowPopup(UIRoomResultDlg::kPopupName, param);
    if (TutorialStep* step = _stepComp.Get()) step->Next();
}

}  // namespace velmo

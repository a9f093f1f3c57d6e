/*
 * Runs the screen around a room edit: it clears the menus, flies the camera to the room, starts
 * the edit and puts things back on leaving. `OnShowing` starts the `Open` routine, which sets
 * `IsReady_` only once the edit is open, and the buttons do nothing until then. `showings_`
 * changes on each showing and hiding, so a routine resuming after its wait can tell that it is out
 * of date. Leaving goes through `Close`, with the manager's `Reset` before it when the player
 * backs out.
 */
#include "game/Scripts/Hive/UI/UIHiveEditView.h"

#include <string>

#include "game/Scripts/Analytics/AnalyticEventID.h"
#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveFingerRaycaster.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/ui/Text.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Fingers/ScreenBounding.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

namespace {

using MessageBox = tarn::ui::UIMessageBox;

}  // namespace

// Copied field by field, so a field added to `Widgets` must be added here too or it never reaches
// `w_`.
void UIHiveEditView::SetWidgets(const Widgets& w) {
    w_.hiveManager = w.hiveManager;
    w_.editManager = w.editManager;
    w_.editRecording = w.editRecording;
    w_.oxPanZoom = w.oxPanZoom;
    w_.moveArea = w.moveArea;
    w_.raycaster = w.raycaster;
    w_.bottomMenu = w.bottomMenu;
    w_.topMenu = w.topMenu;
    w_.lstDeco = w.lstDeco;
    w_.txtShoppingCount = w.txtShoppingCount;
    w_.settingsButton = w.settingsButton;
    w_.ignoreLayerMask = w.ignoreLayerMask;
    w_.editCameraZoom = w.editCameraZoom;
    w_.zoomInOffset = w.zoomInOffset;
}

void UIHiveEditView::OnShowing() {
    UIView::OnShowing();
    // Blocks the back, apply and empty buttons until the new room's edit has opened.
    IsReady_ = false;
    // Raised before the old routine is stopped and before the parameter is checked, so an earlier
    // opening is out of date even when this showing fails.
    ++showings_;
    if (opening_) StopRoutine(opening_);
    opening_ = {};
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param || !param->Room) {
        host::Debug::LogError("HiveEdit: shown without a room to edit");
        return;
    }
    opening_ = StartRoutine(Open(param->Room));
}

// Works in two halves around a wait: first the menus, the recording and the camera, then the edit
// itself. Each widget is tested before use, so a missing one skips only its own step.
host::Routine UIHiveEditView::Open(host::Ref<DecoRoot> room) {
    // Kept in the routine to compare after the wait; the member may have moved on by then.
    const std::uint64_t showing = showings_;
    if (BottomMenuUI* bottom = w_.bottomMenu.Get()) bottom->Hide();
    if (UIMainMenuTopBar* top = w_.topMenu.Get()) top->Hide();
    if (host::GameObject* gear = w_.settingsButton.Get()) gear->SetActive(false);
    if (HiveFingerRaycaster* raycaster = w_.raycaster.Get()) raycaster->IgnoreLayerMask = w_.ignoreLayerMask;
    if (HiveEditRecording* recording = w_.editRecording.Get()) recording->Setup();
    if (UIHiveListDeco* list = w_.lstDeco.Get()) list->OnFilterChange();

    if (OxPanZoom* camera = w_.oxPanZoom.Get()) {
        const float zoom = camera->Zoom();
        // Zooms in one direction only: a camera already at or below `editCameraZoom` keeps its
        // zoom.
        if (zoom > w_.editCameraZoom) camera->ZoomSmooth(zoom, w_.editCameraZoom, kCameraSeconds);
        const host::Vector2 floor = IsoWorld::IsoToWorld(room->CenterBottomIsoPosition());
        camera->FlyTo({floor.x + w_.zoomInOffset.x, floor.y + w_.zoomInOffset.y, 0}, true, kCameraSeconds, 0);
        // The limits are worked out from the new centre, so the centre must be set first. They are
        // switched on for the camera only after the wait.
        if (ScreenBounding* area = w_.moveArea.Get()) {
            area->SetCenter(floor);
            area->CalcMinMax();
        }
    }
    // A fixed time, not a signal from the camera: changing `kCameraSeconds` does not change this
    // wait.
    co_await host::WaitSeconds{0.5f};
    // Hidden again, shown for another room, or the room gone while the camera flew: no edit mode.
    if (showing != showings_ || !room) {
        if (!room) host::Debug::LogError("HiveEdit: the room went while the camera flew to it");
        co_return;
    }
    if (OxPanZoom* camera = w_.oxPanZoom.Get()) camera->EnableMoveArea = true;
    if (HiveManager* hive = w_.hiveManager.Get()) {
        hive->ShowShadowRooms(false);
        hive->TurnOffAllNotices();
    }
    // The edit opens before the count is written and before `IsReady_` is set, so no button can
    // reach the manager ahead of its room.
    if (HiveEditManager* edit = w_.editManager.Get()) edit->OpenEdit(room.Get());
    UpdateShoppingCount();
    IsReady_ = true;
    // The routine is ending, so its handle is dropped and a later showing or hiding has nothing to
    // stop.
    opening_ = {};
    QLX::AnalyticsManager::LogEvent(QLXUtil::EnumName(AnalyticEventID::edit_hive_room));
}

// Hiding during the camera flight cancels the opening, both by stopping the routine and by raising
// the counter. The notices come back here and not in `Close`, which restores the menus, shadow
// rooms and camera.
void UIHiveEditView::OnHiding() {
    UIView::OnHiding();
    ++showings_;
    if (opening_) StopRoutine(opening_);
    opening_ = {};
    if (HiveManager* hive = w_.hiveManager.Get()) hive->TurnOnAllNotices();
    IsReady_ = false;
}

void UIHiveEditView::UpdateShoppingCount() {
    HiveEditRecording* recording = w_.editRecording.Get();
    // Without a recording the count reads 0.
    if (host::Text* text = w_.txtShoppingCount.Get())
        text->SetText(std::to_string(recording ? recording->TotalShoppingCount() : 0));
}

// Leaves at once when nothing changed; otherwise it asks first, and any answer but Accept keeps
// the edit open.
void UIHiveEditView::OnButtonBackClick() {
    HiveEditManager* edit = w_.editManager.Get();
    if (!edit || !IsReady_) return;
    if (!edit->HasChange()) {
        ResetAndClose();
        return;
    }
    // The answer can come after the view is gone, so the callback holds a Ref and tests it.
    const host::Ref<UIHiveEditView> self(this);
    tarn::ui::UIManager::ShowMessage(
        "", LingoLocalizationManager::GetString("txtHiveBackConfirm", LocalizationCategory::SceneMenu),
        MessageBox::MessageBoxType::Yes_No, [self](MessageBox::MessageBoxAction action) {
            if (action == MessageBox::MessageBoxAction::Accept && self) self->ResetAndClose();
            return true;
        });
}

// `Reset` has to run before `Close`, which ends the edit.
void UIHiveEditView::ResetAndClose() {
    if (HiveEditManager* edit = w_.editManager.Get()) edit->Reset();
    Close();
}

// Does not reset the edit itself; a caller that wants changes dropped uses `ResetAndClose`.
void UIHiveEditView::Close() {
    if (HiveEditManager* edit = w_.editManager.Get()) edit->ExitEdit();
    if (HiveManager* hive = w_.hiveManager.Get()) hive->ShowShadowRooms(true);
    if (UIMainMenuTopBar* top = w_.topMenu.Get()) top->Show();
    if (host::GameObject* gear = w_.settingsButton.Get()) gear->SetActive(true);
    if (BottomMenuUI* bottom = w_.bottomMenu.Get())
        bottom->Show(UISceneMenu::TabName(UISceneMenu::MenuTab::Hive));
    // The move area is released before zooming back to the camera's maximum, undoing what `Open`
    // set up.
    if (OxPanZoom* camera = w_.oxPanZoom.Get()) {
        camera->EnableMoveArea = false;
        camera->ZoomSmooth(camera->Zoom(), camera->ZoomMax(), kCameraSeconds);
    }
}

// Only passes the request on; the view stays as it is and closes nothing here.
void UIHiveEditView::OnButtonApplyClick() {
    if (!IsReady_) return;
    if (HiveEditManager* edit = w_.editManager.Get()) edit->RequestApply();
}

// Asks before emptying the room. The event is logged only on Accept, and the manager is looked up
// then rather than at the press. The view stays open afterwards.
void UIHiveEditView::OnButtonEmptyClick() {
    if (!IsReady_) return;
    const host::Ref<UIHiveEditView> self(this);
    tarn::ui::UIManager::ShowMessage(
        "", LingoLocalizationManager::GetString("txtHiveEmptyConfirm", LocalizationCategory::SceneMenu),
        MessageBox::MessageBoxType::Yes_No, [self](MessageBox::MessageBoxAction action) {
            if (action != MessageBox::MessageBoxAction::Accept || !self) return true;
            QLX::AnalyticsManager::LogEvent(QLXUtil::EnumName(AnalyticEventID::empty_decor));
            if (HiveEditManager* edit = self->w_.editManager.Get()) edit->Empty();
            return true;
        });
}

}  // namespace velmo

/*
 * Fills one room card and handles its tap. Setup asks the popup for the record through the row, so
 * the row and its controller must be set before. A tap opens the ready-to-play popup or the unlock
 * notice, and the play callback hides the preview and starts the room.
 */
#include "game/Scripts/UI/Room/UIThemePreviewItem.h"

#include "game/Scripts/GamePlay/SceneController/Theme/ThemeRoomEntry.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Room/UIThemePreviewPopup.h"
#include "game/Scripts/UI/Room/UIThemePreviewRowItem.h"
#include "host/core/GameObject.h"

namespace velmo {

namespace {

UIThemePreviewPopup* PopupOf(UIThemePreviewRowItem* row) { return row ? row->Controller() : nullptr; }

bool IsCompleted(int roomId) {
    return PlayerDatabase::IsInstanceValid() && PlayerDatabase::Instance()->Room().IsCompletedRoom(roomId);
}

}  // namespace

void UIThemePreviewItem::Setup(int roomIndex) {
    UIThemePreviewPopup* popup = PopupOf(_rowController.Get());
    _roomRecord = popup ? popup->GetRecordByIndex(roomIndex) : nullptr;
    if (!_roomRecord) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (UIRoomPreviewItem* card = _roomPreviewItem.Get()) card->Setup(_roomRecord->Id, IsCompleted(_roomRecord->Id));
}

void UIThemePreviewItem::OnItemClick() {
    UIThemePreviewPopup* popup = PopupOf(_rowController.Get());
    if (!_roomRecord || (popup && popup->IsStartingRoom())) return;
    const int roomId = _roomRecord->Id;
    // The callback may run after the card or the popup is gone, so each is held by a Ref and
    // tested separately.
    const host::Ref<UIThemePreviewItem> self(this);
    const host::Ref<UIThemePreviewPopup> owner(popup);
    const auto play = [self, owner] {
        if (UIThemePreviewPopup* p = owner.Get()) p->Hide(false);
        if (self) self->PlayFillShadowGame();
    };
    const bool unlocked = PlayerDatabase::IsInstanceValid() && PlayerDatabase::Instance()->Room().IsRoomUnlocked(roomId);
    // Completion is tested first, so a completed room opens as completed whatever its unlock
    // state.
    if (IsCompleted(roomId))
        ThemeRoomEntry::OpenReadyToPlay(roomId, true, play);
    else if (unlocked)
        ThemeRoomEntry::OpenReadyToPlay(roomId, false, play);
    else
        ThemeRoomEntry::ShowNeedUnlockRoomType(*_roomRecord);
}

host::Task<> UIThemePreviewItem::PlayFillShadowGame() {
    if (!_roomRecord) co_return;
    const host::Ref<UIThemePreviewPopup> popup(PopupOf(_rowController.Get()));
    if (popup) popup->SetStartingRoom(true);
    const bool going = co_await ThemeRoomEntry::Play(_roomRecord->Id);
    // After a successful start the flag stays set, so OnItemClick ignores further taps during the
    // scene change; a failed start clears it to allow another try.
    if (!going && popup) popup->SetStartingRoom(false);
}

}  // namespace velmo

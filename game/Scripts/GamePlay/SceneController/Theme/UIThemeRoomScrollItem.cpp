/*
 * Draws one room of the theme list and decides what a tap on it does. Setup binds a record and
 * picks the look from the player's progress; OnClick asks the same two questions again and opens
 * the ready-to-play popup or the unlock message. The popup's callback runs PlayFillShadowGame,
 * which raises the starting flag on the shared list so that its other items ignore taps too.
 */
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScrollItem.h"

#include "game/Scripts/GamePlay/SceneController/Theme/ThemeRoomEntry.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScroll.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "host/ui/Image.h"

namespace velmo {

void UIThemeRoomScrollItem::SetWidgets(const Widgets& w) {
    _roomPreviewImg = w.RoomPreviewImg;
    _objLocked = w.Locked;
    ImgRoom = w.ImgRoom;
    _imgBg = w.Bg;
    _imgBgOutline = w.BgOutline;
}

void UIThemeRoomScrollItem::SetScroll(UIThemeRoomScroll* scroll) { scroll_ = scroll; }

bool UIThemeRoomScrollItem::IsRoomCompleted() const {
    return roomRecord_ && PlayerDatabase::IsInstanceValid() &&
           PlayerDatabase::Instance()->Room().IsCompletedRoom(roomRecord_->Id);
}

// With no record or no player database a room counts as neither completed nor unlocked, so a tap
// on a bound item then ends in the unlock message.
bool UIThemeRoomScrollItem::IsRoomTypeUnlocked() const {
    return roomRecord_ && PlayerDatabase::IsInstanceValid() &&
           PlayerDatabase::Instance()->Room().GetStatusOfRoomType(roomRecord_->TypeId) != RoomTypeStatus::Locked;
}

void UIThemeRoomScrollItem::Setup(const ConfigRoomRecord* record) {
    if (!record) {
        gameObject()->SetActive(false);
        return;
    }
    roomRecord_ = record;
    if (UIRoomPreviewImage* picture = _roomPreviewImg.Get()) {
        picture->Setup(record->Id);
        picture->RemoveAllEffect();
    }
    // The look of a room still to play is laid down first, so that an item bound to another room
    // before carries no lock sign or colour over. A completed room then replaces both colours and
    // returns before the lock sign is considered.
    if (host::GameObject* lock = _objLocked.Get()) lock->SetActive(false);
    if (host::Image* bg = _imgBg.Get()) bg->SetColor(_colorBgLocked);
    if (host::Image* outline = _imgBgOutline.Get()) outline->SetColor(_colorBgOutlineLocked);
    if (IsRoomCompleted()) {
        if (host::Image* bg = _imgBg.Get()) bg->SetColor(_colorBgCompleted);
        if (host::Image* outline = _imgBgOutline.Get()) outline->SetColor(_colorBgOutlineCompleted);
        return;
    }
    if (UIRoomPreviewImage* picture = _roomPreviewImg.Get()) picture->ShowLockedEffect(false);
    if (host::GameObject* lock = _objLocked.Get(); lock && !IsRoomTypeUnlocked()) lock->SetActive(true);
}

void UIThemeRoomScrollItem::OnClick() {
    if (!roomRecord_) return;
    if (UIThemeRoomScroll* scroll = scroll_.Get(); scroll && scroll->IsStartingRoom()) return;
    const host::Ref<UIThemeRoomScrollItem> self(this);
    const auto play = [self] {
        if (self) self->PlayFillShadowGame();
    };
    // Completion is tested before the type's lock, so a completed room opens whatever state its
    // type reports.
    if (IsRoomCompleted()) {
        ThemeRoomEntry::OpenReadyToPlay(roomRecord_->Id, true, play);
    } else if (!IsRoomTypeUnlocked()) {
        ThemeRoomEntry::ShowNeedUnlockRoomType(*roomRecord_);
    } else {
        ThemeRoomEntry::OpenReadyToPlay(roomRecord_->Id, false, play);
    }
}

host::Task<> UIThemeRoomScrollItem::PlayFillShadowGame() {
    if (!roomRecord_) co_return;
    // The list is held in a local reference, so after the wait the coroutine reads nothing from
    // the item, which may be gone or bound to another room by then. The flag is lowered only when
    // the change did not go ahead.
    const host::Ref<UIThemeRoomScroll> scroll = scroll_;
    if (scroll) scroll->SetStartingRoom(true);
    const bool going = co_await ThemeRoomEntry::Play(roomRecord_->Id);
    if (!going && scroll) scroll->SetStartingRoom(false);
}

}  // namespace velmo

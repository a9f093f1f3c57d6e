/*
 * Decides whether a room card is completed, open or locked and paints it to match. Setup must read
 * the record, the table index, the previous room and the completion before SetupStatus, which
 * turns them into colours and the lock sign. IsRoomLocked is worked out afresh for both painting
 * and tapping, and a tap that passes goes to the theme card's SelectRoom.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomItem.h"

#include <string>

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomTypeItem.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

void UIMainMenuRoomItem::SetWidgets(const Widgets& w) {
    _imgRoomPreview = w.RoomPreview;
    _txtRoomName = w.RoomName;
    _imgTitleBg = w.TitleBg;
    _imgBgOutline = w.BgOutline;
    goLocked = w.Locked;
    _btnLogSelectContent = w.LogSelectContent;
}

// Call this before Setup, since SetupStatus takes its palettes and the chapter lock from the theme
// card.
void UIMainMenuRoomItem::SetController(UIMainMenuRoomTypeItem* themeCard) { _controller = themeCard; }

void UIMainMenuRoomItem::Setup(int roomId) {
    const ConfigRoom& rooms = ConfigManager::ConfigRoom();
    _roomRecord = rooms.GetById(roomId);
    if (!_roomRecord) {
        // A reused card must not go on showing, or starting, the room it showed before.
        host::Debug::LogError("Room config null! " + std::to_string(roomId));
        _isCompleted = false;
        if (host::Text* name = _txtRoomName.Get()) name->SetText("");
        if (UIRoomPreviewImage* preview = _imgRoomPreview.Get()) preview->ShowLockedEffect(false);
        // With no record and no completion this paints the locked look, as IsRoomLocked answers
        // true before it reads the index left from an earlier room.
        SetupStatus();
        return;
    }
    _roomIndex = rooms.GetIndexById(roomId);
    // Indices start at 1: the room at index 5 looks to index 4. For the first room the result does
    // not matter to IsRoomLocked, which returns before reading it.
    _preRoomId = rooms.GetIdByIndex(_roomIndex - 1);
    if (host::Text* name = _txtRoomName.Get())
        name->SetText(LingoLocalizationManager::GetString(std::to_string(roomId), LocalizationCategory::ConfigRoomName));
    _isCompleted = PlayerDatabase::IsInstanceValid() && PlayerDatabase::Instance()->Room().IsCompletedRoom(roomId);
    if (UIRoomPreviewImage* preview = _imgRoomPreview.Get()) {
        preview->Setup(roomId);
        // An open room gets the same preview effect as a locked one; the name colour and the lock
        // sign tell them apart.
        if (_isCompleted)
            preview->RemoveAllEffect();
        else
            preview->ShowLockedEffect(false);
    }
    SetupStatus();
    if (UIButtonLogSelectContent* logger = _btnLogSelectContent.Get())
        logger->Setup(ContentType::RoomList, std::to_string(roomId));
}

// Repaints without a new Setup; the preview keeps the effect it had.
void UIMainMenuRoomItem::SetIsCompleted(bool completed) {
    _isCompleted = completed;
    SetupStatus();
}

bool UIMainMenuRoomItem::IsRoomLocked() const {
    const UIMainMenuRoomTypeItem* theme = _controller.Get();
    // A card without a theme is judged by the room order alone.
    if (!_roomRecord || (theme && theme->IsChapterLocked())) return true;
    if (_roomIndex == 1) return false;
    // No usable id for the previous room counts as locked, and so does missing player data below.
    if (_preRoomId <= 0) return true;
    if (!PlayerDatabase::IsInstanceValid() || !PlayerDatabase::Instance()->Room().IsCompletedRoom(_preRoomId))
        return true;
    host::Debug::Log(host::Format("Room {0} - {1} unlocked", _roomRecord->Id, _roomIndex));
    return false;
}

void UIMainMenuRoomItem::SetupStatus() {
    host::GameObject* lockSign = goLocked.Get();
    // Off first, so the early returns leave it off; the locked path at the end switches it back
    // on.
    if (lockSign) lockSign->SetActive(false);
    const UIMainMenuRoomTypeItem* theme = _controller.Get();
    host::Text* name = _txtRoomName.Get();
    if (_isCompleted) {
        if (name) name->SetColor(_titleCompletedColor);
        if (theme) {
            if (host::Image* title = _imgTitleBg.Get()) title->SetSprite(theme->MainColor().SprTitleBg);
            if (host::Image* outline = _imgBgOutline.Get()) outline->SetColor(theme->MainColor().ItemOutlineColor);
        }
        return;
    }
    // Open and locked rooms alike take the locked palette here; they part ways below.
    if (theme) {
        if (host::Image* title = _imgTitleBg.Get()) title->SetSprite(theme->LockedColor().SprTitleBg);
        if (host::Image* outline = _imgBgOutline.Get()) outline->SetColor(theme->LockedColor().ItemOutlineColor);
    }
    if (!IsRoomLocked()) {
        if (name) name->SetColor(_titleUnlockedColor);
        return;
    }
    if (name) name->SetColor(_titleLockedColor);
    if (lockSign) lockSign->SetActive(true);
}

void UIMainMenuRoomItem::OnClick() {
    if (!_roomRecord) return;  // its setup said why
    // Asked again at the tap, as progress may have changed since the card was painted.
    if (IsRoomLocked()) {
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString("txtCompletedPreviousTheme", LocalizationCategory::MessagePopup),
            tarn::ui::AlertType::Error);
        return;
    }
    if (UIMainMenuRoomTypeItem* theme = _controller.Get()) theme->SelectRoom(this);
}

}  // namespace velmo

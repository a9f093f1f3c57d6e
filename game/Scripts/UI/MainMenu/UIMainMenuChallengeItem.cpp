/*
 * Binds a card to one room and decides what a tap on it does. Setup looks up the room's record and
 * paints the card; OnRoomClick checks the room against today's list again, then takes either the
 * replay path or the paid one. Both paths are coroutines that may outlive the card, so they are
 * static, hold it through a Ref and check that Ref after each wait. They share startingRoom_,
 * which blocks further taps until a start fails.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuChallengeItem.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/MainMenu/RoomEntryRoad.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

void UIMainMenuChallengeItem::SetWidgets(const Widgets& w) {
    _imgRoomPreview = w.RoomPreview;
    _txtRoomName = w.RoomName;
    _imgTitleBg = w.TitleBg;
    _imgBgOutline = w.BgOutline;
    _btnLogSelectContent = w.LogSelectContent;
}

// The record decides whether the card is usable. With an unknown id roomId_ still changes, but
// _record is null, so IsCompleted returns false and OnRoomClick stops early; the picture and
// colours are left as they were.
void UIMainMenuChallengeItem::Setup(int roomId) {
    _record = ConfigManager::ConfigRoomChallenge().GetById(roomId);
    roomId_ = roomId;
    if (!_record) {
        // Showing, or starting, the room shown before would offer a room that is not today's.
        host::Debug::LogError("Room config null! " + std::to_string(roomId));
        if (host::Text* name = _txtRoomName.Get()) name->SetText("");
        return;
    }
    SetupPreviewImage();
    SetupName();
    SetupLogButtonEvent();
    SetupStatus(IsCompleted());
}

// Asked of the player's data on each call rather than stored, so a card set up before its room was
// finished still takes the replay path when tapped afterwards.
bool UIMainMenuChallengeItem::IsCompleted() const {
    return _record && PlayerDatabase::IsInstanceValid() &&
           PlayerDatabase::Instance()->Challenge().CheckRoomCompleted(roomId_);
}

void UIMainMenuChallengeItem::SetupPreviewImage() {
    UIRoomPreviewImage* preview = _imgRoomPreview.Get();
    if (!preview) return;
    preview->Setup(roomId_);
    if (IsCompleted())
        preview->RemoveAllEffect();
    else
        preview->ShowLockedEffect(false);
}

void UIMainMenuChallengeItem::SetupName() {
    if (host::Text* name = _txtRoomName.Get())
        name->SetText(LingoLocalizationManager::GetString(std::to_string(roomId_), LocalizationCategory::ConfigRoomName));
}

void UIMainMenuChallengeItem::SetupLogButtonEvent() {
    if (UIButtonLogSelectContent* logger = _btnLogSelectContent.Get())
        logger->Setup(ContentType::RoomList, std::to_string(roomId_));
}

// The colours follow the flag passed in, while the picture is redrawn by IsCompleted, so callers
// should pass a value that agrees with it.
void UIMainMenuChallengeItem::SetupStatus(bool completed) {
    const UIMainMenuColor& palette = completed ? MainColor : LockedColor;
    // A palette without a title sprite keeps the band's own shape.
    if (host::Image* title = _imgTitleBg.Get(); title && palette.SprTitleBg) title->SetSprite(palette.SprTitleBg);
    if (host::Image* outline = _imgBgOutline.Get()) outline->SetColor(palette.ItemOutlineColor);
    if (host::Text* name = _txtRoomName.Get()) name->SetColor(completed ? _titleCompletedColor : _titleUnlockedColor);
    if (completed) SetupPreviewImage();
}

void UIMainMenuChallengeItem::OnRoomClick() {
    if (startingRoom_) return;  // one room at a time
    if (!_record) {
        host::Debug::LogError("Challenge card without a room: the tap is ignored");
        return;
    }
    if (!PlayerDatabase::IsInstanceValid() || !RoomEntryRoad::CanChangeScene()) return;
    PlayerDatabase* data = PlayerDatabase::Instance();
    // This comes before the completion and cost lookups so that both are made only for a room in
    // today's list.
    if (!data->Challenge().GetRoomData(roomId_)) {
        // The day rolled over since the card was set up: this room is no longer offered.
        host::Debug::LogError(host::Format("Challenge room {0} is not in today's list: the tap is ignored", roomId_));
        return;
    }
    if (IsCompleted()) {
        OpenReplay();
        return;
    }
    const int cost = data->Challenge().GetEnergyCost(roomId_);
    PlayerEnergy& energy = data->Energy();
    if (!energy.IsEnoughEnergy(cost)) {
        // Only the shortfall is asked for: at a cost of 5 with 2 energy left, the amount is 3.
        UIShopDlg::Open({ItemType::Energy, cost - energy.Energy(), true, false, ItemType::None});
        return;
    }
    LoadChallengeRoom(host::Ref<UIMainMenuChallengeItem>(this), roomId_, cost);
}

void UIMainMenuChallengeItem::OpenReplay() {
    auto param = std::make_shared<UIRoomResultDlg::Param>();
    param->Mode = UIRoomResultDlg::ShowMode::ReadyToPlay;
    param->RoomId = roomId_;
    param->CompletedTime = PlayerDatabase::Instance()->Challenge().GetCompletedTime(roomId_);
    const host::Ref<UIMainMenuChallengeItem> self(this);
    // The id is copied when the popup opens, so confirming replays the room it showed even if the
    // card has since been set up for another one.
    const int roomId = roomId_;
    param->ActionConfirmPlay = [self, roomId] { ReplayRoom(self, roomId); };
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::RoomResult), param);
}

host::Task<> UIMainMenuChallengeItem::ReplayRoom(host::Ref<UIMainMenuChallengeItem> self, int roomId) {
    // The confirmation comes later than the tap, so the card may be gone or another start may be
    // under way by then; both are checked again here.
    if (!self || self->startingRoom_) co_return;
    self->startingRoom_ = true;
    const std::optional<std::string> map = co_await RoomEntryRoad::LoadRoomHeld(roomId);
    // If the card was destroyed during the load, the player has left this screen, so the scene is
    // not changed.
    if (!self) co_return;
    if (map) {
        RoomEntryRoad::Go(roomId, *map);
        co_return;  // the card goes with the scene
    }
    // No map was loaded, so the card accepts taps again. After a successful load the flag stays
    // set, which keeps a second tap from starting another room.
    self->startingRoom_ = false;
}

// The caller must pass a live card that is not already starting a room, as OnRoomClick does; the
// first line uses self unchecked. The id and cost are fixed at the tap, so a later Setup of the
// card cannot alter what is charged or opened.
host::Task<> UIMainMenuChallengeItem::LoadChallengeRoom(host::Ref<UIMainMenuChallengeItem> self, int roomId, int cost) {
    self->startingRoom_ = true;
    // The cast is unchecked, so the card must sit on an object whose transform is a RectTransform.
    const host::Ref<host::RectTransform> to(static_cast<host::RectTransform*>(self->transform()));
    // Takes the loaded map text and returns the step that opens the room. Both lambdas own their
    // values and do not touch the card, so they stay valid if it is destroyed in between.
    std::function<std::function<void()>(std::string)> makeGo = [roomId](std::string json) {
        return std::function<void()>([roomId, json = std::move(json)] {
            // Checked again because time has passed since the tap; if the scene cannot change now,
            // neither the move nor the level_start event happens.
            if (!RoomEntryRoad::CanChangeScene()) return;
            RoomEntryRoad::Go(roomId, json);
            QLX::AnalyticsManager::LogEvent("level_start", {QLX::AnalyticsManager::Param("level_mode", "challenge"),
                                                            QLX::AnalyticsManager::Param("level", roomId)});
        });
    };
    const bool went = co_await RoomEntryRoad::LoadPayThenGo(roomId, cost, self->_rectMoneyEnergy, to, makeGo);
    // Once it went, the card goes with the scene.
    if (!went && self) self->startingRoom_ = false;
}

}  // namespace velmo

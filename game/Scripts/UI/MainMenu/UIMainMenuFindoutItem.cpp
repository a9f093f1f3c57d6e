/*
 * Presents one find-out room and carries a tap through to its scene change. Setup looks up the
 * record and fills the card; OnRoomClick runs its checks in turn and hands over to one of two
 * coroutines, one for the tutorial and one that pays. Both share startingRoom_, raised when they
 * begin and lowered when the start falls through. SetWidgets, and SetMenuBars for bars built
 * later, must come before the tap that uses them.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutItem.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/MainMenu/RoomEntryRoad.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

void UIMainMenuFindoutItem::SetWidgets(const Widgets& w) {
    _imgRoomPreview = w.RoomPreview;
    _txtRoomName = w.RoomName;
    _rectMoneyEnergy = w.MoneyEnergy;
    _bottomMenuUI = w.BottomMenu;
    _txtButtonPlay = w.ButtonPlay;
    _txtButtonPlayFree = w.ButtonPlayFree;
    _btnPlay = w.Play;
}

void UIMainMenuFindoutItem::SetMenuBars(host::RectTransform* moneyEnergy, BottomMenuUI* bottomMenu) {
    _rectMoneyEnergy = moneyEnergy;
    _bottomMenuUI = bottomMenu;
}

// _record doubles as the permission to start: a failed lookup leaves it null, and OnRoomClick
// refuses a null one.
void UIMainMenuFindoutItem::Setup(int roomId) {
    _record = ConfigManager::ConfigFindout().GetById(roomId);
    roomId_ = roomId;
    if (!_record) {
        // Showing, or starting, the room shown before would offer a room that is not this level's.
        host::Debug::LogError("Room config null! " + std::to_string(roomId));
        if (host::Text* name = _txtRoomName.Get()) name->SetText("");
        return;
    }
    // Setup can run many times on one card, so the labels go back to the paid look first;
    // SetupButton only switches to the free one.
    if (host::Text* free = _txtButtonPlayFree.Get()) free->gameObject()->SetActive(false);
    if (host::Text* play = _txtButtonPlay.Get()) play->gameObject()->SetActive(true);
    SetupPreviewImage(roomId);
    SetupName(roomId);
    SetupButton();
}

void UIMainMenuFindoutItem::SetupName(int roomId) {
    if (host::Text* name = _txtRoomName.Get())
        name->SetText(LingoLocalizationManager::GetString(std::to_string(roomId), LocalizationCategory::ConfigRoomName));
}

void UIMainMenuFindoutItem::SetupButton() {
    host::Text* play = _txtButtonPlay.Get();
    if (!play || !PlayerDatabase::IsInstanceValid()) return;
    if (PlayerDatabase::Instance()->Tutorial().IsFindoutTutorialFinished()) return;
    play->gameObject()->SetActive(false);
    if (host::Text* free = _txtButtonPlayFree.Get()) free->gameObject()->SetActive(true);
}

void UIMainMenuFindoutItem::SetupPreviewImage(int roomId) {
    if (UIRoomPreviewImage* preview = _imgRoomPreview.Get()) {
        preview->Setup(roomId);
        preview->RemoveAllEffect();
    }
}

// No player data counts as not locked; OnRoomClick has already returned in that case before it
// asks.
bool UIMainMenuFindoutItem::IsLockedFindout() const {
    return PlayerDatabase::IsInstanceValid() && PlayerDatabase::Instance()->Findout().IsLockedFindout();
}

void UIMainMenuFindoutItem::OnRoomClick() {
    if (startingRoom_) return;  // one room at a time
    if (!_record) {
        host::Debug::LogError("Find-out card without a room: the tap is ignored");
        return;
    }
    if (!PlayerDatabase::IsInstanceValid() || !RoomEntryRoad::CanChangeScene()) return;
    if (IsLockedFindout()) {
        // The box is answered later, when the menu may be gone, so the callback keeps a Ref and
        // tests it before use.
        host::Ref<BottomMenuUI> bottom = _bottomMenuUI;
        tarn::ui::UIManager::ShowMessage(
            "", LingoLocalizationManager::GetString("txtUnlockFindout", LocalizationCategory::Findout),
            tarn::ui::UIMessageBox::MessageBoxType::OK, [bottom](tarn::ui::UIMessageBox::MessageBoxAction) {
                if (BottomMenuUI* menu = bottom.Get()) menu->Show("Room");
                return true;
            });
        return;
    }
    QLX::AnalyticsManager::LogEvent("start_findout");
    PlayerDatabase* data = PlayerDatabase::Instance();
    const host::Ref<UIMainMenuFindoutItem> self(this);
    // This branch comes before the cost check, so the tutorial room needs no energy.
    if (!data->Tutorial().IsFindoutTutorialFinished()) {
        if (NoticeManager::IsInstanceValid()) NoticeManager::Instance()->OnShowFindout();
        LoadFindoutRoomTutorial(self, roomId_);
        return;
    }
    const int cost = data->Findout().GetEnergyCost(roomId_);
    PlayerEnergy& energy = data->Energy();
    if (!energy.IsEnoughEnergy(cost)) {
        // The shop is told the shortfall: a cost of 5 with 3 energy left asks for 2.
        UIShopDlg::Open({ItemType::Energy, cost - energy.Energy(), true, false, ItemType::None});
        return;
    }
    LoadShadownRoom(self, roomId_, cost);
}

// Static, with the card passed as a Ref by value: the coroutine's own copy lasts through the wait
// and shows afterwards whether the card still exists.
host::Task<> UIMainMenuFindoutItem::LoadFindoutRoomTutorial(host::Ref<UIMainMenuFindoutItem> self, int roomId) {
    self->startingRoom_ = true;
    std::optional<std::string> map = co_await RoomEntryRoad::LoadRoomHeld(roomId);
    if (!self) co_return;
    // No map, or a scene change refused by now, frees the card for another tap. Past this point
    // the flag stays up, so taps remain ignored while the scene changes.
    if (!map || !RoomEntryRoad::CanChangeScene()) {
        self->startingRoom_ = false;
        co_return;
    }
    VelmoSceneManager::Instance()->ChangeScene(
        "scene_room", LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
        UISceneRoom::Param(TutorialBigStepType::FindoutRoom, roomId, std::move(*map), true));
}

host::Task<> UIMainMenuFindoutItem::LoadShadownRoom(host::Ref<UIMainMenuFindoutItem> self, int roomId, int cost) {
    self->startingRoom_ = true;
    host::Ref<host::RectTransform> to;
    if (host::Button* button = self->_btnPlay.Get())
        to = host::Ref<host::RectTransform>(static_cast<host::RectTransform*>(button->transform()));
    // Works in two steps: the outer function receives the loaded json, the inner one keeps it
    // until the moment to go. CanChangeScene is asked again there because time has passed since
    // the tap.
    std::function<std::function<void()>(std::string)> makeGo = [roomId](std::string json) {
        return std::function<void()>([roomId, json = std::move(json)] {
            if (!RoomEntryRoad::CanChangeScene()) return;
            VelmoSceneManager::Instance()->ChangeScene("scene_room",
                                                       LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                                                       UISceneRoom::Param(roomId, json, true));
        });
    };
    // The card's widgets are read before the wait; afterwards self must be tested again, as the
    // card may have been destroyed meanwhile.
    const bool went = co_await RoomEntryRoad::LoadPayThenGo(roomId, cost, self->_rectMoneyEnergy, to, makeGo);
    if (!went && self) self->startingRoom_ = false;
}

}  // namespace velmo

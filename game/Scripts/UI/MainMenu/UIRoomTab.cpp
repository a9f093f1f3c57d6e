/*
 * Fills the theme card list, picks the theme to open and carries a room tap through to the scene
 * change. Setup chooses that theme from a pending target or from the player's progress. The
 * expansion flag lives in the theme data rather than in the cards, which the list requests through
 * OnGetItemByIndex. SelectRoom sends a tap to OpenReplay or PlayRoom, and both roads end in
 * coroutines that hold the tab by Ref and test it after each wait. startingRoom_ goes up before a
 * load and comes down again only when the road fails.
 */
#include "game/Scripts/UI/MainMenu/UIRoomTab.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/QLXItem.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/MainMenu/RoomEntryRoad.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomTypeItem.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/text/Format.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

void UIRoomTab::SetWidgets(const Widgets& widgets) {
    _roomTypeScroll = widgets.RoomTypeScroll;
    _roomTypeItemTemplate = widgets.RoomTypeItemTemplate;
    _rectMoneyEnergy = widgets.MoneyEnergy;
}

void UIRoomTab::SetMoneyEnergy(host::RectTransform* energy) { _rectMoneyEnergy = energy; }

void UIRoomTab::SetSceneMenu(UISceneMenu* menu) { _uiSceneMenu = menu; }

void UIRoomTab::Show() {
    gameObject()->SetActive(true);
    VelmoSceneManager* scenes = VelmoSceneManager::IsInstanceValid() ? VelmoSceneManager::Instance() : nullptr;
    const auto* param = scenes ? std::any_cast<UISceneMenu::Param>(&scenes->Param()) : nullptr;
    // Despite its name, the parameter's value is used as a room id: Setup looks it up in the room
    // config and then searches for the theme that holds it. A parameter without a target writes 0
    // here, replacing a target set earlier through SetTargetRoomID.
    if (param) _targetRoomID = param->TargetRoomTypeId;
    Setup();
    if (param && param->TargetRoomTypeId != 0) {
        // A target serves one showing.
        UISceneMenu::Param cleared = *param;
        // The change is made on a copy because param points at the value held by the scene
        // manager, which SetParam replaces; param must not be read after that call.
        cleared.TargetRoomTypeId = 0;
        scenes->SetParam(std::move(cleared));
    }
}

void UIRoomTab::Hide() { gameObject()->SetActive(false); }

host::Task<> UIRoomTab::Setup() {
    host::LoopListView* scroll = _roomTypeScroll.Get();
    // The list view is initialised once. Later runs first close every theme and redraw the shown
    // cards, so that the theme chosen below ends up as the only expanded one.
    if (_needInit) {
        if ((!_lstRoomTypeData || _lstRoomTypeData->empty()) && _uiSceneMenu)
            _lstRoomTypeData = _uiSceneMenu->SharedRoomTypeData();
        if (scroll) {
            // The list keeps this callback, so it captures a Ref instead of a bare this and
            // answers with no item once the tab is gone.
            host::Ref<UIRoomTab> self(this);
            scroll->InitListView(RoomTypeCount(), [self](host::LoopListView& list, int index) -> host::LoopListItem* {
                return self ? self->OnGetItemByIndex(list, index) : nullptr;
            });
        }
        _needInit = false;
    } else {
        CollapseAllExpand();
        Refresh();
    }

    int index = -1;
    // A target counts only when the room config knows it; otherwise the player's progress decides.
    // If no theme in the list holds a known target, index stays -1, GetRoomTypeData returns null
    // and nothing is expanded or scrolled.
    if (_targetRoomID > 0 && ConfigManager::ConfigRoom().GetById(_targetRoomID)) {
        index = GetIndex(_targetRoomID);
        _targetRoomID = 0;
    } else if (PlayerDatabase::IsInstanceValid()) {
        // The result is used directly as a position in _lstRoomTypeData, so the list has to keep
        // the themes in the order this index counts them.
        index = PlayerDatabase::Instance()->Room().GetLowestUnlockedRoomThemeIndex();
    }
    if (RoomTypeData* data = GetRoomTypeData(index)) {
        data->IsExpand = true;
        if (scroll) {
            // A shown card grows at its next setup and is measured again; one out of view is measured
            // when the move builds it.
            scroll->RefreshAllShownItem();
            scroll->OnItemSizeChanged(index);
            scroll->MovePanelToItemIndex(index, 0);
        }
    }
    co_return;
}

void UIRoomTab::Refresh() {
    if (host::LoopListView* scroll = _roomTypeScroll.Get()) scroll->RefreshAllShownItem();
}

void UIRoomTab::CollapseAllExpand() {
    if (!_lstRoomTypeData) return;
    for (RoomTypeData& data : *_lstRoomTypeData) data.IsExpand = false;
}

// Builds the card for one list position. The card receives a pointer to an element of the theme
// vector, which becomes invalid if that vector grows or is replaced, so the list must stay as it
// is while cards use it.
host::LoopListItem* UIRoomTab::OnGetItemByIndex(host::LoopListView& list, int index) {
    RoomTypeData* data = GetRoomTypeData(index);
    if (!data) return nullptr;
    host::LoopListItem* item = list.NewListViewItem(_roomTypeItemTemplate);
    if (!item) return nullptr;
    auto* card = item->GetComponent<UIMainMenuRoomTypeItem>();
    if (!card) {
        host::Debug::LogError("Can't get Room Type Item !!!");
        return item;
    }
    card->SetRoomTab(this);
    card->Setup(data);
    return item;
}

// Flips one theme and leaves the others alone, so taps can leave several themes open at once. The
// order matters: the flag is changed first, the card then takes its size from it, and only then is
// the list told to measure the item again.
void UIRoomTab::OnItemExpandClick(UIMainMenuRoomTypeItem* card) {
    if (!card || !card->RoomTypeData()) return;
    RoomTypeData* data = card->RoomTypeData();
    data->IsExpand = !data->IsExpand;
    card->SetupSize();  // an opened card refreshes its rooms there
    if (host::LoopListView* scroll = _roomTypeScroll.Get())
        if (host::LoopListItem* item = card->GetComponent<host::LoopListItem>()) scroll->OnItemSizeChanged(item->itemIndex());
}

// Accepts any index, including the -1 that GetIndex returns, and gives null for a position outside
// the list or when no list is set.
UIRoomTab::RoomTypeData* UIRoomTab::GetRoomTypeData(int index) {
    if (!_lstRoomTypeData || index < 0 || index >= static_cast<int>(_lstRoomTypeData->size())) return nullptr;
    return &(*_lstRoomTypeData)[static_cast<std::size_t>(index)];
}

// Searches the themes in list order and skips null room entries. With rooms 1 and 2 in the first
// theme and room 3 in the second, room 3 gives 1 and room 9 gives -1.
int UIRoomTab::GetIndex(int roomId) const {
    if (!_lstRoomTypeData) return -1;
    for (std::size_t i = 0; i < _lstRoomTypeData->size(); ++i)
        for (const ConfigRoomRecord* room : (*_lstRoomTypeData)[i].LstRoomConfigs)
            if (room && room->Id == roomId) return static_cast<int>(i);
    return -1;
}

const UIMainMenuColor* UIRoomTab::GetMainColor(MainColorType type) const {
    return UIMainMenuColor::Find(_mainColors, type);
}

void UIRoomTab::SelectRoom(UIMainMenuRoomItem* card) {
    if (startingRoom_) return;  // one room at a time
    const ConfigRoomRecord* record = card ? card->RoomRecord() : nullptr;
    if (!record) {
        host::Debug::LogError("Room card without a room: the tap is ignored");
        return;
    }
    if (!PlayerDatabase::IsInstanceValid()) return;
    // The replay road opens a popup without raising startingRoom_, so the tab is not blocked if
    // the player closes the popup; ReplayRoom tests the flag itself after the confirmation.
    if (PlayerDatabase::Instance()->Room().IsCompletedRoom(record->Id)) {
        OpenReplay(record->Id);
        return;
    }
    PlayRoom(host::Ref<UIRoomTab>(this), host::Ref<UIMainMenuRoomItem>(card), record->Id);
}

// Relies on SelectRoom having checked that the player database exists.
void UIRoomTab::OpenReplay(int roomId) {
    auto param = std::make_shared<UIRoomResultDlg::Param>();
    param->Mode = UIRoomResultDlg::ShowMode::ReadyToPlay;
    param->RoomId = roomId;
    param->CompletedTime = PlayerDatabase::Instance()->Room().GetCompletedTime(roomId);
    // The confirm action may run long after this method returns, so it holds the tab by Ref and
    // does nothing if the tab has been destroyed.
    host::Ref<UIRoomTab> self(this);
    param->LoadFirst = [roomId] { return RoomEntryRoad::CanLoadRoom(roomId); };
    param->ActionConfirmPlay = [self, roomId] {
        if (self) ReplayRoom(self, roomId);
    };
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::RoomResult), param);
}

// Static, with the tab passed as a Ref, because the tab can be destroyed while the load is
// suspended; a member coroutine would resume on a dangling this. The flag is tested again here
// because another room may have started while the popup was open.
host::Task<> UIRoomTab::ReplayRoom(host::Ref<UIRoomTab> self, int roomId) {
    if (self->startingRoom_ || !RoomEntryRoad::CanChangeScene()) co_return;
    self->startingRoom_ = true;
    std::optional<std::string> map = co_await RoomEntryRoad::LoadRoomHeld(roomId);
    if (!self) co_return;
    if (map) {
        RoomEntryRoad::Go(roomId, std::move(*map));
        co_return;  // the tab goes with the scene
    }
    // Reached only when the load gave no map; lowering the flag lets the player tap a room again.
    self->startingRoom_ = false;
}

host::Task<> UIRoomTab::PlayRoom(host::Ref<UIRoomTab> self, host::Ref<UIMainMenuRoomItem> card, int roomId) {
    if (!RoomEntryRoad::CanChangeScene()) co_return;
    PlayerDatabase* data = PlayerDatabase::Instance();
    const int cost = data->Room().GetEnergyCost(roomId);
    PlayerEnergy& energy = data->Energy();
    // The shortfall is what the shop is asked for: with a cost of 10 and 4 energy left, it opens
    // for 6. This return comes before startingRoom_ is raised, so the tab stays usable afterwards.
    if (!energy.IsEnoughEnergy(cost)) {
        UIShopDlg::Open({ItemType::Energy, cost - energy.Energy(), true, false, ItemType::None});
        co_return;
    }
    self->startingRoom_ = true;
    std::optional<std::string> map = co_await RoomEntryRoad::LoadRoomHeld(roomId);
    if (!self) co_return;
    if (!map) {
        self->startingRoom_ = false;
        co_return;
    }
    const ConfigRoomRecord* record = ConfigManager::ConfigRoom().GetById(roomId);
    // Sits after the map check, so a load that fails records no level start. Theme 0 is logged if
    // the room has no config record.
    QLX::AnalyticsManager::LogLevelStart(record ? record->ThemeId : 0, roomId);
    std::string json = std::move(*map);
    // Stays empty if the card was destroyed during the load; the payment road is started all the
    // same.
    host::Ref<host::RectTransform> to;
    if (UIMainMenuRoomItem* target = card.Get())
        to = host::Ref<host::RectTransform>(static_cast<host::RectTransform*>(target->transform()));
    // Named: a temporary argument of a coroutine call is not safe with every compiler.
    std::function<void()> go = [roomId, json] { RoomEntryRoad::Go(roomId, json); };
    // The wait is evaluated before self on purpose: the tab may disappear while PayThenGo is
    // suspended, so it must be tested afterwards. On success the flag stays up, which keeps
    // further taps out until the scene changes.
    if (!co_await RoomEntryRoad::PayThenGo(roomId, cost, self->_rectMoneyEnergy, to, go) && self)
        self->startingRoom_ = false;
}

}  // namespace velmo

#pragma once
// UIRoomTab: the menu's Room tab: one theme card per room theme in a virtualised list, one of them
// expanded and scrolled to the top when the tab shows (the theme of a room the menu was asked to show, or
// the lowest theme not finished yet). A tap on an open room card starts the room:
//
//   completed before:  the "RoomResult" popup offers a free replay, which loads the room and goes;
//   otherwise:         load the room (atlas and map), then pay its energy, fly an energy icon from the
//                      money bar to the card, and change to "scene_room".
//
// Lacking energy opens the buy-more popup for the missing amount. Nothing is paid for a room that does not
// load, and no second room starts while one is on its way.

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "game/Scripts/Configs/Room/ConfigRoomThemeRecord.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuColor.h"
#include "game/Scripts/UI/Room/MapManagerRoomInside.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/ui/scroll/LoopListView.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace host {
class LoopListItem;
class RectTransform;
}  // namespace host

namespace velmo {

class UIMainMenuRoomItem;
class UIMainMenuRoomTypeItem;
class UISceneMenu;

class UIRoomTab : public host::Behaviour {
public:
    struct RoomTypeData {
        bool IsExpand = false;  // the theme's card shows its rooms
        const ConfigRoomThemeRecord* RoomThemeRecord = nullptr;
        std::vector<const ConfigRoomRecord*> LstRoomConfigs;  // ConfigRoom order; empty without rooms
        MapManagerRoomInside::ThemeMap jsonData;              // the theme map; empty when it did not read
        host::Ref<VelmoAtlas> atlas;                          // the theme's bundle; none when it did not load
    };
    using RoomTypeList = std::vector<RoomTypeData>;

    // Scene data.
    struct Widgets {
        host::LoopListView* RoomTypeScroll = nullptr;
        std::string RoomTypeItemTemplate;  // the theme card's template name
        host::RectTransform* MoneyEnergy = nullptr;  // where the energy fly starts
    };
    void SetWidgets(const Widgets& widgets);
    void SetMoneyEnergy(host::RectTransform* energy);
    void SetMainColors(std::vector<UIMainMenuColor> colors) { _mainColors = std::move(colors); }
    void SetSceneMenu(UISceneMenu* menu);
    // The themes; the menu scene's own list when none is set before the first Setup.
    void SetRoomTypeData(std::shared_ptr<RoomTypeList> list) { _lstRoomTypeData = std::move(list); }

    // Activates the tab, takes the menu parameter's room target (once), and sets the list up.
    void Show();
    void Hide();
    host::Task<> Setup();
    void Refresh();

    host::LoopListItem* OnGetItemByIndex(host::LoopListView& list, int index);
    void OnItemExpandClick(UIMainMenuRoomTypeItem* card);
    // An open room card's tap.
    void SelectRoom(UIMainMenuRoomItem* card);

    RoomTypeData* GetRoomTypeData(int index);
    // The first theme holding that room; -1 when none does.
    int GetIndex(int roomId) const;
    const UIMainMenuColor* GetMainColor(MainColorType type) const;

    int TargetRoomID() const { return _targetRoomID; }
    void SetTargetRoomID(int roomId) { _targetRoomID = roomId; }
    // A room is loading or its fly is on the way: further taps wait.
    bool IsStartingRoom() const { return startingRoom_; }
    host::LoopListView* Scroll() const { return _roomTypeScroll.Get(); }
    int RoomTypeCount() const { return _lstRoomTypeData ? static_cast<int>(_lstRoomTypeData->size()) : 0; }

private:
    static host::Task<> PlayRoom(host::Ref<UIRoomTab> self, host::Ref<UIMainMenuRoomItem> card, int roomId);
    static host::Task<> ReplayRoom(host::Ref<UIRoomTab> self, int roomId);
    void OpenReplay(int roomId);
    void CollapseAllExpand();

    host::Ref<host::LoopListView> _roomTypeScroll;
    std::string _roomTypeItemTemplate;
    host::Ref<host::RectTransform> _rectMoneyEnergy;
    std::shared_ptr<RoomTypeList> _lstRoomTypeData;
    std::vector<UIMainMenuColor> _mainColors;
    host::Ref<UISceneMenu> _uiSceneMenu;
    int _targetRoomID = 0;
    bool _needInit = true;
    bool startingRoom_ = false;
};

}  // namespace velmo

#pragma once
// UIThemeRoomScroll: the theme review's list of the theme's rooms in table order, with the progress
// "completed/all" above it. While a chosen room loads, the list takes no further taps.
//
//   scroll->Init(520010);   // "3/8" when 3 of 8 rooms are completed

#include <string>
#include <vector>

#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListView.h"

namespace velmo {

class UIThemeRoomScroll : public host::Behaviour {
public:
    // Template data: the list, the item template's name and the progress text.
    void SetWidgets(host::LoopListView* list, std::string itemTemplate, host::Text* process);

    // Leaves the list as it was, with a line, for a theme without rooms.
    void Init(int roomThemeId);
    host::LoopListItem* OnGetItemByIndex(host::LoopListView& list, int index);

    const std::vector<const ConfigRoomRecord*>& Rooms() const { return _lstRoomRecordsInTheme; }
    host::LoopListView* List() const;
    host::Text* Process() const;

    // A chosen room is loading.
    bool IsStartingRoom() const { return startingRoom_; }
    void SetStartingRoom(bool starting) { startingRoom_ = starting; }

private:
    host::Ref<host::LoopListView> _scrollRooms;
    std::string itemTemplate_;
    host::Ref<host::Text> _glyProcess;
    std::vector<const ConfigRoomRecord*> _lstRoomRecordsInTheme;
    bool startingRoom_ = false;
};

}  // namespace velmo

#pragma once
// UIThemePreviewItem: one room card of the theme preview popup: the room's picture and name, in the
// completed or the locked look. A tap opens the room's ready-to-play popup, or says which room type to
// unlock first.

#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "game/Scripts/UI/Room/UIRoomPreviewItem.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace velmo {

class UIThemePreviewRowItem;

class UIThemePreviewItem : public host::Behaviour {
public:
    // Template data.
    void SetRoomPreviewItem(UIRoomPreviewItem* card) { _roomPreviewItem = card; }
    void SetRow(UIThemePreviewRowItem* row) { _rowController = row; }

    // The room at that index of the popup's list; none hides the card.
    void Setup(int roomIndex);
    void OnItemClick();
    // Loads the room and changes to the room scene.
    host::Task<> PlayFillShadowGame();

    const ConfigRoomRecord* RoomRecord() const { return _roomRecord; }
    UIRoomPreviewItem* RoomPreviewItem() const { return _roomPreviewItem.Get(); }

private:
    host::Ref<UIThemePreviewRowItem> _rowController;
    host::Ref<UIRoomPreviewItem> _roomPreviewItem;
    const ConfigRoomRecord* _roomRecord = nullptr;
};

}  // namespace velmo

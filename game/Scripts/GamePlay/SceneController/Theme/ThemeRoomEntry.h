#pragma once
// ThemeRoomEntry: how the theme's lists (the theme scene's room list and the theme preview popup) open a
// room: the "RoomResult" popup in its ready-to-play mode, whose play loads the room before it takes any
// energy, then the room scene.
//
//   ThemeRoomEntry::OpenReadyToPlay(roomId, completed, [self, roomId] { if (self) self->Play(roomId); });
//   if (co_await ThemeRoomEntry::Play(roomId)) co_return;   // on the way to "scene_room"

#include <functional>

#include "host/core/Task.h"

namespace velmo {

struct ConfigRoomRecord;

class ThemeRoomEntry {
public:
    // The popup for the room: with its best time when completed; LoadFirst checks that the room's atlas
    // and map load, so a room that cannot open costs nothing. `play` runs when the player confirms.
    static void OpenReadyToPlay(int roomId, bool completed, std::function<void()> play);
    // The error alert "txtNeedUnlockRoomType" with the name of the room's type.
    static void ShowNeedUnlockRoomType(const ConfigRoomRecord& room);
    // Loads the room's atlas and map, logs "open_room_in_theme" and changes to "scene_room". False, after
    // a line naming the room, when there is no scene manager or the room does not load.
    static host::Task<bool> Play(int roomId);
};

}  // namespace velmo

#pragma once
// RoomEntryRoad: the steps every menu tab takes into a room: load the atlas named by the room id and its
// map text, then change to "scene_room" with the room's parameter. The tabs pay between the two, so a room
// that does not load costs nothing. A theme's visit goes the same way into "scene_theme".
//
//   std::optional<std::string> map = co_await RoomEntryRoad::LoadRoom(roomId);
//   if (map && Pay()) RoomEntryRoad::Go(roomId, *map);

#include <functional>
#include <optional>
#include <string>

#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/ui/RectTransform.h"

namespace velmo {

class RoomEntryRoad {
public:
    // The room's map text; none (with one error line) when the atlas does not load or holds no map.
    static host::Task<std::optional<std::string>> LoadRoom(int roomId);
    // LoadRoom with every touch held off by the input blocker until it answers.
    static host::Task<std::optional<std::string>> LoadRoomHeld(int roomId);
    // Whether LoadRoom finds the room's map.
    static host::Task<bool> CanLoadRoom(int roomId);
    // The paid energy flies from the money bar's counter to the tapped control, then `go` runs (at once
    // when there is no fly-in).
    static host::Task<> FlyEnergyThenGo(int cost, host::Ref<host::RectTransform> from, host::Ref<host::RectTransform> to,
                                        std::function<void()> go);
    // Takes the room's energy ("PlayRoom", saved; nothing for a free room), then flies it and runs `go`;
    // false, with one error line and nothing run, when the energy could not be taken.
    static host::Task<bool> PayThenGo(int roomId, int cost, host::Ref<host::RectTransform> from,
                                      host::Ref<host::RectTransform> to, std::function<void()> go);
    // The whole paid road: LoadRoomHeld, then PayThenGo with the `go` made for the room's map; false when
    // the room did not load or was not paid (nothing was taken then).
    static host::Task<bool> LoadPayThenGo(int roomId, int cost, host::Ref<host::RectTransform> from,
                                          host::Ref<host::RectTransform> to,
                                          std::function<std::function<void()>(std::string json)> makeGo);
    // The room scene with a random tip.
    static void Go(int roomId, std::string json);
    // Loads the theme's atlas and changes to "scene_theme" with its map; false (with one error line naming
    // the theme) when the atlas does not load.
    static host::Task<bool> VisitTheme(int themeId);
    // The scene manager is there to change scenes (an error line when not).
    static bool CanChangeScene();
};

}  // namespace velmo

#pragma once
// MapManager: turns a theme map (one deco JSON text holding every room of a room theme) into rooms and
// decorations on the theme scene's area manager. Rooms and decorations are built by the room loader's own
// construction (RoomManager), so a theme shows each room exactly as the room scene builds it; unlike a
// room, nothing here is a silhouette, every room is numbered by the room id its Info carries, and the
// theme's deco themes are loaded before the first decoration.
//
//   mapManager->EventCreateARoom.Subscribe(this, [](DecoRoot* room) { Collect(room); });
//   auto decos = co_await mapManager->Init(520010, mapText);
//   if (!decos) co_return;   // logged; a map that failed has already sent the player to the Theme tab
//
// Failures: an id below 1 logs "Id invalid: {0}" and builds nothing. A map that cannot be read or built (a
// level key such as "01", a decoration without Info, a deco-theme atlas that does not load while someone
// listens for atlases) shows "Invalid map Data {0}", goes to the menu's Theme tab and logs "Error: {0}".
// The scene may go while an atlas loads: every Ref is checked after each await.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/math/Vector3.h"

namespace velmo {

class MapManager : public host::Behaviour {
public:
    using Silhouettes = RoomManager::Silhouettes;

    // After each room is built, added and sorted.
    host::Event<DecoRoot*> EventCreateARoom;
    // With the atlas name, after a deco-theme atlas was loaded for the map.
    host::Event<const std::string&> EventLoadedNewDecoThemeAtlas;

    // ---- scene data ----
    // The room loader whose construction builds every room and decoration; its area manager is this one's.
    void SetRoomBuilder(RoomManager* builder) { builder_ = builder; }
    AreaManager* GetAreaManager() const;
    int MapId() const { return mapId_; }

    // ---- the map ----
    // The records of a theme map as the room loader reads them, with the Info of every room read too; none
    // with the reason in `error`.
    static std::optional<std::vector<RoomManager::MapRecord>> ReadMap(std::string_view json, std::string* error);
    // Clears the area manager and builds the map; one record per decoration that is not static, in map
    // order. None after a failure (already reported).
    host::Task<std::optional<Silhouettes>> Init(int mapId, std::string json);
    // Every listed deco theme loaded at once; false when one fails to load while atlases are listened for.
    host::Task<bool> LoadDecoTheme(std::vector<int> themeIds);
    // One deco theme's atlas, reported to the atlas listeners; none when it does not load.
    host::Task<host::Ref<VelmoAtlas>> LoadDecoTheme(int themeId);
    // One record: a room (it has a Size) is built and gives none; a decoration is built and placed, and a
    // decoration that is not static gives its record. A decoration without info throws.
    std::optional<QLXDecoShadow> ImportADeco(const DecoDataArray& data, const DecoInfo* info,
                                             const VelmoAtlas* themeAtlas);
    // A room of that index (its own info's Id), announced by EventCreateARoom.
    DecoRoot* CreateARoom(int index, host::Vector3 position, host::Vector3 size);
    QLXDeco* CreateDeco(int decoId, int colorId, const VelmoAtlas* atlas);
    void RemoveAllRooms();
    // The world point of an iso point, y negated, z 0.
    static host::Vector3 GetCenterMapPos(float x, float y, float z);

    // Once per scene: the alert "Invalid map Data {0}", the menu on its Theme tab, and "Error: {0}". A
    // second call only logs. The theme scene leaves the same way when it has no map to show.
    void LeaveToThemeTab(int mapId, const std::string& error);
    bool HasLeft() const { return left_; }

private:
    static host::Task<std::optional<Silhouettes>> Load(host::Ref<MapManager> self, std::string json);
    // The atlas of a decoration's row: registered, or loaded and reported. False when it failed to load
    // while reported.
    static host::Task<bool> AtlasOf(const DecoInfo* info, host::Ref<VelmoAtlas>* atlas,
                                    host::Ref<MapManager> self);

    host::Ref<RoomManager> builder_;
    int mapId_ = 0;
    bool left_ = false;
};

}  // namespace velmo

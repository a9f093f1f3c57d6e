#pragma once
// RoomManager: turns a room map text into the playable room. It builds the rooms and decorations on the
// scene's AreaManager, turns every decoration still to be placed by the player into a silhouette and
// answers those silhouettes, lowest tree level first, then in map order.
//
//   auto shadows = co_await roomManager->Setup(json, OxUtils::HexToColor(record->ShadowHexColor, 255));
//   if (!shadows) co_return false;   // the scene is already on its way back to the menu
//
// A map that cannot be read (not the decoration JSON form, a decoration without Info, a level key such as
// "01", a direction outside 0 to 3, a room without a size, coordinates out of all proportion) is logged
// with its level and record and leaves the scene by UISceneRoom::LeaveRoom. Decorations without a
// configuration row or theme atlas are skipped with one line per id.
//
// The scene may be left while a load is awaited: every Ref is checked after each await.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/math/Color.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoDataArray.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace velmo {

class UISceneRoom;

class RoomManager : public host::Behaviour {
public:
    // The atlas bundle of the silhouette sprites.
    static constexpr const char* kShadowAtlas = "99900";
    // The largest iso coordinate or size a map may hold; far beyond any room, and small enough that every
    // projection of it stays finite.
    static constexpr float kMaxCoordinate = 100000.0f;

    // One record of a read map: its level, its place in the level's array, and the info of a decoration.
    struct MapRecord {
        int Level = 0;
        int Index = 0;
        DecoDataArray Data;
        std::optional<DecoInfo> Info;  // none for a room and for an empty Info
    };
    using Silhouettes = std::vector<QLXDecoShadow>;

    // ---- scene data ----
    void SetAreaManager(AreaManager* manager) { areaManager_ = manager; }
    AreaManager* GetAreaManager() const { return areaManager_.Get(); }
    // Registered template names: the room (a DecoRoot) and the decoration (a QLXDeco) copied per record.
    void SetRoomTemplate(std::string name) { roomTemplate_ = std::move(name); }
    void SetDecoTemplate(std::string name) { decoTemplate_ = std::move(name); }
    // Where a map that cannot be read leaves the scene; without one the failure is only logged.
    void SetSceneRoom(UISceneRoom* scene);

    // ---- the map ----
    // The records of a map text in import order (levels ascending, then array order), each checked; none
    // with the reason, naming the level and record, in `error`.
    static std::optional<std::vector<MapRecord>> ReadMap(std::string_view json, std::string* error = nullptr);
    // Clears every room, then builds the map. None after a failure (already reported).
    host::Task<std::optional<Silhouettes>> Setup(std::string json, host::Color defaultColor);
    // One record: a room (it has a Size) gives none; a decoration is built, placed and, unless static or
    // already filled, shown as its silhouette, whose record is answered.
    std::optional<QLXDecoShadow> ImportADeco(const DecoDataArray& data, const DecoInfo* info,
                                             const VelmoAtlas* themeAtlas, const VelmoAtlas* shadowAtlas,
                                             const host::Color& defaultColor);
    // A decoration of the info built, given the record's position and direction, and placed on the area
    // manager; none without a row or atlas, or (after the line "Import deco fail ...", the deco removed)
    // where it finds no place. The theme map loader builds its decorations through it too.
    QLXDeco* PlaceDeco(const DecoDataArray& data, const DecoInfo& info, const VelmoAtlas* themeAtlas);
    // A room of that index at the iso position, its floors (Tile, Carpet, Indoor) the size of the room.
    DecoRoot* CreateARoom(int index, host::Vector3 position, host::Vector3 size);
    // A decoration of the ConfigDeco row, not placed yet; none without a row or an atlas.
    QLXDeco* CreateDeco(int decoId, int colorId, const VelmoAtlas* atlas);
    void RemoveAllRooms();
    // The world point of an iso size, y negated, z 0.
    static host::Vector3 GetCenterMapPos(host::Vector3 size);

    // ---- theme preloading ----
    // Loads the theme's atlas, then shows 0.5 + index / (2 x count) as the scene's loading progress. The
    // mode controllers start one per theme of the room and wait for all.
    static host::Task<> LoadATheme(int themeId, int index, int count);

private:
    void Fail(const std::string& error);

    host::Ref<AreaManager> areaManager_;
    host::Ref<UISceneRoom> sceneRoom_;
    std::string roomTemplate_;
    std::string decoTemplate_;
};

}  // namespace velmo

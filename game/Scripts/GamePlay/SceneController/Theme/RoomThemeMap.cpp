/*
 * Gathers the rooms of a theme as the map loader announces them, then, once the map is built,
 * takes the colour from uncompleted rooms and fits the camera. SetSceneData has to run before the
 * map is loaded, since a room announced earlier is not collected. Colouring works from the config
 * table, the player's progress and the area manager, while framing works from the collected rooms
 * and the screen size. Either step returns early, changing nothing, when its inputs are missing.
 */
#include "game/Scripts/GamePlay/SceneController/Theme/RoomThemeMap.h"

#include <algorithm>
#include <limits>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/SceneController/Theme/MapManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/core/Debug.h"
#include "host/render/Screen.h"
#include "host/text/Format.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

// The height whose world x marks the edge of the movement area.
constexpr float kEdgeHeight = 3.0f;

}  // namespace

void RoomThemeMap::SetSceneData(MapManager* mapManager, OxPanZoom* panZoom, ScreenBounding* screenBounding) {
    _mapManager = mapManager;
    _oxPanZoom = panZoom;
    _screenBounding = screenBounding;
    if (!mapManager) return;
    const host::Ref<RoomThemeMap> self(this);
    mapManager->EventCreateARoom.Subscribe(this, [self](DecoRoot* room) {
        if (self) self->OnCreateARoom(room);
    });
}

void RoomThemeMap::OnCreateARoom(DecoRoot* room) {
    if (!room) {
        host::Debug::LogError("Error! root is null");
        return;
    }
    _lstDecoRoot.emplace_back(room);
}

void RoomThemeMap::Init(int roomThemeId) {
    SetupRoomColor(roomThemeId);
    SetupView();
}

// An empty result has three causes: the theme has no rows, the player database is not there, or
// every listed room is completed. SetupRoomColor colours nothing in these cases.
std::vector<int> RoomThemeMap::GetAllRoomIncompleteInTheme(int roomThemeId) {
    std::vector<int> incomplete;
    const ConfigRoom::Rows* rows = ConfigManager::ConfigRoom().GetListByThemeId(roomThemeId);
    if (!rows || !PlayerDatabase::IsInstanceValid()) return incomplete;
    const PlayerRoom& progress = PlayerDatabase::Instance()->Room();
    for (const ConfigRoomRecord* row : *rows)
        if (row && !progress.IsCompletedRoom(row->Id)) incomplete.push_back(row->Id);
    return incomplete;
}

void RoomThemeMap::SetupRoomColor(int roomThemeId) {
    // Looked up separately because an empty incomplete list alone could not tell an unknown theme
    // from a finished one.
    if (!ConfigManager::ConfigRoom().GetListByThemeId(roomThemeId)) {
        host::Debug::LogError(host::Format("Room theme {0} has no rooms: every room keeps its colours", roomThemeId));
        return;
    }
    const std::vector<int> incomplete = GetAllRoomIncompleteInTheme(roomThemeId);
    if (incomplete.empty()) return;
    MapManager* map = _mapManager.Get();
    AreaManager* area = map ? map->GetAreaManager() : nullptr;
    if (!area) return;
    // The list is captured by reference, so the callback may only run during this call. A
    // decoration is judged by the id of its root room, not by its own.
    area->ForeachDecos([&incomplete](Deco* deco) {
        auto* qlx = dynamic_cast<QLXDeco*>(deco);
        DecoRoot* room = deco ? deco->Root() : nullptr;
        const auto info = room ? room->ParseInfo<DecoInfo>() : nullptr;
        if (!qlx || !info) return;
        if (std::find(incomplete.begin(), incomplete.end(), info->Id) != incomplete.end())
            qlx->SetColorlessEffect(true);
    });
}

void RoomThemeMap::SetupView() {
    OxPanZoom* panZoom = _oxPanZoom.Get();
    ScreenBounding* bounding = _screenBounding.Get();
    std::vector<const DecoRoot*> rooms;
    for (const host::Ref<DecoRoot>& room : _lstDecoRoot)
        if (room) rooms.push_back(room.Get());
    if (rooms.empty() || !panZoom || !bounding) {
        host::Debug::LogError("RoomThemeMap.SetupView: no room to frame; the camera stays as it is");
        return;
    }
    if (host::Screen::width() <= 0 || host::Screen::height() <= 0) {
        host::Debug::LogError("RoomThemeMap.SetupView: the screen has no size");
        return;
    }

    // lowest() is the most negative float; min() would be a tiny positive number and would win
    // over rooms at negative coordinates.
    float a = std::numeric_limits<float>::lowest();
    float b = std::numeric_limits<float>::lowest();
    const DecoRoot* lowest = nullptr;
    float lowestWorldY = std::numeric_limits<float>::max();
    for (const DecoRoot* room : rooms) {
        a = std::max(a, room->LeftBottomIsoPosition().y);
        b = std::max(b, room->RightBottomIsoPosition().x);
        const float worldY = IsoWorld::IsoToWorld(room->Position()).y;
        if (worldY < lowestWorldY) {  // strictly lower: the first of equals stays
            lowestWorldY = worldY;
            lowest = room;
        }
    }
    // The frame runs from the room with the lowest world y to the largest x and y edges found.
    // With p at (2, 1), b = 12 and a = 7, w is 10, d is 6, m is 1 and s is 10 * k. The check for
    // an empty rooms list above is what allows lowest to be dereferenced.
    const host::Vector3 p = lowest->Position();
    const float w = b - p.x;
    const float d = a - p.y;
    const float m = tarn::utils::OxUtils::IsEqualFloat(w, d, 0.01f) ? 3.0f : 1.0f;
    const float k = 2.0f * IsoWorld::TileSize;
    const float s = std::max(w, d) * k;

    const host::Vector2 centre = IsoWorld::IsoToWorld({p.x + w / 2, p.y + d / 2, p.z});
    bounding->SetCenter(centre);
    // World x of the point s / 2 along both axes at kEdgeHeight; the width below adds its distance
    // from the centre to s, with the margin m counted twice.
    const float gx = IsoWorld::IsoToWorld({p.x + s / 2, p.y + s / 2, kEdgeHeight}).x;
    const float ratio = static_cast<float>(host::Screen::height()) / static_cast<float>(host::Screen::width());
    const float width = (m + s) + (m + (gx - centre.x));
    const float height = m + s * ratio;
    bounding->roomSize = {width, height};
    bounding->CalcMinMax();
    panZoom->SetZoomMax(panZoom->GetZoomFromBoudSize({width, height}));

    // The resting zoom uses the mean of the two sides, where the zoom limit starts from the longer
    // one: for sides 10 and 6, e is 8 and the width asked for is 1 + 8 * k. The height scales the
    // span, not the margin, by the screen's ratio.
    const float e = (w + d) / 2;
    fitCameraSize_ = panZoom->GetZoomFromBoudSize({m + e * k, m + e * k * ratio});
    panZoom->SetZoom(fitCameraSize_);
    panZoom->FlyTo({centre.x, centre.y, 0}, false, 0.5f, 0);
}

}  // namespace velmo

/*
 * Fits the camera and its movement area to the map's rooms. Init measures the rectangle around all
 * rooms in iso units, then derives the area's centre and size, the zoom limit and the opening view
 * from it. Rotate reuses that stored rectangle to move the centre when the room is turned, so
 * SetSceneData has to come first, then Init, then Rotate.
 */
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"

#include <algorithm>
#include <limits>

#include "host/core/Debug.h"
#include "host/render/Screen.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"

namespace velmo {

namespace {

// The room side to world units, of the room's longer side and of its half perimeter.
constexpr float kWorldPerIso = 0.32f;
// The height whose world x marks the edge of the movement area.
constexpr float kEdgeHeight = 3.0f;

}  // namespace

void FillShadowGameScreenBound::SetSceneData(AreaManager* areaManager, OxPanZoom* oxPanZoom,
                                      ScreenBounding* screenBounding) {
    areaManager_ = areaManager;
    oxPanZoom_ = oxPanZoom;
    screenBounding_ = screenBounding;
}

// Every check comes before the first write, so a false return leaves the camera, the movement area
// and the stored rectangle as they were.
bool FillShadowGameScreenBound::Init() {
    AreaManager* areas = areaManager_.Get();
    OxPanZoom* panZoom = oxPanZoom_.Get();
    ScreenBounding* bounding = screenBounding_.Get();
    if (!areas || !panZoom || !bounding) {
        host::Debug::LogError("FillShadowGameScreenBound.Init: no area manager, camera or movement area");
        return false;
    }
    const std::vector<DecoRoot*> rooms = areas->ListRooms();
    if (rooms.empty()) {
        host::Debug::LogError("FillShadowGameScreenBound.Init: the map has no room");
        return false;
    }
    if (host::Screen::width() <= 0 || host::Screen::height() <= 0) {
        host::Debug::LogError("FillShadowGameScreenBound.Init: the screen has no size");
        return false;
    }

    // The extremes start reversed so that the first room replaces all four. Rooms at (0, 0) sized
    // 10 by 8 and at (10, 0) sized 6 by 8 give position (0, 0) and size 16 by 8.
    float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
    for (const DecoRoot* room : rooms) {
        const host::Vector3 p = room->Position();
        const host::Vector3 s = room->Size();
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x + s.x);
        maxY = std::max(maxY, p.y + s.y);
    }
    position_ = {minX, minY};
    size_ = {maxX - minX, maxY - minY};

    // For a 16 by 8 rectangle s is 16 * 0.32 = 5.12, and the edge point lies 2.56 from the corner
    // on both axes.
    const float s = std::max(size_.x, size_.y) * kWorldPerIso;
    const float edgeX = IsoWorld::IsoToWorld({position_.x + s * 0.5f, position_.y + s * 0.5f, kEdgeHeight}).x;
    worldCenterPos_ = IsoWorld::IsoToWorld({position_.x + size_.x * 0.5f, position_.y + size_.y * 0.5f, 0});
    bounding->SetCenter(worldCenterPos_);

    const float ratio = static_cast<float>(host::Screen::height()) / static_cast<float>(host::Screen::width());
    bounding->roomSize = {s + (edgeX - worldCenterPos_.x), ratio * s};
    bounding->CalcMinMax();
    panZoom->SetZoomMax(panZoom->GetZoomFromBoudSize(bounding->roomSize));

    // The mean of the two sides never exceeds the longer one, so this view is no wider than s. For
    // 16 by 8, h is 12 and the width 3.84.
    const float h = (size_.x + size_.y) * 0.5f;
    fitCameraSize_ = panZoom->GetZoomFromBoudSize({h * kWorldPerIso, ratio * h * kWorldPerIso});
    panZoom->SetZoom(fitCameraSize_);
    panZoom->FlyTo({worldCenterPos_.x, worldCenterPos_.y, 0}, false, 0, 0);
    return true;
}

void FillShadowGameScreenBound::Rotate() {
    AreaManager* areas = areaManager_.Get();
    if (!areas) {
        host::Debug::LogError("FillShadowGameScreenBound.Rotate: no area manager");
        return;
    }
    // A direction other than 0 swaps the half sides: 8 and 4 become 4 and 8. size_ itself stays
    // unswapped, so repeated calls do not add up; zoom and roomSize are left alone.
    const bool turned = areas->WorldDirect() != 0;
    const float halfX = (turned ? size_.y : size_.x) * 0.5f;
    const float halfY = (turned ? size_.x : size_.y) * 0.5f;
    worldCenterPos_ = IsoWorld::IsoToWorld({position_.x + halfX, position_.y + halfY, 0});
    if (ScreenBounding* bounding = screenBounding_.Get()) {
        bounding->SetCenter(worldCenterPos_);
        bounding->CalcMinMax();
    }
}

}  // namespace velmo

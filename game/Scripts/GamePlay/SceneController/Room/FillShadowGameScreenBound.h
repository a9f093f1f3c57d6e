#pragma once
// FillShadowGameScreenBound: frames the room being played. Init measures the iso box around every room of
// the map, sets the camera's movement area and largest zoom-out, computes the zoom at which the room fits
// (FitCameraSize, the reference zoom of the lose sequence, the rotate button and the fireworks), applies it
// and puts the camera on the room's centre at once. Rotate re-centres the area after the view turned.
//
//   bound->Init();                               // once the room map is built
//   areaManager->SetWorldDirect(1); bound->Rotate();
//
// A map without rooms, or a screen without a size, leaves camera, area and fit as they were, with a log line.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Fingers/ScreenBounding.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"

namespace velmo {

class FillShadowGameScreenBound : public host::Behaviour {
public:
    // Scene data.
    void SetSceneData(AreaManager* areaManager, OxPanZoom* oxPanZoom, ScreenBounding* screenBounding);

    // False, changing nothing, when there is no room, screen size, area manager, camera or area.
    bool Init();
    // Re-centres the area for the current world direction; size, zooms and camera stay.
    void Rotate();

    float FitCameraSize() const { return fitCameraSize_; }
    void SetFitCameraSize(float value) { fitCameraSize_ = value; }
    host::Vector2 WorldCenterPosition() const { return worldCenterPos_; }
    // The iso box of the last Init: lower corner and size.
    host::Vector2 IsoPosition() const { return position_; }
    host::Vector2 IsoSize() const { return size_; }

private:
    host::Ref<AreaManager> areaManager_;
    host::Ref<OxPanZoom> oxPanZoom_;
    host::Ref<ScreenBounding> screenBounding_;
    float fitCameraSize_ = 0;
    host::Vector2 position_;
    host::Vector2 size_;
    host::Vector2 worldCenterPos_;
};

}  // namespace velmo

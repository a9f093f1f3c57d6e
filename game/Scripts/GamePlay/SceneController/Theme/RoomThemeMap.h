#pragma once
// RoomThemeMap: the theme scene's map view. It collects every room the loader builds, draws the rooms the
// player has not completed without colour, and frames the camera so the whole theme fits the screen, with
// pan and zoom held inside that frame.
//
//   themeMap->SetSceneData(mapManager, panZoom, screenBounding);   // collects rooms from now on
//   ...once the map is built:  themeMap->Init(520010);
//
// A map without rooms keeps the camera as it was, and a theme without rooms colours nothing; each says
// so in one line.

#include <vector>

#include "game/Scripts/GamePlay/SceneController/Theme/MapManager.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Fingers/ScreenBounding.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"

namespace velmo {


class RoomThemeMap : public host::Behaviour {
public:
    // Scene data; subscribes to the loader's rooms.
    void SetSceneData(MapManager* mapManager, OxPanZoom* panZoom, ScreenBounding* screenBounding);

    // SetupRoomColor, then SetupView.
    void Init(int roomThemeId);
    // Every decoration of a room not completed yet gets the colourless look.
    void SetupRoomColor(int roomThemeId);
    // The camera's rectangle, zoom-out limit and zoom around every room, and the camera on the centre.
    void SetupView();
    // The theme's rooms, in table order, that the player has not completed.
    static std::vector<int> GetAllRoomIncompleteInTheme(int roomThemeId);

    void OnCreateARoom(DecoRoot* room);

    // The zoom that frames the whole theme; 0 before SetupView.
    float FitCameraSize() const { return fitCameraSize_; }
    const std::vector<host::Ref<DecoRoot>>& Rooms() const { return _lstDecoRoot; }

private:
    host::Ref<MapManager> _mapManager;
    host::Ref<OxPanZoom> _oxPanZoom;
    host::Ref<ScreenBounding> _screenBounding;
    std::vector<host::Ref<DecoRoot>> _lstDecoRoot;
    float fitCameraSize_ = 0;
};

}  // namespace velmo

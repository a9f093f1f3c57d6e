#pragma once
// UISceneTheme: the theme scene's controller. When the scene opens it reads its parameter, starts loading
// the theme map and shows the review view at once; the load builds every room of the theme on one map,
// colours and frames it, and then lets the loading overlay go. Each deco-theme atlas the map loads moves
// the overlay a quarter of the remaining way (0.5, 0.625, 0.71875, ...), and 1 once the map is set up.
//
//   VelmoSceneManager::Instance()->ChangeScene("scene_theme", tip, UISceneTheme::Param{520010, mapJson});
//
// A scene that opens without its parameter or map, or whose map yields nothing, shows "Invalid map Data"
// and goes to the menu's Theme tab, so the overlay never stays up.

#include <string>

#include "game/Scripts/GamePlay/SceneController/Theme/MapManager.h"
#include "game/Scripts/GamePlay/SceneController/Theme/RoomThemeMap.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/render/Camera.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {


class UISceneTheme : public tarn::ManualSingletonActor<UISceneTheme> {
public:
    struct Param {
        int RoomThemeId = 0;
        std::string MapThemeJson;  // the theme map: the text named by the theme id in the theme's bundle
    };

    // Scene data.
    void SetSceneData(host::Camera* camera, MapManager* mapManager, RoomThemeMap* roomThemeMap);
    host::Camera* SceneCamera() const { return _sceneCamera.Get(); }

    // Starts the map load and returns at once.
    void LoadMap();
    void OnLoadedNewDecoThemeAtlas(const std::string& atlasName);

    int RoomThemeId() const { return roomThemeId_; }
    float CurLoadingProcess() const { return curLoadingProcess; }
    // The map load has set the map up.
    bool IsMapReady() const { return mapReady_; }

protected:
    void Start() override;

private:
    static host::Task<> Load(host::Ref<UISceneTheme> self);
    // The alert and the menu's Theme tab, with the reason logged.
    void Leave(const std::string& error);

    host::Ref<host::Camera> _sceneCamera;
    host::Ref<MapManager> _mapManager;
    host::Ref<RoomThemeMap> _roomThemeMap;
    std::string _mapThemeJson;
    float curLoadingProcess = 0.5f;
    int roomThemeId_ = 0;
    bool mapReady_ = false;
};

}  // namespace velmo

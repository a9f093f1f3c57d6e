#pragma once
// FindoutModeController: the set-up of a find-out room (a ConfigFindout row) when the room scene opens
// with FindoutActive. It preloads the room's themes, sets the background, builds the map in the row's
// silhouette colour, fits the camera, starts the find-out mode with the in-room view, starts the row's
// shown clock and finishes the scene load.
//
//   VelmoSceneManager::Instance()->ChangeScene("scene_room", tip, UISceneRoom::Param(100000, mapJson, true));
//
// Every stop writes its error line and answers false from Init, so the scene leaves by its way out.

#include <string>
#include <vector>

#include "game/Scripts/Configs/Findout/ConfigFindoutRecord.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFindoutModeSetup.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace velmo {

class BackgroundController;
class FillShadowGameMode;
class FillShadowGameScreenBound;
class FillShadowGameTimer;
class RoomManager;
class UISceneRoom;

class FindoutModeController : public IFindoutModeSetup {
public:
    // The scene's objects the set-up drives; any may be absent.
    struct Scene {
        host::Ref<BackgroundController> background;
        host::Ref<RoomManager> roomManager;
        host::Ref<FillShadowGameTimer> timerController;
        host::Ref<FillShadowGameScreenBound> boundController;
        host::Ref<FillShadowGameMode> gameMode;
        host::Ref<UISceneRoom> sceneRoom;  // its pause overlay holds the clock at the start
    };
    void SetScene(Scene scene) { scene_ = std::move(scene); }
    const Scene& scene() const { return scene_; }

    // Sets up the find-out room of the id from its map text; true once the scene load is finished.
    host::Task<bool> Init(int roomId, std::string json) override;

    // The in-room view (no tray entries of its own, counting to the items wanted: the row's ItemNeeded, or
    // fewer when the draw found fewer) and the find-out mode; false when the wanted items cannot be chosen
    // (already logged).
    bool SetupGameFindout(const ConfigFindoutRecord& record, const std::vector<QLXDecoShadow>& shadows);
    // The row's time on a shown clock, then started.
    void SetupTimer(int roomId);
    // Theme preloading, shared with the other set-ups.
    static host::Task<> LoadATheme(int themeId, int index, int count);

private:
    static host::Task<bool> Run(host::Ref<FindoutModeController> self, int roomId, std::string json);

    Scene scene_;
};

}  // namespace velmo

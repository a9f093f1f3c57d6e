#pragma once
// RoomModeController: the set-up of a main room (a ConfigRoom row) or a room challenge (a
// ConfigRoomChallenge row) when the room scene opens. It finds the record, sets the background, preloads
// the theme atlases, builds the map, fits the camera, chooses the mode, shows the in-room view with the
// tray and starts the clock, then finishes the scene load.
//
//   VelmoSceneManager::Instance()->ChangeScene("scene_room", tip, UISceneRoom::Param(100000, mapJson));
//
// A room that cannot be played answers false from Init, and the scene leaves by its way out.

#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Configs/Room/ConfigRoomChallengeRecord.h"
#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/IRoomModeSetup.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace velmo {

class BackgroundController;
class FillShadowGame;
class FillShadowGameMode;
class FillShadowGameScreenBound;
class FillShadowGameTimer;
class RoomManager;
class UISceneRoom;

class RoomModeController : public IRoomModeSetup {
public:
    // The scene's objects the set-up drives; any may be absent.
    struct Scene {
        host::Ref<FillShadowGame> fillShadowGame;
        host::Ref<FillShadowGameMode> gameMode;
        host::Ref<FillShadowGameScreenBound> boundController;
        host::Ref<RoomManager> roomManager;
        host::Ref<FillShadowGameTimer> timerController;
        host::Ref<BackgroundController> background;
        host::Ref<UISceneRoom> sceneRoom;  // the way out of a room that cannot be played
    };
    void SetScene(Scene scene) { scene_ = std::move(scene); }
    const Scene& scene() const { return scene_; }

    // Sets up the room of the id from its map text. Answers true once the scene load is finished.
    host::Task<bool> Init(int roomId, std::string json) override;

    // The record of a room id: its ConfigRoom row, else one built from its ConfigRoomChallenge row and
    // today's challenge data; none for an id of neither table. A copy: the set-up may change its mode.
    static std::optional<ConfigRoomRecord> FindRoomRecord(int roomId);
    // A room record from a challenge row and the day's mode and amounts (Normal when mode is "Normal").
    static ConfigRoomRecord ToRoomRecord(const ConfigRoomChallengeRecord& challenge, const std::string& mode,
                                         int amountDeco, int amountShadow);

    // Chooses the mode and shows the in-room view with the tray; false when the room cannot be played
    // in it (already logged).
    bool SetupGameMode(ConfigRoomRecord& record, std::vector<QLXDecoShadow>& shadows);
    // A main room: a hidden one-day clock; a challenge: its own time, shown. Then starts the clock.
    void SetupTimer(int roomId);
    // Theme preloading, shared with the other set-ups.
    static host::Task<> LoadATheme(int themeId, int index, int count);
    // The room's build from its record and map, shared with the tutorial's rooms: the background, every
    // theme atlas started in order and awaited together, the map built in the record's silhouette colour,
    // the camera fitted. None when the scene has no map loader or the map cannot be built (the loader has
    // said why).
    static host::Task<std::optional<std::vector<QLXDecoShadow>>> BuildRoom(Scene scene, ConfigRoomRecord record,
                                                                           std::string json);

private:
    static host::Task<bool> Run(host::Ref<RoomModeController> self, int roomId, std::string json);

    Scene scene_;
};

}  // namespace velmo

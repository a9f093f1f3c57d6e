#pragma once
// UISceneRoom: the entry object of the room scene ("scene_room"). When the scene opens it takes its
// Param from the scene manager and hands the room to exactly one set-up: the tutorial linker for a big
// step, the wonder set-up for a room id of 0 or less, the find-out set-up for a find-out room, the room
// set-up otherwise. It then pauses the room behind its overlay until the player taps it.
//
//   VelmoSceneManager::Instance()->ChangeScene("scene_room", tip, UISceneRoom::Param(roomId, json));
//
// A room that cannot be played leaves by LeaveRoom: an error line, the alert, and back to the menu.

#include <optional>
#include <string>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFindoutModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/IRoomModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/ITutLinkerSceneRoom.h"
#include "game/Scripts/GamePlay/SceneController/Room/IWonderModeSetup.h"
#include "game/Scripts/Tutorial/TutorialBigStepType.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace velmo {

struct ConfigWonderRecord;

class UISceneRoom : public host::Behaviour {
public:
    // The room scene's parameter. Each constructor sets only the fields it names.
    struct Param {
        int RoomId = 0;            // a ConfigRoom, ConfigRoomChallenge or ConfigFindout id; 0 for wonders
        std::string Json;          // the room map text; empty for none
        TutorialBigStepType TutBigStepType = TutorialBigStepType::None;
        int WonderId = 0;          // the ConfigWonder id of a wonder room
        bool FindoutActive = false;

        Param() = default;
        Param(int roomId, std::string json);
        explicit Param(TutorialBigStepType bigStep);
        explicit Param(const ConfigWonderRecord& wonder);
        Param(int roomId, std::string json, bool findoutActive);
        Param(TutorialBigStepType bigStep, int roomId, std::string json, bool findoutActive);
    };

    // The alert of a room that cannot be played, where no other text is named.
    static constexpr const char* kInvalidRoomData = "Invalid Room Data";

    // ---- scene data ----
    void SetRoomController(IRoomModeSetup* setup) { roomController_ = setup; }
    void SetWonderController(IWonderModeSetup* setup) { wonderController_ = setup; }
    void SetFindoutController(IFindoutModeSetup* setup) { findoutController_ = setup; }
    void SetTutorialLinker(ITutLinkerSceneRoom* linker) { tutLinker_ = linker; }
    void SetPauseOverlay(host::GameObject* overlay) { pauseOverlay_ = overlay; }
    void SetTimer(FillShadowGameTimer* timer) { timer_ = timer; }
    host::GameObject* PauseOverlay() const { return pauseOverlay_.Get(); }

    // ---- what the puzzle and the views read (0 and false before the scene opened) ----
    // The tutorial linker's room while a big step plays, else the parameter's.
    int RoomId() const;
    int WonderId() const;
    bool isFindout() const;
    IWonderModeSetup* WonderController() const { return wonderController_.Get(); }
    // The parameter the scene opened with; none before, or when it had none.
    const std::optional<Param>& param() const { return param_; }

    // ---- pausing ----
    // Shows the overlay and pauses the clock: in a wonder room its wonder pause; in any other room its
    // countdown, when it has a total time.
    void PauseGame();
    // Hides the overlay, then resumes the clock by the same rule.
    void ResumeGame();
    // The overlay's button: resumes the clock, then hides the overlay.
    void OnClickResumeGame();
    void PauseGameAtStart() { PauseGame(); }

    // ---- the way out ----
    // Logs the error, shows the alert (type Normal) and changes to the menu with a random tip and no
    // parameter. Acts once per scene; later calls do nothing.
    void LeaveRoom(const std::string& error, const std::string& alert = kInvalidRoomData);
    bool HasLeft() const { return left_; }

protected:
    void Start() override;

private:
    void Open();
    // Leaves when the set-up's task ends without having finished the load.
    static host::Task<> WatchSetup(host::Ref<UISceneRoom> self, host::Task<bool> setup, std::string name);
    void PauseClock(bool pause);

    host::Ref<IRoomModeSetup> roomController_;
    host::Ref<IWonderModeSetup> wonderController_;
    host::Ref<IFindoutModeSetup> findoutController_;
    host::Ref<ITutLinkerSceneRoom> tutLinker_;
    host::Ref<host::GameObject> pauseOverlay_;
    host::Ref<FillShadowGameTimer> timer_;
    std::optional<Param> param_;
    bool opened_ = false;
    bool left_ = false;
};

}  // namespace velmo

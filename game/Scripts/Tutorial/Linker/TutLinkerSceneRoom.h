#pragma once
// TutLinkerSceneRoom: plays a tutorial room in the room scene in place of the scene's own choice of set-up.
// Until the tutorial's own steps exist it plays the big step's room (101000 for FirstRoom, 101001 for
// SecondRoom) through the ordinary room set-up, whose hidden one-day clock never runs out while the player
// learns, and lets the back key work again (there is no step to protect). Any other step, a room whose map does not load, or a set-up that stops answers false,
// so the room scene takes its way out to the menu.

#include "game/Scripts/GamePlay/SceneController/Room/IRoomModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/ITutLinkerSceneRoom.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace velmo {

class TutLinkerSceneRoom : public ITutLinkerSceneRoom {
public:
    host::Task<bool> Init(TutorialBigStepType bigStep) override;
    int RoomId() const override { return roomId_; }

    // Scene data.
    void SetRoomSetup(IRoomModeSetup* setup) { roomSetup_ = setup; }

private:
    static host::Task<bool> NoRoom(TutorialBigStepType bigStep);
    static host::Task<bool> PlayRoom(host::Ref<TutLinkerSceneRoom> self);

    host::Ref<IRoomModeSetup> roomSetup_;
    int roomId_ = 0;
};

}  // namespace velmo

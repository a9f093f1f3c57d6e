#pragma once
// TutBigStepWatcher: records a tutorial room's big step when the room's completion is recorded: room
// 101000 finishes FirstRoom, room 101001 SecondRoom. It stands in for the tutorial's own last steps, so
// that the tutorial moves on however the room was played. Kept with the player data hub.
//
//   process->AddComponent<TutBigStepWatcher>()->Watch(*PlayerDatabase::Instance());

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"

namespace velmo {

class PlayerDatabase;

class TutBigStepWatcher : public host::Behaviour {
public:
    // Follows the hub's room completions; a second call for the same hub changes nothing.
    void Watch(PlayerDatabase& hub);
    void OnCompleteRoom(int roomId);

protected:
    void OnDestroy() override;

private:
    host::Ref<PlayerDatabase> hub_;
    host::SubscriptionId subscription_ = 0;
};

}  // namespace velmo

#pragma once
// TutBigStepWatcher: records SecondRoom when room 101001's completion is recorded. It stands in for the
// second room's own last steps, so that the tutorial moves on however that room was played. (FirstRoom
// is recorded by its reward step when the claim pays.) Kept with the player data hub.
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

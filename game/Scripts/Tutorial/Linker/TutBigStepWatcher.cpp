/*
 * Listens for completed rooms on one PlayerDatabase at a time and finishes the SecondRoom stage
 * when that room's id arrives.
 */
#include "game/Scripts/Tutorial/Linker/TutBigStepWatcher.h"

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"

namespace velmo {

void TutBigStepWatcher::Watch(PlayerDatabase& hub) {
    // Watching the same hub again must not add a second subscription; a different hub replaces the
    // old one.
    if (hub_.Get() == &hub) return;
    if (PlayerDatabase* old = hub_.Get()) old->Room().ActionOnCompleteRoom.Unsubscribe(subscription_);
    hub_ = &hub;
    // The callback captures a plain this, so OnDestroy has to remove it.
    subscription_ =
        hub.Room().ActionOnCompleteRoom.Subscribe(this, [this](int roomId, int, int) { OnCompleteRoom(roomId); });
}

void TutBigStepWatcher::OnCompleteRoom(int roomId) {
    PlayerDatabase* hub = hub_.Get();
    if (!hub) return;
    if (roomId == QLXTutorialDefine::SecondRoomId) hub->Tutorial().FinishBigStep(TutorialBigStepType::SecondRoom);
}

void TutBigStepWatcher::OnDestroy() {
    if (PlayerDatabase* hub = hub_.Get()) hub->Room().ActionOnCompleteRoom.Unsubscribe(subscription_);
    host::Behaviour::OnDestroy();
}

}  // namespace velmo

/*
 * Supplies the two hooks of the guided find: Begin prepares the room view at once, SetUp takes the
 * item after the wait.
 */
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomBedTap.h"

#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo {

void TutStepFindoutRoomBedTap::Begin() {
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    if (UIViewRoomPlay* view = linker ? linker->ViewRoomPlay.Get() : nullptr) view->SetupFindoutTutorial();
}

void TutStepFindoutRoomBedTap::SetUp() {
    // Without a silhouette no hand is shown; TakeItem has logged why.
    if (const QLXDecoShadow* shadow = TakeItem()) ShowHand(*shadow);
}

}  // namespace velmo

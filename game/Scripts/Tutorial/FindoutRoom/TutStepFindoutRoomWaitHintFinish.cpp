/*
 * Copies the item's silhouette when the guided find begins and later points the hand at that copy.
 */
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomWaitHintFinish.h"

#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo {

void TutStepFindoutRoomWaitHintFinish::Begin() {
    // Cleared first, so if TakeItem returns null, SetUp shows no hand.
    _shadow.reset();
    if (const QLXDecoShadow* shadow = TakeItem()) _shadow = *shadow;
}

void TutStepFindoutRoomWaitHintFinish::SetUp() {
    if (_shadow) ShowHand(*_shadow);
}

}  // namespace velmo

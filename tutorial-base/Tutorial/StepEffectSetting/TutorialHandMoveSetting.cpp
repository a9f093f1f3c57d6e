/*
 * Passes the slide's values to the hand, widening the 2D offsets with a z of 0 and keeping only x
 * and y of the scale; without a hand nothing happens.
 */
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialHandMoveSetting.h"

namespace velmo {

void TutorialHandMoveSetting::Show() {
    if (TutorialHand* hand = _hand.Get())
        hand->ShowMove(Container.Get(), {DeltaFromPosition.x, DeltaFromPosition.y, 0},
                       {DeltaToPosition.x, DeltaToPosition.y, 0}, Duration, DelayMilisecond, Loops, Ease, EulerAngles,
                       {LocalScale.x, LocalScale.y});
}

void TutorialHandMoveSetting::Hide() {
    if (TutorialHand* hand = _hand.Get()) hand->Hide();
}

}  // namespace velmo

/*
 * Passes the tap's place, angle, scale and delay to the hand, with the offset's z set to 0 and the
 * scale's z dropped.
 */
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialHandTouchSetting.h"

namespace velmo {

void TutorialHandTouchSetting::Show() {
    if (TutorialHand* hand = _hand.Get())
        hand->ShowTouch(Container.Get(), EulerAngles, {DeltaPosition.x, DeltaPosition.y, 0}, {LocalScale.x, LocalScale.y},
                        DelayMilisecond);
}

void TutorialHandTouchSetting::Hide() {
    if (TutorialHand* hand = _hand.Get()) hand->Hide();
}

}  // namespace velmo

/*
 * Builds and resets rotate channel records, either from a type with default values or from a full
 * list of values.
 */
#include "ui-framework/UI/Scripts/UIAnimation/TweenRotate.h"

namespace tarn::ui::animation {

TweenRotate::TweenRotate(animation::AnimationType type) {
    Reset(type);
}

// From, to and by share one type, so swapped arguments compile silently; the rotate mode sits
// between loop type and ease.
TweenRotate::TweenRotate(animation::AnimationType animationType, bool enabled, host::Vector3 from,
                         host::Vector3 to, host::Vector3 by, bool useCustomFromAndTo, int vibrato,
                         float elasticity, int numberOfLoops, host::LoopType loopType,
                         host::RotateMode rotateMode, host::Ease ease, float startDelay, float duration)
    : AnimationType(animationType),
      Enabled(enabled),
      From(from),
      To(to),
      By(by),
      UseCustomFromAndTo(useCustomFromAndTo),
      Vibrato(vibrato),
      Elasticity(elasticity),
      NumberOfLoops(numberOfLoops),
      LoopType(loopType),
      RotateMode(rotateMode),
      Ease(ease),
      StartDelay(startDelay),
      Duration(duration) {}

void TweenRotate::Reset(animation::AnimationType type) {
    *this = TweenRotate();
    // Must follow the assignment, which overwrites the type too.
    AnimationType = type;
}

}  // namespace tarn::ui::animation

/*
 * Builds and resets scale channel records, either from a type with default values or from a full
 * list of values.
 */
#include "ui-framework/UI/Scripts/UIAnimation/TweenScale.h"

namespace tarn::ui::animation {

TweenScale::TweenScale(animation::AnimationType type) {
    Reset(type);
}

TweenScale::TweenScale(animation::AnimationType animationType, bool enabled, host::Vector3 from,
                       host::Vector3 to, host::Vector3 by, bool useCustomFromAndTo, int vibrato,
                       float elasticity, int numberOfLoops, host::LoopType loopType, host::Ease ease,
                       float startDelay, float duration)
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
      Ease(ease),
      StartDelay(startDelay),
      Duration(duration) {}

// Restores the non-zero defaults as well: From 0.7, To 1.2 and By 0.2 on x and y, with z at 1.
void TweenScale::Reset(animation::AnimationType type) {
    *this = TweenScale();
    AnimationType = type;
}

}  // namespace tarn::ui::animation

/*
 * Builds and resets move channel records; Reset assigns a default-built record and then sets the
 * type.
 */
#include "ui-framework/UI/Scripts/UIAnimation/TweenMove.h"

namespace tarn::ui::animation {

TweenMove::TweenMove(animation::AnimationType type) {
    Reset(type);
}

// The custom flag comes before the three vectors here, whereas the fade, rotate and scale
// constructors take it after them.
TweenMove::TweenMove(animation::AnimationType animationType, bool enabled, bool useCustomFromAndTo,
                     host::Vector3 from, host::Vector3 to, host::Vector3 by, int vibrato, float elasticity,
                     int numberOfLoops, host::LoopType loopType, animation::Direction direction,
                     host::Vector3 customPosition, host::Ease ease, float startDelay, float duration)
    : AnimationType(animationType),
      Enabled(enabled),
      UseCustomFromAndTo(useCustomFromAndTo),
      From(from),
      To(to),
      By(by),
      Vibrato(vibrato),
      Elasticity(elasticity),
      NumberOfLoops(numberOfLoops),
      LoopType(loopType),
      Direction(direction),
      CustomPosition(customPosition),
      Ease(ease),
      StartDelay(startDelay),
      Duration(duration) {}

// Relies on the default constructor not calling Reset, which would recurse without end.
void TweenMove::Reset(animation::AnimationType type) {
    *this = TweenMove();
    AnimationType = type;
}

}  // namespace tarn::ui::animation

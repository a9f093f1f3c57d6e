/*
 * Builds and resets fade channel records, whose defaults live in the class's field initialisers.
 */
#include "ui-framework/UI/Scripts/UIAnimation/TweenFade.h"

namespace tarn::ui::animation {

TweenFade::TweenFade(animation::AnimationType type) {
    Reset(type);
}

// Stores the values as given; alphas are not clamped here.
TweenFade::TweenFade(animation::AnimationType animationType, bool enabled, float from, float to, float by,
                     bool useCustomFromAndTo, int numberOfLoops, host::LoopType loopType, host::Ease ease,
                     float startDelay, float duration)
    : AnimationType(animationType),
      Enabled(enabled),
      From(from),
      To(to),
      By(by),
      UseCustomFromAndTo(useCustomFromAndTo),
      NumberOfLoops(numberOfLoops),
      LoopType(loopType),
      Ease(ease),
      StartDelay(startDelay),
      Duration(duration) {}

void TweenFade::Reset(animation::AnimationType type) {
    *this = TweenFade();
    // Set after the assignment, which has just put the type back to Undefined.
    AnimationType = type;
}

}  // namespace tarn::ui::animation

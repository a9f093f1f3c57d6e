#pragma once
// TweenFade: the fade channel of an animation, on the alpha of the element's canvas group (added when
// the element has none). Alphas are clamped into [0, 1] before they are used.

#include "host/tween/Ease.h"
#include "host/tween/LoopType.h"
#include "ui-framework/UI/Scripts/UIAnimation/AnimationType.h"

namespace tarn::ui::animation {

class TweenFade {
public:
    animation::AnimationType AnimationType = animation::AnimationType::Undefined;
    bool Enabled = false;
    float From = 0;
    float To = 0;
    float By = 0.5f;
    bool UseCustomFromAndTo = false;
    int NumberOfLoops = -1;  // for ever
    host::LoopType LoopType = host::LoopType::Yoyo;
    host::Ease Ease = host::Ease::Linear;
    float StartDelay = 0;  // seconds
    float Duration = 1;    // seconds

    TweenFade() = default;
    explicit TweenFade(animation::AnimationType type);
    TweenFade(animation::AnimationType animationType, bool enabled, float from, float to, float by,
              bool useCustomFromAndTo, int numberOfLoops, host::LoopType loopType, host::Ease ease,
              float startDelay, float duration);

    float TotalDuration() const { return StartDelay + Duration; }
    // Every field back to a new record's value, for the given type.
    void Reset(animation::AnimationType type);
    TweenFade Copy() const { return *this; }
};

}  // namespace tarn::ui::animation

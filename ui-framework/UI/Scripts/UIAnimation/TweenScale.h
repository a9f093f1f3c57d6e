#pragma once
// TweenScale: the scale channel of an animation, on the local scale. Its z stays 1 in show, hide and loop
// animations; punches and states leave z alone.

#include "host/math/Vector3.h"
#include "host/tween/Ease.h"
#include "host/tween/LoopType.h"
#include "ui-framework/UI/Scripts/UIAnimation/AnimationType.h"

namespace tarn::ui::animation {

class TweenScale {
public:
    animation::AnimationType AnimationType = animation::AnimationType::Undefined;
    bool Enabled = false;
    host::Vector3 From{0.7f, 0.7f, 1};
    host::Vector3 To{1.2f, 1.2f, 1};
    host::Vector3 By{0.2f, 0.2f, 1};
    bool UseCustomFromAndTo = false;
    int Vibrato = 5;
    float Elasticity = 1;
    int NumberOfLoops = -1;  // for ever
    host::LoopType LoopType = host::LoopType::Yoyo;
    host::Ease Ease = host::Ease::Linear;
    float StartDelay = 0;  // seconds
    float Duration = 1;    // seconds

    TweenScale() = default;
    explicit TweenScale(animation::AnimationType type);
    TweenScale(animation::AnimationType animationType, bool enabled, host::Vector3 from, host::Vector3 to,
               host::Vector3 by, bool useCustomFromAndTo, int vibrato, float elasticity, int numberOfLoops,
               host::LoopType loopType, host::Ease ease, float startDelay, float duration);

    float TotalDuration() const { return StartDelay + Duration; }
    // Every field back to a new record's value, for the given type.
    void Reset(animation::AnimationType type);
    TweenScale Copy() const { return *this; }
};

}  // namespace tarn::ui::animation

#pragma once
// TweenRotate: the rotate channel of an animation, in local Euler angles (degrees).

#include "host/math/Vector3.h"
#include "host/tween/Ease.h"
#include "host/tween/LoopType.h"
#include "host/tween/RotateMode.h"
#include "ui-framework/UI/Scripts/UIAnimation/AnimationType.h"

namespace tarn::ui::animation {

class TweenRotate {
public:
    animation::AnimationType AnimationType = animation::AnimationType::Undefined;
    bool Enabled = false;
    host::Vector3 From{0, 0, 0};
    host::Vector3 To{0, 0, 0};
    host::Vector3 By{0, 0, 0};
    bool UseCustomFromAndTo = false;
    int Vibrato = 10;
    float Elasticity = 1;
    int NumberOfLoops = -1;  // for ever
    host::LoopType LoopType = host::LoopType::Yoyo;
    host::RotateMode RotateMode = host::RotateMode::FastBeyond360;
    host::Ease Ease = host::Ease::Linear;
    float StartDelay = 0;  // seconds
    float Duration = 1;    // seconds

    TweenRotate() = default;
    explicit TweenRotate(animation::AnimationType type);
    TweenRotate(animation::AnimationType animationType, bool enabled, host::Vector3 from, host::Vector3 to,
                host::Vector3 by, bool useCustomFromAndTo, int vibrato, float elasticity, int numberOfLoops,
                host::LoopType loopType, host::RotateMode rotateMode, host::Ease ease, float startDelay,
                float duration);

    float TotalDuration() const { return StartDelay + Duration; }
    // Every field back to a new record's value, for the given type.
    void Reset(animation::AnimationType type);
    TweenRotate Copy() const { return *this; }
};

}  // namespace tarn::ui::animation

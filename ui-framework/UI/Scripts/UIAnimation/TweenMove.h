#pragma once
// TweenMove: the move channel of an animation; it acts on the anchored position of the element's rect
// transform. Show and hide animations come in from, or go out to, the edge named by Direction unless
// UseCustomFromAndTo; loops swing about the start by By; punches shake by By; states go to start + By.

#include "host/math/Vector3.h"
#include "host/tween/Ease.h"
#include "host/tween/LoopType.h"
#include "ui-framework/UI/Scripts/UIAnimation/AnimationType.h"
#include "ui-framework/UI/Scripts/UIAnimation/Direction.h"

namespace tarn::ui::animation {

class TweenMove {
public:
    animation::AnimationType AnimationType = animation::AnimationType::Undefined;
    bool Enabled = false;
    bool UseCustomFromAndTo = false;
    host::Vector3 From{0, 0, 0};
    host::Vector3 To{0, 0, 0};
    host::Vector3 By{0, 0, 0};
    int Vibrato = 5;
    float Elasticity = 1;
    int NumberOfLoops = -1;  // for ever
    host::LoopType LoopType = host::LoopType::Yoyo;
    animation::Direction Direction = animation::Direction::Left;
    host::Vector3 CustomPosition{0, 0, 0};
    host::Ease Ease = host::Ease::Linear;
    float StartDelay = 0;  // seconds
    float Duration = 1;    // seconds

    TweenMove() = default;
    explicit TweenMove(animation::AnimationType type);
    TweenMove(animation::AnimationType animationType, bool enabled, bool useCustomFromAndTo,
              host::Vector3 from, host::Vector3 to, host::Vector3 by, int vibrato, float elasticity,
              int numberOfLoops, host::LoopType loopType, animation::Direction direction,
              host::Vector3 customPosition, host::Ease ease, float startDelay, float duration);

    float TotalDuration() const { return StartDelay + Duration; }
    // Every field back to a new record's value, for the given type.
    void Reset(animation::AnimationType type);
    TweenMove Copy() const { return *this; }
};

}  // namespace tarn::ui::animation

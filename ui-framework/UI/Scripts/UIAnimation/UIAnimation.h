#pragma once
// UIAnimation: one animation of a UI element in four channels (move, rotate, scale, fade). Its type
// decides how UIAnimator reads the channels' values; a channel plays only when it is enabled.
//
//   UIAnimation show(AnimationType::Show);
//   show.Move.Enabled = true;
//   show.Move.Direction = Direction::Bottom;   // comes in from below the canvas

#include "ui-framework/UI/Scripts/UIAnimation/AnimationType.h"
#include "ui-framework/UI/Scripts/UIAnimation/TweenFade.h"
#include "ui-framework/UI/Scripts/UIAnimation/TweenMove.h"
#include "ui-framework/UI/Scripts/UIAnimation/TweenRotate.h"
#include "ui-framework/UI/Scripts/UIAnimation/TweenScale.h"

namespace tarn::ui::animation {

class UIAnimation {
public:
    TweenMove Move;
    TweenRotate Rotate;
    TweenScale Scale;
    TweenFade Fade;
    animation::AnimationType AnimationType = animation::AnimationType::Undefined;

    UIAnimation() = default;
    // Four fresh channels of that type.
    explicit UIAnimation(animation::AnimationType type);
    UIAnimation(animation::AnimationType type, TweenMove move, TweenRotate rotate, TweenScale scale,
                TweenFade fade);

    void Reset(animation::AnimationType type);
    UIAnimation Copy() const { return *this; }

    // At least one channel is enabled.
    bool Enabled() const;
    // The earliest delay of the enabled channels; 0 when none is.
    float StartDelay() const;
    // The latest end (delay + duration) of the enabled channels; 0 when none is.
    float TotalDuration() const;
};

}  // namespace tarn::ui::animation

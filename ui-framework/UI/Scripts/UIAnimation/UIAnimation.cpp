/*
 * Builds the four channels of an animation for one type and works out their shared timing. Reset
 * gives each channel the same type, and both timing queries first ask Enabled, then fold only the
 * enabled channels into one number.
 */
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimation.h"

#include <algorithm>
#include <utility>

namespace tarn::ui::animation {

UIAnimation::UIAnimation(animation::AnimationType type) {
    Reset(type);
}

UIAnimation::UIAnimation(animation::AnimationType type, TweenMove move, TweenRotate rotate, TweenScale scale,
                         TweenFade fade)
    : Move(std::move(move)),
      Rotate(std::move(rotate)),
      Scale(std::move(scale)),
      Fade(std::move(fade)),
      AnimationType(type) {}

void UIAnimation::Reset(animation::AnimationType type) {
    AnimationType = type;
    Move = TweenMove(type);
    Rotate = TweenRotate(type);
    Scale = TweenScale(type);
    Fade = TweenFade(type);
}

bool UIAnimation::Enabled() const {
    return Move.Enabled || Rotate.Enabled || Scale.Enabled || Fade.Enabled;
}

float UIAnimation::StartDelay() const {
    if (!Enabled()) return 0;
    // A disabled channel must never be the earliest.
    constexpr float kNever = 10000;
    // Move enabled at 0.3 and Fade at 0.1, the others off, gives min(0.3, 10000, 10000, 0.1) =
    // 0.1.
    return std::min({Move.Enabled ? Move.StartDelay : kNever, Rotate.Enabled ? Rotate.StartDelay : kNever,
                     Scale.Enabled ? Scale.StartDelay : kNever, Fade.Enabled ? Fade.StartDelay : kNever});
}

float UIAnimation::TotalDuration() const {
    if (!Enabled()) return 0;
    // A disabled channel counts as 0, so it cannot outlast an enabled one.
    return std::max(
        {Move.Enabled ? Move.TotalDuration() : 0.0f, Rotate.Enabled ? Rotate.TotalDuration() : 0.0f,
         Scale.Enabled ? Scale.TotalDuration() : 0.0f, Fade.Enabled ? Fade.TotalDuration() : 0.0f});
}

}  // namespace tarn::ui::animation

#pragma once
// AnimationAction: the four channels of an animation.

namespace tarn::ui::animation {

enum class AnimationAction { Move = 0, Rotate = 1, Scale = 2, Fade = 3 };

// The value's name ("Move"), as tween ids spell it; "" for a value outside the enumeration.
const char* ToString(AnimationAction action);

}  // namespace tarn::ui::animation

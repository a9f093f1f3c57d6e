#pragma once
// AnimationType: what an animation is for; it decides where each channel takes its start and end values.

namespace tarn::ui::animation {

enum class AnimationType { Undefined = 0, Show = 1, Hide = 2, Loop = 3, Punch = 4, State = 5 };

// The value's name ("Show"), as tween ids spell it; "" for a value outside the enumeration.
const char* ToString(AnimationType type);

}  // namespace tarn::ui::animation

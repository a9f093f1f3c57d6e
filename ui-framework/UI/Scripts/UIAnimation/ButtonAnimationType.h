#pragma once
// ButtonAnimationType: how a button animates when pressed.

namespace tarn::ui::animation {

enum class ButtonAnimationType { Punch = 0, State = 1 };

}  // namespace tarn::ui::animation

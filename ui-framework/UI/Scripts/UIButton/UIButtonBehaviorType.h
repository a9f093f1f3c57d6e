#pragma once
// UIButtonBehaviorType: the seven things a UIButton reacts to.

namespace tarn::ui {

enum class UIButtonBehaviorType {
    OnClick = 0,
    OnDoubleClick = 1,
    OnLongClick = 2,
    OnPointerEnter = 3,
    OnPointerExit = 4,
    OnPointerDown = 5,
    OnPointerUp = 6,
};

}  // namespace tarn::ui

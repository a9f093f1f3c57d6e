#pragma once
// UIPopupBehavior: a popup's show or hide settings: the animation of its content, the actions fired at
// its start and end, and the switch that runs it at once. It is the animated components' behaviour
// under the popups' name.
//
//   controller->ShowBehavior.Animation.Scale.Enabled = true;   // pops in from 0.7

#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationBehavior.h"

namespace tarn::ui {

class UIPopupBehavior : public UIAnimationBehavior {
public:
    using UIAnimationBehavior::UIAnimationBehavior;
};

}  // namespace tarn::ui

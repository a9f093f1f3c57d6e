#pragma once
// UIAnimationBehavior: one animation with the actions fired at its start and at its end, and the switch
// that plays it instantly (every channel jumps to its end value, and no event or callback fires).

#include "ui-framework/UI/Scripts/UIAnimation/AnimationType.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAction.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimation.h"

namespace tarn::ui {

class UIAnimationBehavior {
public:
    bool InstantAnimation = false;
    animation::UIAnimation Animation;
    UIAction OnFinished;
    UIAction OnStart;

    UIAnimationBehavior() = default;
    explicit UIAnimationBehavior(animation::AnimationType type);

    // A fresh animation of that type and two fresh actions.
    void Reset(animation::AnimationType type);
};

}  // namespace tarn::ui

/*
 * Gives an animation and its two actions a fresh start for one type; InstantAnimation keeps its
 * value.
 */
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationBehavior.h"

namespace tarn::ui {

UIAnimationBehavior::UIAnimationBehavior(animation::AnimationType type) {
    Reset(type);
}

void UIAnimationBehavior::Reset(animation::AnimationType type) {
    Animation = animation::UIAnimation(type);
    OnFinished = UIAction();
    OnStart = UIAction();
}

}  // namespace tarn::ui

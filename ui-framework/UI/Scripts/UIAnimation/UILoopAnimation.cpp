/*
 * Starts the four channel loops when enabled and kills them when disabled, doing nothing without a
 * rect transform.
 */
#include "ui-framework/UI/Scripts/UIAnimation/UILoopAnimation.h"

#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"

namespace tarn::ui {

using animation::AnimationType;
using animation::UIAnimator;

void UILoopAnimation::OnEnable() {
    host::RectTransform* rect = RectTransform();
    if (!rect) return;
    UIAnimator::StopAnimations(rect, AnimationType::Loop, false);
    // The loop builders play Loop animations only, so the type is forced before they run.
    Animation.AnimationType = AnimationType::Loop;
    UIAnimator::MoveLoop(rect, Animation, StartPosition);
    UIAnimator::RotateLoop(rect, Animation, StartRotation);
    UIAnimator::ScaleLoop(rect, Animation);
    UIAnimator::FadeLoop(rect, Animation);
}

void UILoopAnimation::OnDisable() {
    host::RectTransform* rect = RectTransform();
    if (!rect) return;
    // Killed before the reset, or a live tween could overwrite the restored values.
    UIAnimator::StopAnimations(rect, AnimationType::Loop, false);
    ResetToStartValues();
}

}  // namespace tarn::ui

/*
 * Turns the step's show and hide into calls on the overlay, scaling Alpha to an opacity: 168 / 255
 * is about 0.66.
 */
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialOverlaySetting.h"

namespace velmo {

void TutorialOverlaySetting::Show() {
    if (TutorialOverlay* overlay = _overlay.Get())
        overlay->Show(static_cast<float>(Alpha) / 255.0f, Delay, RaycastTarget, Instant);
}

void TutorialOverlaySetting::Hide() {
    if (!IsHide) return;
    if (TutorialOverlay* overlay = _overlay.Get()) overlay->Hide(HideInstant);
}

}  // namespace velmo

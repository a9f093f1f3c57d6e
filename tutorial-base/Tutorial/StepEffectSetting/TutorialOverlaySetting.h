#pragma once
// TutorialOverlaySetting: dims the screen with the tutorial's overlay while the step shows (Alpha out of
// 255) and, with IsHide, takes it away when the step hides; otherwise the overlay stays for the next step.

#include "host/core/Ref.h"
#include "tutorial-base/Tutorial/Basic/TutorialOverlay.h"
#include "tutorial-base/Tutorial/Basic/TutorialStepSetting.h"

namespace velmo {

class TutorialOverlaySetting : public TutorialStepSetting {
public:
    host::Ref<TutorialOverlay> _overlay;
    int Alpha = 168;  // 0 to 255
    float Delay = 0;
    bool RaycastTarget = true;
    bool Instant = false;
    bool IsHide = false;
    bool HideInstant = true;

    void Show() override;
    void Hide() override;
};

}  // namespace velmo

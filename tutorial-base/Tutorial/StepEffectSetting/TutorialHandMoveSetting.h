#pragma once
// TutorialHandMoveSetting: shows the hand sliding from the container's position plus DeltaFromPosition to
// it plus DeltaToPosition while the step shows, and hides it with the step.

#include "host/core/Ref.h"
#include "host/core/Transform.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/tween/Ease.h"
#include "tutorial-base/Tutorial/Basic/TutorialHand.h"
#include "tutorial-base/Tutorial/Basic/TutorialStepSetting.h"

namespace velmo {

class TutorialHandMoveSetting : public TutorialStepSetting {
public:
    host::Ref<TutorialHand> _hand;
    host::Ref<host::Transform> Container;
    float EulerAngles = 0;  // degrees about the screen's axis
    host::Vector2 DeltaFromPosition{0, 0};
    host::Vector2 DeltaToPosition{0, 0};
    host::Vector3 LocalScale{1, 1, 1};
    int DelayMilisecond = 0;
    float Duration = 0.5f;
    int Loops = -1;
    host::Ease Ease = host::Ease::Linear;

    void Show() override;
    void Hide() override;
};

}  // namespace velmo

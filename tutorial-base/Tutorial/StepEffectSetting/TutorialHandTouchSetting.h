#pragma once
// TutorialHandTouchSetting: shows the hand tapping at the container's position plus DeltaPosition while
// the step shows, and hides it with the step.

#include "host/core/Ref.h"
#include "host/core/Transform.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "tutorial-base/Tutorial/Basic/TutorialHand.h"
#include "tutorial-base/Tutorial/Basic/TutorialStepSetting.h"

namespace velmo {

class TutorialHandTouchSetting : public TutorialStepSetting {
public:
    host::Ref<TutorialHand> _hand;
    host::Ref<host::Transform> Container;
    float EulerAngles = 0;  // degrees about the screen's axis
    host::Vector2 DeltaPosition{0, 0};
    host::Vector3 LocalScale{1, 1, 1};
    int DelayMilisecond = 0;

    void Show() override;
    void Hide() override;
};

}  // namespace velmo

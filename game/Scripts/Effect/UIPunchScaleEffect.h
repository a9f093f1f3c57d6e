#pragma once
// UIPunchScaleEffect: a punch of its object's scale, looping back and forth for as long as the component
// is enabled; the scale goes back to the origin scale when it is disabled. Draws the eye to a reward ready
// to open.

#include "host/core/Behaviour.h"
#include "host/math/Vector3.h"
#include "host/tween/Tween.h"

namespace velmo {

class UIPunchScaleEffect : public host::Behaviour {
public:
    host::Tween tween;
    host::Vector3 originScale{1, 1, 1};
    host::Vector3 punch{0.1f, 0.1f, 1};
    float time = 0.5f;  // seconds of one punch

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace velmo

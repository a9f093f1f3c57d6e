#pragma once
// UIPunchScaleEffect: a small looping bounce of its object's scale while the component is enabled; the
// scale goes back to where it was when it is disabled. Draws the eye to a reward ready to open.

#include "host/core/Behaviour.h"
#include "host/math/Vector3.h"

namespace velmo {

class UIPunchScaleEffect : public host::Behaviour {
public:
    float amount = 0.08f;  // of the scale at the peak
    float period = 0.9f;   // seconds per bounce, on real time

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    host::Vector3 restScale_{1, 1, 1};
    float elapsed_ = 0.0f;
};

}  // namespace velmo

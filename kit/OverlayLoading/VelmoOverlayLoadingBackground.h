#pragma once
// VelmoOverlayLoadingBackground: one picture the loading overlay can show behind its bar and tip.

#include "host/core/Behaviour.h"
#include "host/core/Transform.h"

namespace velmo {

class VelmoOverlayLoadingBackground : public host::Behaviour {
public:
    // Its rect transform on a UI object (a plain transform elsewhere).
    host::Transform* RTrans() const { return transform(); }
    // Activate and deactivate the background's object.
    virtual void Show();
    virtual void Hide();
};

}  // namespace velmo

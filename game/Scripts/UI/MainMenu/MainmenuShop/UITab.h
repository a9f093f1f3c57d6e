#pragma once
// UITab: the base of the shop's tabs. Showing a tab activates its object, hiding deactivates it; the
// tabs add their own filling on top.

#include "host/core/Behaviour.h"

namespace velmo {

class UITab : public host::Behaviour {
public:
    virtual void Show();
    virtual void Hide();
};

}  // namespace velmo

#pragma once
// TutorialStepSetting: one visual effect of a tutorial step (a dimming overlay, the hand, a text typing
// itself in, ...). The step calls Show on each of its settings when it shows and Hide when it hides, in
// list order; the base does nothing either way.

#include "host/core/Behaviour.h"

namespace velmo {

class TutorialStepSetting : public host::Behaviour {
public:
    virtual void Show() {}
    virtual void Hide() {}
};

}  // namespace velmo

/*
 * Calls the step's Next when a wait ends, provided that showing is still the latest and the object
 * is on.
 */
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialAutoNextSetting.h"

#include "host/core/GameObject.h"
#include "tutorial-base/Tutorial/Basic/TutorialWait.h"

namespace velmo {

void TutorialAutoNextSetting::Show() {
    const std::uint64_t serial = ++showSerial_;
    // The serial has already risen, so a show that starts no wait still drops an earlier one.
    if (Milisecond <= 0) return;
    TutorialWait::Then(Milisecond, [self = host::Ref<TutorialAutoNextSetting>(this), serial] {
        if (!self || self->showSerial_ != serial || !self->gameObject()->activeInHierarchy()) return;
        if (TutorialStep* step = self->_tutStep.Get()) step->Next();
    });
}

void TutorialAutoNextSetting::Hide() {
    ++showSerial_;
}

}  // namespace velmo

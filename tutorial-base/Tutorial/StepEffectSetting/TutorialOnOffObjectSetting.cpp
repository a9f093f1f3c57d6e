/*
 * Switches a list of objects off, then on after a wait, skipping references that are empty. The
 * serial ties each wait to the show that started it.
 */
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialOnOffObjectSetting.h"

#include "tutorial-base/Tutorial/Basic/TutorialWait.h"

namespace velmo {

void TutorialOnOffObjectSetting::SwitchAll(bool on) const {
    for (const host::Ref<host::GameObject>& ref : _lstObjs)
        if (host::GameObject* go = ref.Get()) go->SetActive(on);
}

void TutorialOnOffObjectSetting::Show() {
    SwitchAll(false);
    const std::uint64_t serial = ++showSerial_;
    TutorialWait::Then(_delayMilisecond > 0 ? _delayMilisecond : 0,
                       [self = host::Ref<TutorialOnOffObjectSetting>(this), serial] {
                           if (self && self->showSerial_ == serial) self->SwitchAll(true);
                       });
}

void TutorialOnOffObjectSetting::Hide() {
    // Returns before raising the serial, so without _isHide a pending switch-on still runs after
    // the step hides.
    if (!_isHide) return;
    ++showSerial_;
    SwitchAll(false);
}

}  // namespace velmo

#pragma once
// TutorialOnOffObjectSetting: switches its objects off and, after _delayMilisecond, on again when the
// step shows (a panel that pops up a moment after the step), and off when the step hides if _isHide.
// Such a hide also drops the pending switch-on.

#include <cstdint>
#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "tutorial-base/Tutorial/Basic/TutorialStepSetting.h"

namespace velmo {

class TutorialOnOffObjectSetting : public TutorialStepSetting {
public:
    std::vector<host::Ref<host::GameObject>> _lstObjs;
    int _delayMilisecond = 0;
    bool _isHide = false;

    void Show() override;
    void Hide() override;

private:
    void SwitchAll(bool on) const;

    std::uint64_t showSerial_ = 0;
};

}  // namespace velmo

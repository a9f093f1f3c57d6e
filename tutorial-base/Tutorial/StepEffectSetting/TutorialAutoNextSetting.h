#pragma once
// TutorialAutoNextSetting: moves its step on by itself after a wait. It lives on its step's own object,
// so the step's hide switches it off; a hide or a new show also drops the wait still running, so one
// showing advances at most once. Milisecond 0 or less never advances.

#include <cstdint>

#include "host/core/Ref.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"
#include "tutorial-base/Tutorial/Basic/TutorialStepSetting.h"

namespace velmo {

class TutorialAutoNextSetting : public TutorialStepSetting {
public:
    host::Ref<TutorialStep> _tutStep;
    int Milisecond = 0;

    void Show() override;
    void Hide() override;

private:
    std::uint64_t showSerial_ = 0;  // the showing whose wait may still advance
};

}  // namespace velmo

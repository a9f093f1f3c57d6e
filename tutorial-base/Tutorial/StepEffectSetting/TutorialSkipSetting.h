#pragma once
// TutorialSkipSetting: shows the tutorial's skip button while the step shows, pinned to one of the nine
// points of its parent (lower centre by default) at _anchorPos, and hides it with the step.

#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/ui/TextAnchor.h"
#include "tutorial-base/Tutorial/Basic/TutorialSkip.h"
#include "tutorial-base/Tutorial/Basic/TutorialStepSetting.h"

namespace velmo {

class TutorialSkipSetting : public TutorialStepSetting {
public:
    host::Ref<TutorialSkip> _skip;
    host::TextAnchor _alignment = host::TextAnchor::LowerCenter;
    host::Vector2 _anchorPos{0, 0};
    int _milisecondDelay = 0;
    bool _inactiveAfterClick = true;

    void Show() override;
    void Hide() override;
};

}  // namespace velmo

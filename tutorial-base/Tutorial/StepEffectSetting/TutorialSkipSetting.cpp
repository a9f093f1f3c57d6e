/*
 * Passes the stored placement, delay and click behaviour to the skip button, and does nothing
 * without one.
 */
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialSkipSetting.h"

namespace velmo {

void TutorialSkipSetting::Show() {
    if (TutorialSkip* skip = _skip.Get()) skip->Show(_alignment, _anchorPos, _milisecondDelay, _inactiveAfterClick);
}

void TutorialSkipSetting::Hide() {
    if (TutorialSkip* skip = _skip.Get()) skip->Hide();
}

}  // namespace velmo

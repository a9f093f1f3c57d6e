/*
 * Drives a canvas group's opacity through a tween, or through a wait when the fade is instant.
 * Stop ends either one: it kills the tween and raises the serial, which makes a pending wait do
 * nothing.
 */
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialFadeSetting.h"

#include "host/ui/UITweens.h"
#include "tutorial-base/Tutorial/Basic/TutorialWait.h"

namespace velmo {

void TutorialFadeSetting::Stop() {
    ++showSerial_;
    _tweener.Kill();
    _tweener = host::Tween();
}

void TutorialFadeSetting::Show() {
    host::CanvasGroup* group = _fadeGroup.Get();
    if (!group) return;
    Stop();
    group->SetAlpha(_from);
    if (!_instant) {
        _tweener = host::UITweens::Fade(group, _to, _duration).SetDelay(_delay).SetLoops(_loops).SetUpdate(true);
        return;
    }
    // Seconds become whole milliseconds, so 0.25 gives 250; a negative delay counts as 0.
    const int milliseconds = _delay > 0 ? static_cast<int>(_delay * 1000) : 0;
    TutorialWait::Then(milliseconds, [self = host::Ref<TutorialFadeSetting>(this), serial = showSerial_] {
        if (!self || self->showSerial_ != serial) return;
        if (host::CanvasGroup* g = self->_fadeGroup.Get()) g->SetAlpha(1);
    });
}

void TutorialFadeSetting::Hide() {
    host::CanvasGroup* group = _fadeGroup.Get();
    if (!group) return;
    Stop();
    // The stop above applies even without a fade-out, so the group keeps the opacity it had
    // reached.
    if (!_isHide) return;
    if (_isHideInstant)
        group->SetAlpha(0);
    else
        _tweener = host::UITweens::Fade(group, 0, _duration).SetUpdate(true);
}

void TutorialFadeSetting::OnDisable() {
    Stop();
}

}  // namespace velmo

#pragma once
// TutorialFadeSetting: fades a group of objects in when the step shows (from _from to _to over _duration
// after _delay, looping _loops times) and, with _isHide, out when it hides. An instant fade shows the
// group at _from for _delay and then fully opaque. Fades run on real time; the setting's object
// switching off stops one. Without a group it does nothing.

#include <cstdint>

#include "host/core/Ref.h"
#include "host/tween/Tween.h"
#include "host/ui/CanvasGroup.h"
#include "tutorial-base/Tutorial/Basic/TutorialStepSetting.h"

namespace velmo {

class TutorialFadeSetting : public TutorialStepSetting {
public:
    host::Ref<host::CanvasGroup> _fadeGroup;
    float _from = 0;
    float _to = 0;
    float _delay = 0;
    float _duration = 0.5f;
    int _loops = 1;
    bool _instant = false;
    bool _isHide = false;
    bool _isHideInstant = false;

    void Show() override;
    void Hide() override;

    const host::Tween& Tweener() const { return _tweener; }

protected:
    void OnDisable() override;

private:
    void Stop();

    host::Tween _tweener;
    std::uint64_t showSerial_ = 0;  // an instant show's wait still applies only to its own showing
};

}  // namespace velmo

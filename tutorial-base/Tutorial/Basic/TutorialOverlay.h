#pragma once
// TutorialOverlay: the black veil over the whole screen that dims the game behind a tutorial step and,
// when asked, keeps touches off it. Fades take 0.5 s on real time; switching the overlay off stops one.
//
//   overlay->Show(168 / 255.0f, 0.3f, true, false);   // dims after 0.3 s, over 0.5 s
//   overlay->Hide(false);                              // fades out, then switches off

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/tween/Tween.h"
#include "host/ui/Image.h"

namespace velmo {

class TutorialOverlay : public host::Behaviour {
public:
    host::Ref<host::Image> _imgOverlay;
    float _tweenPlayTime = 0.5f;

    // Blocks touches below exactly when `raycast`; instant: black at `alpha` at once, otherwise a fade from
    // the current opacity to `alpha` starting after `delay` seconds.
    void Show(float alpha, float delay, bool raycast, bool instant);
    // Off at once, or after a fade to 0.
    void Hide(bool instant);

    const host::Tween& FadeTween() const { return _tweener; }

protected:
    void OnDisable() override;

private:
    void StopFade();

    host::Tween _tweener;
};

}  // namespace velmo

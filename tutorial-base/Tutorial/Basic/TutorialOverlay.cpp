/*
 * Fades or sets the veil's opacity and switches its object, with one tween handle shared by both
 * directions. Show and Hide each stop the fade in progress before choosing between an instant
 * change and a new fade.
 */
#include "tutorial-base/Tutorial/Basic/TutorialOverlay.h"

#include "host/core/GameObject.h"
#include "host/ui/UITweens.h"

namespace velmo {

void TutorialOverlay::StopFade() {
    _tweener.Kill();
    _tweener = host::Tween();
}

void TutorialOverlay::Show(float alpha, float delay, bool raycast, bool instant) {
    host::Image* image = _imgOverlay.Get();
    if (image) image->SetRaycastTarget(raycast);
    StopFade();
    gameObject()->SetActive(true);
    // Without an image the object is still switched on; there is just nothing to colour.
    if (!image) return;
    if (instant) {
        image->SetColor({0, 0, 0, alpha});
        return;
    }
    _tweener = host::UITweens::Fade(image, alpha, _tweenPlayTime).SetDelay(delay).SetUpdate(true);
}

void TutorialOverlay::Hide(bool instant) {
    StopFade();
    host::Image* image = _imgOverlay.Get();
    if (instant || !image || !gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
        return;
    }
    _tweener = host::UITweens::Fade(image, 0, _tweenPlayTime).SetUpdate(true).OnComplete(
        [self = host::Ref<TutorialOverlay>(this)] {
            if (!self) return;
            // The handle is emptied before the object goes off, because that leads to OnDisable,
            // whose StopFade would otherwise kill the tween that is just completing.
            self->_tweener = host::Tween();
            self->gameObject()->SetActive(false);
        });
}

void TutorialOverlay::OnDisable() {
    StopFade();
}

}  // namespace velmo

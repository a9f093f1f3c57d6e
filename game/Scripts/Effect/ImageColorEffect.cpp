/*
 * Pulses an image between its origin colour and a target colour with an endless tween. SetTarget
 * supplies the image and the origin colour, SetEffect starts or ends the pulse, and OnDisable ends
 * one still running.
 */
#include "game/Scripts/Effect/ImageColorEffect.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/UITweens.h"

namespace velmo {

void ImageColorEffect::Awake() {
    if (!_targetImage) {
        if (auto* own = gameObject()->GetComponent<host::Image>()) SetTarget(own);
    }
}

void ImageColorEffect::SetTarget(host::Image* target) {
    _targetImage = target;
    // Read at the moment of the call, so set the target while the image shows its resting colour.
    if (target) _originColor = target->color();
}

void ImageColorEffect::SetEffect(bool show) {
    if (show == _isShow) return;
    host::Image* image = _targetImage.Get();
    if (!image) {
        host::Debug::LogError("ImageColorEffect: no image");
        return;
    }
    _isShow = show;
    _colorTween.Kill();
    if (show) {
        _colorTween = host::UITweens::ColorTo(image, _targetColor, _loopDuration)
                          .SetLoops(-1, host::LoopType::Yoyo)
                          .SetEase(host::Ease::Linear);
    } else {
        image->SetColor(_originColor);
    }
}

void ImageColorEffect::OnDisable() {
    _isShow = false;
    // With no pulse running the image is left alone, so a colour set elsewhere survives disabling.
    if (!_colorTween.IsActive()) return;
    _colorTween.Kill();
    if (host::Image* image = _targetImage.Get()) image->SetColor(_originColor);
}

}  // namespace velmo

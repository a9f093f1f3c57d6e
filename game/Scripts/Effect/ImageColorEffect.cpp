#include "game/Scripts/Effect/ImageColorEffect.h"

#include "host/core/GameObject.h"

namespace velmo {

void ImageColorEffect::Awake() {
    if (!target_) {
        if (auto* own = gameObject()->GetComponent<host::Image>()) SetTarget(own);
    }
}

void ImageColorEffect::SetTarget(host::Image* target) {
    target_ = target;
    if (target) _originColor = target->color();
}

void ImageColorEffect::SetEffect(bool show) {
    if (show == showing_) return;
    showing_ = show;
    if (host::Image* image = target_.Get()) image->SetColor(show ? _targetColor : _originColor);
}

}  // namespace velmo

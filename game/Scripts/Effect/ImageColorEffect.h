#pragma once
// ImageColorEffect: a colour pulse on a UI image (a hinted tray item). On, the image's colour runs to the
// target colour and back for ever; off, the tween ends and the image takes the origin colour. Asking for
// the state already held does nothing; disabling the component ends a pulse and restores the colour.
//
//   effect->SetTarget(icon);
//   effect->SetEffect(true);    // pulsing
//   effect->SetEffect(false);   // the origin colour again

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/tween/Tween.h"
#include "host/ui/Image.h"

namespace velmo {

class ImageColorEffect : public host::Behaviour {
public:
    // Template data: the image to tint; its colour now is the origin colour. Without one set, the image on
    // the effect's own object when it awakes.
    void SetTarget(host::Image* target);
    host::Image* Target() const { return _targetImage.Get(); }

    // Without an image: one error line, and the state stays.
    void SetEffect(bool show);
    bool IsShowing() const { return _isShow; }
    bool IsPulsing() const { return _colorTween.IsActive(); }

    float _loopDuration = 1.0f;  // seconds from one colour to the other
    host::Color _originColor = host::Color::white();
    host::Color _targetColor{0, 0, 1, 1};
    bool _isShow = false;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    host::Ref<host::Image> _targetImage;
    host::Tween _colorTween;
};

}  // namespace velmo

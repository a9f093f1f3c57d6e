#pragma once
// ImageColorEffect: tints a UI image (a hinted tray item). The switch sets the image's colour to the
// target colour or back to the colour it had; asking for the state already held does nothing.
//
//   effect->SetTarget(icon);
//   effect->SetEffect(true);    // tinted
//   effect->SetEffect(false);   // the image's own colour again

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/ui/Image.h"

namespace velmo {

class ImageColorEffect : public host::Behaviour {
public:
    // Template data: the image to tint; its colour now is the one restored. Without one set, the image on
    // the effect's own object when it awakes.
    void SetTarget(host::Image* target);
    host::Image* Target() const { return target_.Get(); }

    void SetEffect(bool show);
    bool IsShowing() const { return showing_; }

    host::Color _originColor = host::Color::white();
    host::Color _targetColor{1.0f, 0.82f, 0.35f, 1.0f};  // a warm highlight

protected:
    void Awake() override;

private:
    host::Ref<host::Image> target_;
    bool showing_ = false;
};

}  // namespace velmo

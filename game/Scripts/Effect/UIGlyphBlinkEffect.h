#pragma once
// UIGlyphBlinkEffect: blinks a text (the room clock in its last seconds). ShowEffect and StopEffect keep
// the showing flag, each doing nothing when the text is already in that state; StopEffect gives the text
// back the colour it had when the effect was made.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/ui/Text.h"

namespace velmo {

class UIGlyphBlinkEffect : public host::Behaviour {
public:
    // Scene data: the text, whose colour now is the one restored. Without one set, the text on the
    // effect's own object when it awakes.
    void SetTarget(host::Text* target);
    host::Text* Target() const { return target_.Get(); }

    void ShowEffect();
    void StopEffect();
    bool IsShowing() const { return isShowing_; }
    host::Color OriginColor() const { return originColor_; }

protected:
    void Awake() override;

private:
    host::Ref<host::Text> target_;
    host::Color originColor_ = host::Color::white();
    bool isShowing_ = false;
};

}  // namespace velmo

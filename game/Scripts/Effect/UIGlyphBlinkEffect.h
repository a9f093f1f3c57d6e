#pragma once
// UIGlyphBlinkEffect: blinks a text (the room clock in its last seconds): its alpha runs from the from
// alpha to the to alpha and back for ever. ShowEffect and StopEffect each do nothing when the text is
// already in that state; StopEffect gives the text back the colour it had when the effect was made.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/tween/Ease.h"
#include "host/tween/Tween.h"
#include "host/ui/Text.h"

namespace velmo {

class UIGlyphBlinkEffect : public host::Behaviour {
public:
    // Scene data: the text, whose colour now is the one restored. Without one set, the text on the
    // effect's own object when it awakes.
    void SetTarget(host::Text* target);
    host::Text* Target() const { return _glyTarget.Get(); }

    // Without a text: one error line, and the state stays.
    void ShowEffect();
    void StopEffect();
    bool IsShowing() const { return _isShowing; }
    bool IsBlinking() const { return _twBlinkTimeLeft.IsActive(); }
    host::Color OriginColor() const { return _originColor; }

    float _fromAlpha = 1.0f;
    float _toAlpha = 0.0f;
    float _duration = 1.0f;  // seconds from one alpha to the other
    host::Ease _easeType = host::Ease::Linear;

protected:
    void Awake() override;

private:
    host::Ref<host::Text> _glyTarget;
    host::Color _originColor = host::Color::white();
    bool _isShowing = false;
    host::Tween _twBlinkTimeLeft;
};

}  // namespace velmo

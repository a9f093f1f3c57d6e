#pragma once
// UIEffectJumpObject: a coin, gem or energy token that jumps between two points of the interface, with a
// text beside it. The effect manager moves it and keeps its jumping mark.

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

class UIEffectJumpObject : public host::Behaviour {
public:
    // Template data: the token's text; may be absent.
    void SetText(host::Text* text) { _glyLeftText = text; }
    host::Text* Text() const { return _glyLeftText.Get(); }
    host::RectTransform* RectTransform() const;

    // The text shown beside the token.
    void Setup(const std::string& text);

    bool IsJumping = false;

private:
    host::Ref<host::Text> _glyLeftText;
};

}  // namespace velmo

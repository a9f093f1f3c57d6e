/*
 * Gives the token's interface rectangle and fills its text label if it has one.
 */
#include "game/Scripts/Effect/UIEffectJumpObject.h"

namespace velmo {

host::RectTransform* UIEffectJumpObject::RectTransform() const {
    // Null when the transform is no RectTransform.
    return dynamic_cast<host::RectTransform*>(transform());
}

void UIEffectJumpObject::Setup(const std::string& text) {
    if (host::Text* label = Text()) label->SetText(text);
}

}  // namespace velmo

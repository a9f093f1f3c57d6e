#include "game/Scripts/Effect/UIGlyphBlinkEffect.h"

#include "host/core/GameObject.h"

namespace velmo {

void UIGlyphBlinkEffect::Awake() {
    if (!target_) SetTarget(GetComponent<host::Text>());
}

void UIGlyphBlinkEffect::SetTarget(host::Text* target) {
    target_ = target;
    if (target) originColor_ = target->color();
}

void UIGlyphBlinkEffect::ShowEffect() {
    if (isShowing_) return;
    isShowing_ = true;
}

void UIGlyphBlinkEffect::StopEffect() {
    if (!isShowing_) return;
    isShowing_ = false;
    if (host::Text* target = Target()) target->SetColor(originColor_);
}

}  // namespace velmo

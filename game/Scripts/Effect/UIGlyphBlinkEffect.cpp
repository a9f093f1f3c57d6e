/*
 * Blinks a text with a looping colour tween: SetTarget captures the colour, ShowEffect blinks from
 * it and StopEffect writes it back.
 */
#include "game/Scripts/Effect/UIGlyphBlinkEffect.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/UITweens.h"

namespace velmo {

void UIGlyphBlinkEffect::Awake() {
    if (!_glyTarget) SetTarget(GetComponent<host::Text>());
}

void UIGlyphBlinkEffect::SetTarget(host::Text* target) {
    _glyTarget = target;
    if (target) _originColor = target->color();
}

void UIGlyphBlinkEffect::ShowEffect() {
    if (_isShowing) return;
    host::Text* text = Target();
    if (!text) {
        host::Debug::LogError("UIGlyphBlinkEffect: no text");
        return;
    }
    // Set after the text check, so a failed call can be repeated.
    _isShowing = true;
    _twBlinkTimeLeft.Kill();
    // Both ends keep the captured red, green and blue; only alpha differs.
    host::Color from = _originColor, to = _originColor;
    from.a = _fromAlpha;
    to.a = _toAlpha;
    text->SetColor(from);
    _twBlinkTimeLeft =
        host::UITweens::ColorTo(text, to, _duration).SetLoops(-1, host::LoopType::Yoyo).SetEase(_easeType);
}

void UIGlyphBlinkEffect::StopEffect() {
    if (!_isShowing) return;
    _isShowing = false;
    // Killed before the colour is restored, so the tween can't write over it.
    _twBlinkTimeLeft.Kill();
    if (host::Text* text = Target()) text->SetColor(_originColor);
}

}  // namespace velmo

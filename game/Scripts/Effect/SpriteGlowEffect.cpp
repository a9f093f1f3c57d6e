/*
 * Makes a sprite glow by switching it to the glow material and running its brightness up and down
 * with an endless tween. SetupEffect switches the material first and touches the tween only if the
 * switch took hold.
 */
#include "game/Scripts/Effect/SpriteGlowEffect.h"

#include "host/core/GameObject.h"
#include "host/tween/Tweens.h"

namespace velmo {

void SpriteGlowEffect::Awake() {
    if (!Target()) SetTarget(GetComponent<host::SpriteRenderer>());
}

void SpriteGlowEffect::SetupEffect(bool show) {
    if (show == IsShowing()) return;
    switch_.Switch(show, glowMaterial, "SpriteGlowEffect");
    if (show != IsShowing()) return;  // no renderer: logged, nothing changed
    // Ended on switching off too, so no later step writes brightness to the restored material.
    _tweener.Kill();
    if (!show) return;
    // Starts from the unchanged sprite and writes that at once, as the tween waits _delayTime
    // before it moves.
    _curBrightness = 0;
    WriteBrightness();
    const host::Ref<SpriteGlowEffect> self(this);
    _tweener = host::Tweens::To([self] { return self ? self->_curBrightness : 0.0f; },
                                [self](float value) {
                                    if (!self) return;
                                    self->_curBrightness = value;
                                    self->WriteBrightness();
                                },
                                _targetBrightness, _loopTime)
                   .SetLoops(-1, host::LoopType::Yoyo)
                   .SetDelay(_delayTime)
                   .SetTarget(this);
}

// A _curBrightness of 0.5 is written as 1.5.
void SpriteGlowEffect::WriteBrightness() {
    host::SpriteRenderer* target = Target();
    if (!target) return;
    host::Material material = target->material();
    // The host's glow brightness counts from 1, the unchanged sprite.
    material.SetBrightness(1.0f + _curBrightness);
    target->SetMaterial(material);
}

void SpriteGlowEffect::OnDisable() { _tweener.Kill(); }

}  // namespace velmo

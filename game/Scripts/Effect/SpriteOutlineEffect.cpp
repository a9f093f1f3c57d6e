/*
 * Swaps a renderer's material between the outline and the one captured in SetTarget, keeping no
 * on/off state of its own.
 */
#include "game/Scripts/Effect/SpriteOutlineEffect.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"

namespace velmo {

void SpriteOutlineEffect::Awake() {
    // A target set before Awake wins, and its captured material stays.
    if (!_sprRender) SetTarget(GetComponent<host::SpriteRenderer>());
}

void SpriteOutlineEffect::SetTarget(host::SpriteRenderer* target) {
    _sprRender = target;
    if (target) _originMaterial = target->material();
}

void SpriteOutlineEffect::SetupEffect(bool show) {
    host::SpriteRenderer* target = Target();
    if (!target) {
        host::Debug::LogError("SpriteOutlineEffect: no sprite renderer");
        return;
    }
    target->SetMaterial(show ? _outlineMaterial : _originMaterial);
}

}  // namespace velmo

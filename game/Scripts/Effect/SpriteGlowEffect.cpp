#include "game/Scripts/Effect/SpriteGlowEffect.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"

namespace velmo {

void SpriteGlowEffect::Awake() {
    if (!target_) SetTarget(GetComponent<host::SpriteRenderer>());
}

void SpriteGlowEffect::SetTarget(host::SpriteRenderer* target) {
    target_ = target;
    if (target) originMaterial_ = target->material();
}

void SpriteGlowEffect::SetupEffect(bool show) {
    if (show == isShowing_) return;
    host::SpriteRenderer* target = Target();
    if (!target) {
        host::Debug::LogError("SpriteGlowEffect: no sprite renderer");
        return;
    }
    isShowing_ = show;
    target->SetMaterial(show ? glowMaterial : originMaterial_);
}

}  // namespace velmo

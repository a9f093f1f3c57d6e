#include "game/Scripts/Effect/SpriteColorlessEffect.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"

namespace velmo {

void SpriteColorlessEffect::Awake() {
    if (!target_) SetTarget(GetComponent<host::SpriteRenderer>());
}

void SpriteColorlessEffect::SetTarget(host::SpriteRenderer* target) {
    target_ = target;
    if (target) originMaterial_ = target->material();
}

void SpriteColorlessEffect::SetupEffect(bool show) {
    if (show == isShowing_) return;
    host::SpriteRenderer* target = Target();
    if (!target) {
        host::Debug::LogError("SpriteColorlessEffect: no sprite renderer");
        return;
    }
    isShowing_ = show;
    target->SetMaterial(show ? colorlessMaterial : originMaterial_);
}

}  // namespace velmo

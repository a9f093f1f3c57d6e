/*
 * Swaps a renderer's material on request; the state moves only when a renderer was there to take
 * the swap.
 */
#include "game/Scripts/Effect/SpriteMaterialSwitch.h"

#include "host/core/Debug.h"

namespace velmo {

void SpriteMaterialSwitch::SetTarget(host::SpriteRenderer* target) {
    target_ = target;
    // Call this with the look off: the material read here is what off puts back.
    if (target) originMaterial_ = target->material();
}

void SpriteMaterialSwitch::Switch(bool show, const host::Material& look, const std::string& owner) {
    if (show == isShowing_) return;
    host::SpriteRenderer* target = Target();
    if (!target) {
        host::Debug::LogError(owner + ": no sprite renderer");
        return;
    }
    isShowing_ = show;
    target->SetMaterial(show ? look : originMaterial_);
}

}  // namespace velmo

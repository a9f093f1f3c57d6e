/*
 * Falls back to the renderer on the effect's own object when none is set.
 */
#include "game/Scripts/Effect/SpriteColorlessEffect.h"

#include "host/core/GameObject.h"

namespace velmo {

void SpriteColorlessEffect::Awake() {
    if (!Target()) SetTarget(GetComponent<host::SpriteRenderer>());
}

}  // namespace velmo

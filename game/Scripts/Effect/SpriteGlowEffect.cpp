#include "game/Scripts/Effect/SpriteGlowEffect.h"

#include "host/core/GameObject.h"

namespace velmo {

void SpriteGlowEffect::Awake() {
    if (!Target()) SetTarget(GetComponent<host::SpriteRenderer>());
}

}  // namespace velmo

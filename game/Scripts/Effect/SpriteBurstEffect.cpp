/*
 * Drives a sprite's scale and alpha from one progress value that a tween runs from 0 to 1 and
 * restarts without end. OnEnable starts it and OnDisable kills it.
 */
#include "game/Scripts/Effect/SpriteBurstEffect.h"

#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/tween/Tweens.h"

namespace velmo {

void SpriteBurstEffect::Awake() {
    if (!renderer_) renderer_ = GetComponent<host::SpriteRenderer>();
}

void SpriteBurstEffect::OnEnable() {
    tween_.Kill();
    // Shrinks the sprite to scale 0 at once, so an old size does not show during the delay.
    Apply(0);
    const host::Ref<SpriteBurstEffect> self(this);
    tween_ = host::Tweens::To([self] { return self ? self->t_ : 0.0f; },
                              [self](float t) {
                                  if (self) self->Apply(t);
                              },
                              1.0f, seconds)
                 .SetDelay(delay)
                 .SetLoops(-1, host::LoopType::Restart)
                 .SetEase(host::Ease::OutQuad)
                 .SetTarget(this);
}

void SpriteBurstEffect::OnDisable() { tween_.Kill(); }

// With size 2, t = 0.8 gives scale 1.6 and alpha 0.2 / 0.4 = 0.5. At t = 0.6 the fade begins at 1,
// so the alpha does not jump.
void SpriteBurstEffect::Apply(float t) {
    t_ = t;
    const float scale = size * t;
    transform()->SetLocalScale({scale, scale, 1});
    if (host::SpriteRenderer* renderer = renderer_.Get()) {
        host::Color color = renderer->color();
        // Full while it grows, then gone by the end.
        color.a = t < 0.6f ? 1.0f : (1.0f - t) / 0.4f;
        renderer->SetColor(color);
    }
}

}  // namespace velmo

#pragma once
// SpriteBurstEffect: a sprite that bursts (a firework, the puff of a placed item). While its object is
// active the sprite grows from nothing to full size and fades out, over and over, starting after its own
// delay so the bursts of one show do not go off together.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/render/SpriteRenderer.h"
#include "host/tween/Tween.h"

namespace velmo {

class SpriteBurstEffect : public host::Behaviour {
public:
    // Template data: the burst's sprite; without one, the renderer on the burst's own object.
    void SetRenderer(host::SpriteRenderer* renderer) { renderer_ = renderer; }

    float delay = 0.0f;     // seconds before the first burst
    float seconds = 1.2f;   // one burst, from nothing to gone
    float size = 1.0f;      // the local scale at full size

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(float t);

    host::Ref<host::SpriteRenderer> renderer_;
    host::Tween tween_;
    float t_ = 0;
};

}  // namespace velmo

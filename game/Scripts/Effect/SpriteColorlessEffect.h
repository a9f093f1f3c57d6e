#pragma once
// SpriteColorlessEffect: draws a decoration without colour (rooms of a theme not yet completed). The
// switch swaps the renderer's material between the one it had and the host's colourless material; asking
// for the state already held does nothing.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/render/Material.h"
#include "host/render/SpriteRenderer.h"

namespace velmo {

class SpriteColorlessEffect : public host::Behaviour {
public:
    // Template data: the renderer to swap; its material now is the one restored. Without one set, the
    // renderer on the effect's own object when it awakes.
    void SetTarget(host::SpriteRenderer* target);
    host::SpriteRenderer* Target() const { return target_.Get(); }

    // Without a renderer it logs and keeps its state.
    void SetupEffect(bool show);
    bool IsShowing() const { return isShowing_; }

    host::Material colorlessMaterial{host::Material::Effect::Colourless};

protected:
    void Awake() override;

private:
    host::Ref<host::SpriteRenderer> target_;
    host::Material originMaterial_;
    bool isShowing_ = false;
};

}  // namespace velmo

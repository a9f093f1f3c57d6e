#pragma once
// SpriteColorlessEffect: draws a decoration without colour (rooms of a theme not yet completed). The
// switch swaps the renderer's material between the one it had and the host's colourless material; asking
// for the state already held does nothing.

#include "game/Scripts/Effect/SpriteMaterialSwitch.h"
#include "host/core/Behaviour.h"
#include "host/render/Material.h"
#include "host/render/SpriteRenderer.h"

namespace velmo {

class SpriteColorlessEffect : public host::Behaviour {
public:
    // Template data: the renderer to swap; its material now is the one restored. Without one set, the
    // renderer on the effect's own object when it awakes.
    void SetTarget(host::SpriteRenderer* target) { switch_.SetTarget(target); }
    host::SpriteRenderer* Target() const { return switch_.Target(); }

    // Without a renderer it logs and keeps its state.
    void SetupEffect(bool show) { switch_.Switch(show, colorlessMaterial, "SpriteColorlessEffect"); }
    bool IsShowing() const { return switch_.IsShowing(); }

    host::Material colorlessMaterial{host::Material::Effect::Colourless};

protected:
    void Awake() override;

private:
    SpriteMaterialSwitch switch_;
};

}  // namespace velmo

#pragma once
// SpriteGlowEffect: makes a decoration's sprite glow (hints, and a dragged item over a silhouette it
// fits). The switch swaps the renderer's material between the one it had and the host's glow material;
// asking for the state already held does nothing.
//
//   glow->SetupEffect(true);    // glowing
//   glow->SetupEffect(false);   // the renderer's own material again

#include "game/Scripts/Effect/SpriteMaterialSwitch.h"
#include "host/core/Behaviour.h"
#include "host/render/Material.h"
#include "host/render/SpriteRenderer.h"

namespace velmo {

class SpriteGlowEffect : public host::Behaviour {
public:
    // How much brighter the glowing sprite is drawn.
    static constexpr float kGlowBrightness = 1.5f;

    // Template data: the renderer to swap; its material now is the one restored. Without one set, the
    // renderer on the effect's own object when it awakes.
    void SetTarget(host::SpriteRenderer* target) { switch_.SetTarget(target); }
    host::SpriteRenderer* Target() const { return switch_.Target(); }

    // Without a renderer it logs and keeps its state.
    void SetupEffect(bool show) { switch_.Switch(show, glowMaterial, "SpriteGlowEffect"); }
    bool IsShowing() const { return switch_.IsShowing(); }
    // Read by callers; the component itself never changes it.
    bool IsRunning() const { return isRunning_; }
    void SetIsRunning(bool value) { isRunning_ = value; }

    host::Material glowMaterial = host::Material::Glow(kGlowBrightness);

protected:
    void Awake() override;

private:
    SpriteMaterialSwitch switch_;
    bool isRunning_ = false;
};

}  // namespace velmo

#pragma once
// SpriteGlowEffect: makes a decoration's sprite glow (hints, and a dragged item over a silhouette it
// fits). On, the renderer takes the glow material and its brightness pulses from 0 to the target and back
// for ever, after a short delay; off, the pulse ends and the renderer's own material comes back. Asking
// for the state already held does nothing.
//
//   glow->SetupEffect(true);    // glowing
//   glow->SetupEffect(false);   // the renderer's own material again
//
// Disabling the component ends the pulse but keeps the glow material and the state: a later on does
// nothing until an off came.

#include "game/Scripts/Effect/SpriteMaterialSwitch.h"
#include "host/core/Behaviour.h"
#include "host/render/Material.h"
#include "host/render/SpriteRenderer.h"
#include "host/tween/Tween.h"

namespace velmo {

class SpriteGlowEffect : public host::Behaviour {
public:
    // Template data: the renderer to swap; its material now is the one restored. Without one set, the
    // renderer on the effect's own object when it awakes.
    void SetTarget(host::SpriteRenderer* target) { switch_.SetTarget(target); }
    host::SpriteRenderer* Target() const { return switch_.Target(); }

    // Without a renderer it logs and keeps its state.
    void SetupEffect(bool show);
    bool IsShowing() const { return switch_.IsShowing(); }
    bool IsPulsing() const { return _tweener.IsActive(); }
    // Read by callers; the component itself never changes it.
    bool IsRunning() const { return isRunning_; }
    void SetIsRunning(bool value) { isRunning_ = value; }

    // The glow's strength as the material's brightness puts it: 0 draws the sprite unchanged.
    float CurBrightness() const { return _curBrightness; }

    host::Material glowMaterial = host::Material::Glow(1.0f);
    float _targetBrightness = 0.5f;
    float _loopTime = 1.0f;   // seconds from 0 to the target
    float _delayTime = 0.5f;  // seconds before the pulse starts

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void WriteBrightness();

    SpriteMaterialSwitch switch_;
    host::Tween _tweener;
    float _curBrightness = 0.1f;
    bool isRunning_ = false;
};

}  // namespace velmo

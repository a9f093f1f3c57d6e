#pragma once
// SpriteOutlineEffect: draws a sprite with an outline by swapping its renderer's material: the outline
// material for true, the renderer's own for false. Unlike the other switches it sets the material every
// time it is asked.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/render/Material.h"
#include "host/render/SpriteRenderer.h"

namespace velmo {

class SpriteOutlineEffect : public host::Behaviour {
public:
    // Template data: the renderer; its material now is the one restored. Without one set, the renderer on
    // the effect's own object when it awakes.
    void SetTarget(host::SpriteRenderer* target);
    host::SpriteRenderer* Target() const { return _sprRender.Get(); }

    // Without a renderer: one error line.
    void SetupEffect(bool show);

    host::Material _outlineMaterial = host::Material::Outline(host::Color::white());

protected:
    void Awake() override;

private:
    host::Ref<host::SpriteRenderer> _sprRender;
    host::Material _originMaterial;
};

}  // namespace velmo

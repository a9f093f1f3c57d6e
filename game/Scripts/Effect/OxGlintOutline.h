#pragma once
// OxGlintOutline: an outlined look that follows its object: the renderer draws with the effect material
// while the component is enabled and with the default material once it is disabled. SetColor changes the
// outline's colour on the renderer's material.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/render/Material.h"
#include "host/render/SpriteRenderer.h"

namespace velmo {

class OxGlintOutline : public host::Behaviour {
public:
    // Scene data: the renderer; without one, the renderer on the component's own object when it awakes.
    void SetRenderer(host::SpriteRenderer* renderer) { sprRenderer = renderer; }
    host::SpriteRenderer* Renderer() const { return sprRenderer.Get(); }

    // Without a renderer: one error line.
    void SetColor(const host::Color& color);

    host::Material defaultMaterial;
    host::Material effectMaterial = host::Material::Outline(host::Color::white());

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Ref<host::SpriteRenderer> sprRenderer;
};

}  // namespace velmo

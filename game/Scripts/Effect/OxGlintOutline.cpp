/*
 * Swaps a sprite renderer between two materials as the component is enabled and disabled. Each
 * method does nothing to the picture when there is no renderer.
 */
#include "game/Scripts/Effect/OxGlintOutline.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"

namespace velmo {

void OxGlintOutline::Awake() {
    if (!sprRenderer) sprRenderer = GetComponent<host::SpriteRenderer>();
}

void OxGlintOutline::OnEnable() {
    if (host::SpriteRenderer* renderer = Renderer()) renderer->SetMaterial(effectMaterial);
}

void OxGlintOutline::OnDisable() {
    if (host::SpriteRenderer* renderer = Renderer()) renderer->SetMaterial(defaultMaterial);
}

void OxGlintOutline::SetColor(const host::Color& color) {
    host::SpriteRenderer* renderer = Renderer();
    if (!renderer) {
        host::Debug::LogError("OxGlintOutline: no renderer");
        return;
    }
    // The host's outline colour is the material's outline colour property.
    host::Material material = renderer->material();
    material.SetOutlineColor(color);
    renderer->SetMaterial(material);
}

}  // namespace velmo

/*
 * Builds materials for the two effects that carry a value of their own, and maps an effect to the
 * text name that stands for it.
 */
#include "host/render/Material.h"

namespace host {

Material Material::Glow(float brightness) {
    Material m(Effect::Glow);
    m.brightness_ = brightness;
    return m;
}

Material Material::Outline(const Color& color) {
    Material m(Effect::Outline);
    m.outlineColor_ = color;
    return m;
}

std::string Material::name() const {
    switch (effect_) {
        case Effect::Default: return "Default";
        case Effect::GreyScale: return "GreyScale";
        case Effect::Colourless: return "Colourless";
        case Effect::BlackAndWhite: return "BlackAndWhite";
        case Effect::Glow: return "Glow";
        case Effect::Outline: return "Outline";
        case Effect::Locked: return "Locked";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Default";
}

}  // namespace host

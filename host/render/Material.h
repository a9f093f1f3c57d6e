#pragma once
// Material: one of the few effects the game draws with. There are no shaders: the renderer produces each
// effect from pre-processed texture variants and blend modes; the null backend records the name and values.

#include <string>

#include "host/math/Color.h"

namespace host {

class Material {
public:
    enum class Effect { Default, GreyScale, Colourless, BlackAndWhite, Glow, Outline, Locked };

    Material() = default;
    explicit Material(Effect effect) : effect_(effect) {}
    static Material Glow(float brightness);
    static Material Outline(const Color& color);

    Effect effect() const { return effect_; }
    // "Default", "GreyScale", "Colourless", "BlackAndWhite", "Glow", "Outline" or "Locked".
    std::string name() const;
    // Glow: how much brighter (1 is unchanged).
    float brightness() const { return brightness_; }
    void SetBrightness(float b) { brightness_ = b; }
    // Outline: the colour of the rim.
    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(const Color& c) { outlineColor_ = c; }

    bool operator==(const Material&) const = default;

private:
    Effect effect_ = Effect::Default;
    float brightness_ = 1.0f;
    Color outlineColor_ = Color::white();
};

}  // namespace host

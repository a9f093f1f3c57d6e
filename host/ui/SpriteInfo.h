#pragma once
// SpriteInfo: what the UI needs of a sprite: its name, size in pixels, 9-slice border (left, bottom,
// right, top, in pixels), pivot (fractions), pixels per unit, and its place on the texture (uvs). Filled
// from the asset layer's Sprite; the renderer finds the texture by the sprite's name.

#include <string>

#include "host/math/Vector2.h"
#include "host/math/Vector4.h"

namespace host {

struct SpriteInfo {
    std::string name;
    Vector2 size;
    Vector4 border;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector2 uvMin{0.0f, 0.0f};
    Vector2 uvMax{1.0f, 1.0f};

    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace host

#pragma once
// Sprite: a rectangle of a sheet texture with a pivot, a scale (pixels per unit) and a 9-slice border.
// Sheet pixels count from the sheet's bottom-left corner, x right and y up, like the pivot and the border.

#include <string>

#include "host/assets/Texture2D.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/math/Bounds.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/math/Vector4.h"

namespace host {

class Sprite : public Object {
public:
    struct Settings {
        Rect rect;                            // on the sheet, in pixels
        Vector2 normalizedPivot{0.5f, 0.5f};  // fraction of the size from the bottom-left corner
        float pixelsPerUnit = 100.0f;
        Vector4 border;  // insets in pixels: x left, y bottom, z right, w top
    };

    Sprite(std::string name, Ref<Texture2D> texture, const Settings& settings);

    // The sheet; none once its bundle is unloaded.
    const Ref<Texture2D>& texture() const { return texture_; }
    // The sprite's rectangle on its sheet, in pixels.
    Rect rect() const { return settings_.rect; }
    // Where the sprite's pixels lie on the sheet (the whole rect: sheets are not trimmed).
    Rect textureRect() const { return settings_.rect; }
    // The pivot in pixels from the sprite's bottom-left corner.
    Vector2 pivot() const;
    Vector2 normalizedPivot() const { return settings_.normalizedPivot; }
    float pixelsPerUnit() const { return settings_.pixelsPerUnit; }
    // x left, y bottom, z right, w top, in pixels; all 0 for a sprite that does not slice.
    Vector4 border() const { return settings_.border; }
    // The sprite's box in local units, with the pivot at the origin (z size 0).
    Bounds bounds() const;

private:
    Ref<Texture2D> texture_;
    Settings settings_;
};

}  // namespace host

/*
 * Derives the pivot in pixels and the local box in units from the stored settings on each call.
 */
#include "host/assets/Sprite.h"

#include <utility>

namespace host {

Sprite::Sprite(std::string name, Ref<Texture2D> texture, const Settings& settings)
    : texture_(std::move(texture)), settings_(settings) {
    SetName(name);
}

Vector2 Sprite::pivot() const {
    return {settings_.normalizedPivot.x * settings_.rect.width,
            settings_.normalizedPivot.y * settings_.rect.height};
}

Bounds Sprite::bounds() const {
    const float ppu = settings_.pixelsPerUnit;
    const Vector2 size{settings_.rect.width / ppu, settings_.rect.height / ppu};
    const Vector2 pivotUnits = pivot() / ppu;
    // The box centre as seen from the pivot. A 200 by 100 sprite at 100 pixels per unit with pivot
    // (0.5, 0) has size (2, 1) and pivot (1, 0) in units, so its centre is (0, 0.5).
    const Vector3 center{size.x / 2.0f - pivotUnits.x, size.y / 2.0f - pivotUnits.y, 0.0f};
    return Bounds(center, Vector3(size.x, size.y, 0.0f));
}

}  // namespace host

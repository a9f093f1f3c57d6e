#pragma once
// SpriteRenderer: draws a sprite in the world. Draw order is sorting layer, then order, then hierarchy order
// (never depth).

#include <cstdint>
#include <string>
#include <string_view>

#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/math/Bounds.h"
#include "host/math/Color.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/render/Material.h"

namespace host {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Behaviour {
public:
    Ref<Sprite> sprite() const { return sprite_; }
    void SetSprite(Ref<Sprite> sprite) {
        sprite_ = sprite;
        box_.transform = nullptr;
    }
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) {
        flipX_ = f;
        box_.transform = nullptr;
    }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) {
        flipY_ = f;
        box_.transform = nullptr;
    }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    // The same name, kept for the rest of the process (what draw commands point at).
    std::string_view keptSortingLayerName() const { return keptLayerName_; }
    // The layer's place in the sorting layer table.
    int sortingLayerValue() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) {
        drawMode_ = mode;
        box_.transform = nullptr;
    }
    // The drawn size in local units for sliced and tiled modes.
    Vector2 size() const { return size_; }
    void SetSize(const Vector2& s) {
        size_ = s;
        box_.transform = nullptr;
    }
    const Material& material() const { return material_; }
    void SetMaterial(const Material& m) { material_ = m; }

    // The drawn box in local units (pivot at the origin): the sprite's own size, or `size` when sliced or tiled.
    // A flip mirrors it about the pivot: with flip x it runs from -(1 - pivot.x) * w to pivot.x * w.
    Rect localRect() const;
    // The drawn box in world space (an axis-aligned box around the transformed corners); empty without a sprite.
    Bounds bounds() const;

    // The drawn box placed in the world, for the frame's draw list: corners bottom-left, top-left,
    // top-right, bottom-right, the box around them, the sprite's local units per pixel and the world
    // scale upwards. Worked out again only after the transform may have moved or the box changed.
    struct WorldBox {
        Vector3 corners[4];
        Rect rect;
        float unitsPerPixel = 0;
        float scaleY = 1;
        const Transform* transform = nullptr;  // none until worked out, and after a change of the box
        std::uint64_t placementChanges = 0;
    };
    const WorldBox& worldBox() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    std::string sortingLayerName_ = "Default";
    std::string_view keptLayerName_ = "Default";
    int sortingOrder_ = 0;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
    Material material_;
    mutable int layerValue_ = -1;  // cached place; the table only grows, so it stays right once found
    mutable WorldBox box_;
};

}  // namespace host

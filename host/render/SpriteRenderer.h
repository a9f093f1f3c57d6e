#pragma once
// SpriteRenderer: draws a sprite in the world. Draw order is sorting layer, then order, then hierarchy order
// (never depth).

#include <string>

#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/math/Bounds.h"
#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "host/render/Material.h"

namespace host {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Behaviour {
public:
    Ref<Sprite> sprite() const { return sprite_; }
    void SetSprite(Ref<Sprite> sprite) { sprite_ = sprite; }
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) {
        sortingLayerName_ = std::move(name);
        layerValue_ = -1;
    }
    // The layer's place in the sorting layer table.
    int sortingLayerValue() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // The drawn size in local units for sliced and tiled modes.
    Vector2 size() const { return size_; }
    void SetSize(const Vector2& s) { size_ = s; }
    const Material& material() const { return material_; }
    void SetMaterial(const Material& m) { material_ = m; }

    // The drawn box in local units (pivot at the origin): the sprite's own size, or `size` when sliced or tiled.
    // A flip mirrors it about the pivot: with flip x it runs from -(1 - pivot.x) * w to pivot.x * w.
    Rect localRect() const;
    // The drawn box in world space (an axis-aligned box around the transformed corners); empty without a sprite.
    Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
    Material material_;
    mutable int layerValue_ = -1;  // cached place; the table only grows, so it stays right once found
};

}  // namespace host

#pragma once
// Image: a graphic that shows a sprite (or a plain rect in its colour when it has none).
//   Simple  the sprite over the rect (keeping the sprite's aspect inside it with preserveAspect);
//   Sliced  the 9-slice border kept at its size, the middle stretched;
//   Tiled   laid out as Simple here (the renderer repeats the texture);
//   Filled  a part of the sprite: fillAmount (0..1) of it, horizontally, vertically or radially (90,
//           180, 360 degrees) from fillOrigin, clockwise or not.
// SetNativeSize sizes the rect to the sprite's pixel size at the canvas's reference pixels per unit.

#include "host/assets/Sprite.h"
#include "host/core/Ref.h"
#include "host/ui/Graphic.h"

namespace host {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins per method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90 the
    // corners BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 and Radial360 the edges
    // Bottom 0, Left 1, Top 2, Right 3.

    // None reads as no sprite (also once its bundle is unloaded).
    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Ref<Sprite> sprite);
    // Shown instead of the sprite while set (the sprite-swap transition of controls).
    Sprite* overrideSprite() const { return overrideSprite_.Get(); }
    void SetOverrideSprite(Ref<Sprite> sprite) { overrideSprite_ = sprite; }
    // The override sprite, or else the sprite.
    Sprite* activeSprite() const;
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { fillCenter_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference (100).
    float pixelsPerUnit() const;
    void SetNativeSize();

    // Layout: the sprite's size in canvas units is the preferred size.
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    Rect DrawingRect() const;
    void PopulateSliced(UIMesh& mesh, Rect r, Color color) const;
    void PopulateFilled(UIMesh& mesh, Rect r, Color color) const;

    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace host

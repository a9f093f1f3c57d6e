#pragma once
// Graphic: the base of everything a canvas draws (Image, Text). It has a colour, a tint set by controls
// (the colour-tint transition), a material name, and takes part in raycasts when raycastTarget is on.
// It belongs to the nearest canvas above it; it draws and takes hits only while that canvas (and every
// canvas above) is enabled. Its mesh is built on demand: OnPopulateMesh, then the mesh modifiers
// (Outline) on the same object.

#include <optional>

#include "host/core/Behaviour.h"
#include "host/math/Color.h"
#include "host/math/Rect.h"
#include "host/render/Material.h"
#include "host/ui/LayoutInterfaces.h"
#include "host/ui/UIMesh.h"

namespace host {

class Canvas;
class RectTransform;

class Graphic : public Behaviour, public ILayoutElement {
public:
    Graphic() = default;
    Graphic(const Graphic& other);
    ~Graphic() override;

    Color color() const { return color_; }
    virtual void SetColor(Color color);
    // The tint a control applies on top of the colour (white: none).
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // The effect the renderer applies.
    const Material& material() const { return material_; }
    void SetMaterial(const Material& material) { material_ = material; }

    RectTransform* rectTransform() const;
    // The nearest canvas above, or nullptr.
    Canvas* canvas() const;
    // Colour times tint, with the alpha of the canvas groups above.
    Color drawColor() const;

    // Passes the filters on the way up (masks, canvas groups): false when one of them refuses the point.
    virtual bool Raycast(Vector2 screenPoint, Vector3 worldPoint) const;
    // The clip rectangle of the masks above in canvas world space, or none when nothing clips.
    std::optional<Rect> ClipRect() const;

    UIMesh GenerateMesh();
    // Queues a layout rebuild of the layout above (after a change of size, text or sprite).
    void SetLayoutDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Fills the mesh in local space; the default is one quad over the rect in the draw colour.
    virtual void OnPopulateMesh(UIMesh& mesh);

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    Material material_;
};

}  // namespace host

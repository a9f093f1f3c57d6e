/*
 * Resolves a canvas's settings through its ancestors: mode, scale factor, pixels per unit and
 * render order come from the root, while the sorting order stops at the nearest override. Parents
 * are looked up on each call, so reparenting needs no notification here. Enabling registers the
 * canvas with CanvasUpdateRegistry, which fits root canvases to the screen after their scalers
 * have run.
 */
#include "host/ui/Canvas.h"

#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/ui/CanvasUpdateRegistry.h"
#include "host/ui/RectTransform.h"

namespace host {

// The scale factor and render order stay at their defaults in a copy; registration assigns the
// copy its own render order.
Canvas::Canvas(const Canvas& other)
    : Behaviour(other),
      renderMode_(other.renderMode_),
      sortingOrder_(other.sortingOrder_),
      overrideSorting_(other.overrideSorting_),
      worldCamera_(other.worldCamera_),
      referencePixelsPerUnit_(other.referencePixelsPerUnit_) {}

Canvas::~Canvas() = default;

namespace {
// The search starts at the parent, since starting at the canvas's own object would find the canvas
// itself and rootCanvas would never finish.
Canvas* ParentCanvas(const Canvas& c) {
    Transform* parent = c.transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c)) c = p;
    return const_cast<Canvas*>(c);
}

Canvas::RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    return root == this ? renderMode_ : root->renderMode();
}

// Climbs until an override or the root: under a root of 5, a plain child gives 5 and a child
// overriding with 9 gives 9, as do plain canvases below it.
int Canvas::sortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    const Canvas* parent = ParentCanvas(*this);
    return parent ? parent->sortingOrder() : sortingOrder_;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root == this ? scaleFactor_ : root->scaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
    // Zero, negative and NaN factors become 1, as FitToScreen divides by this value.
    scaleFactor_ = factor > 0.0f ? factor : 1.0f;
}

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = rootCanvas();
    return root == this ? referencePixelsPerUnit_ : root->referencePixelsPerUnit();
}

Rect Canvas::pixelRect() const {
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

int Canvas::renderOrder() const {
    const Canvas* root = rootCanvas();
    return root == this ? renderOrder_ : root->renderOrder();
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.Get();
}
void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool Canvas::IsShown() const {
    for (const Canvas* c = this; c; c = ParentCanvas(*c))
        if (!c->isActiveAndEnabled()) return false;
    return true;
}

void Canvas::OnEnable() {
    CanvasUpdateRegistry::Instance().RegisterCanvas(*this);
}
void Canvas::OnDisable() {
    CanvasUpdateRegistry::Instance().UnregisterCanvas(*this);
}

void Canvas::FitToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    const float scale = scaleFactor_;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    rt->SetPivot({0.5f, 0.5f});
    // Only what changed: a transform change dirties the world matrices of the whole canvas.
    if (!(rt->localScale() == Vector3(scale, scale, scale))) rt->SetLocalScale({scale, scale, scale});
    // At 1920x1080 and a scale of 2 the rect is 960x540 units, which the scale brings back to
    // 1920x1080 pixels.
    rt->SetSizeDelta(screen / scale);
    const Vector3 centre(screen.x / 2, screen.y / 2, 0);
    if (!(rt->anchoredPosition3D() == centre)) rt->SetAnchoredPosition3D(centre);
    if (!(rt->localRotation() == Quaternion::identity())) rt->SetLocalRotation(Quaternion::identity());
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdateRegistry::Instance().UpdateCanvases();
}

}  // namespace host

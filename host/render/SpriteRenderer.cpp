/*
 * Registers the renderer with the FrameRenderer while it is enabled and works out the box its
 * sprite covers. localRect() gives the box in local units, and both bounds() and worldBox() carry
 * its corners through the transform. worldBox() keeps its result, which the setters that alter the
 * box discard by clearing its transform pointer.
 */
#include "host/render/SpriteRenderer.h"

#include <algorithm>

#include "host/core/Transform.h"
#include "host/core/Engine.h"
#include "host/render/FrameRenderer.h"
#include "host/render/SortingLayer.h"

namespace host {

void SpriteRenderer::OnEnable() { Engine::Current().Service<FrameRenderer>().Register(*this); }
void SpriteRenderer::OnDisable() { Engine::Current().Service<FrameRenderer>().Unregister(*this); }

void SpriteRenderer::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    // The view points at the interned copy, not at the member, whose characters change with the
    // next name.
    keptLayerName_ = SortingLayer::Intern(sortingLayerName_);
    // Forces a fresh lookup for the new name on the next sortingLayerValue().
    layerValue_ = -1;
}

int SpriteRenderer::sortingLayerValue() const {
    return SortingLayer::CachedValue(sortingLayerName_, layerValue_);
}

Rect SpriteRenderer::localRect() const {
    const Sprite* s = sprite_.Get();
    if (!s) return Rect(0, 0, 0, 0);
    const float ppu = s->pixelsPerUnit() > 0 ? s->pixelsPerUnit() : 100.0f;
    Vector2 full(s->rect().width / ppu, s->rect().height / ppu);
    if (drawMode_ != SpriteDrawMode::Simple) full = size_;
    // A flip mirrors the box about the pivot, so a flipped sprite turns in place around its anchor point.
    const Vector2 pivot = s->normalizedPivot();
    // For a box 2 units wide with pivot x 0.25, the left edge is at -0.5, or at -1.5 when flipped.
    const float px = flipX_ ? 1.0f - pivot.x : pivot.x;
    const float py = flipY_ ? 1.0f - pivot.y : pivot.y;
    return Rect(-px * full.x, -py * full.y, full.x, full.y);
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return Bounds(transform()->position(), Vector3(0, 0, 0));
    const Rect r = localRect();
    const Vector3 corners[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    // Starts from a real corner, since a box started at the world origin would stretch to include
    // it.
    Bounds b(transform()->TransformPoint(corners[0]), Vector3(0, 0, 0));
    for (const auto& c : corners) b.Encapsulate(transform()->TransformPoint(c));
    return b;
}

const SpriteRenderer::WorldBox& SpriteRenderer::worldBox() const {
    const Transform* t = transform();
    // The counter tells whether the transform may have moved since the box was worked out; a
    // cleared pointer never matches, so the box is rebuilt.
    if (box_.transform == t && box_.placementChanges == t->placementChanges()) return box_;
    const Rect local = localRect();
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0},
                                {local.xMin(), local.yMax(), 0},
                                {local.xMax(), local.yMax(), 0},
                                {local.xMax(), local.yMin(), 0}};
    const Matrix4x4& m = t->localToWorldMatrix();
    for (int i = 0; i < 4; ++i) box_.corners[i] = m.MultiplyPoint3x4(corners[i]);
    box_.rect = Rect::Enclosing(box_.corners);
    const Sprite* s = sprite_.Get();
    const float ppu = s && s->pixelsPerUnit() > 0 ? s->pixelsPerUnit() : 100.0f;
    box_.unitsPerPixel = 1.0f / ppu;
    box_.scaleY = t->lossyScale().y;
    // These two form the cache key checked at the top.
    box_.transform = t;
    box_.placementChanges = t->placementChanges();
    return box_;
}

}  // namespace host

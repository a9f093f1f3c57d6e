#include "host/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/core/GameObject.h"
#include "host/math/Mathf.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"

namespace host {

void Image::SetSprite(std::optional<SpriteInfo> sprite) {
    sprite_ = std::move(sprite);
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

float Image::pixelsPerUnit() const {
    const float spritePpu = sprite_ ? sprite_->pixelsPerUnit : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return reference > 0.0f ? spritePpu / reference : spritePpu / 100.0f;
}

float Image::preferredWidth() const {
    return sprite_ ? sprite_->size.x / pixelsPerUnit() : 0.0f;
}
float Image::preferredHeight() const {
    return sprite_ ? sprite_->size.y / pixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->size / pixelsPerUnit());
}

Rect Image::DrawingRect() const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    if (!preserveAspect_ || !sprite_ || sprite_->size.x <= 0 || sprite_->size.y <= 0) return r;
    const float spriteRatio = sprite_->size.x / sprite_->size.y;
    const float rectRatio = r.height > 0 ? r.width / r.height : 0.0f;
    const Vector2 pivot = rt->pivot();
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(UIMesh& mesh) {
    const Color color = drawColor();
    const Rect r = DrawingRect();
    const std::optional<SpriteInfo>& shown = activeSprite();
    if (shown && type_ == Type::Sliced && shown->hasBorder()) {
        PopulateSliced(mesh, r, color);
    } else if (shown && type_ == Type::Filled) {
        PopulateFilled(mesh, r, color);
    } else {
        const Vector2 uvMin = shown ? shown->uvMin : Vector2(0, 0);
        const Vector2 uvMax = shown ? shown->uvMax : Vector2(1, 1);
        mesh.AddRect(r.min(), r.max(), color, uvMin, uvMax);
    }
}

void Image::PopulateSliced(UIMesh& mesh, Rect r, Color color) const {
    const SpriteInfo& s = *activeSprite();
    const float ppu = pixelsPerUnit();
    // Borders in canvas units, shrunk together when the rect is too small for them.
    float left = s.border.x / ppu, bottom = s.border.y / ppu, right = s.border.z / ppu,
          top = s.border.w / ppu;
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const Vector2 uvSize = s.uvMax - s.uvMin;
    const float us[4] = {s.uvMin.x, s.uvMin.x + uvSize.x * (s.size.x > 0 ? s.border.x / s.size.x : 0),
                         s.uvMax.x - uvSize.x * (s.size.x > 0 ? s.border.z / s.size.x : 0), s.uvMax.x};
    const float vs[4] = {s.uvMin.y, s.uvMin.y + uvSize.y * (s.size.y > 0 ? s.border.y / s.size.y : 0),
                         s.uvMax.y - uvSize.y * (s.size.y > 0 ? s.border.w / s.size.y : 0), s.uvMax.y};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.AddRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, color, {us[x], vs[y]},
                         {us[x + 1], vs[y + 1]});
        }
}

namespace {

// Where the ray from c at angle a (radians) leaves the rect.
Vector2 Exit(Rect r, Vector2 c, float a) {
    const float dx = std::cos(a), dy = std::sin(a);
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    if (t > 1e29f) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::PopulateFilled(UIMesh& mesh, Rect r, Color color) const {
    const SpriteInfo& s = *activeSprite();
    if (fillAmount_ <= 0.0f) return;
    auto uvAt = [&](Vector2 p) {
        const float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
        const float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return Vector2(Mathf::LerpUnclamped(s.uvMin.x, s.uvMax.x, u),
                       Mathf::LerpUnclamped(s.uvMin.y, s.uvMax.y, v));
    };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        if (fillMethod_ == FillMethod::Horizontal) {
            part.width = r.width * fillAmount_;
            if (fillOrigin_ == 1) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * fillAmount_;
            if (fillOrigin_ == 1) part.y = r.yMax() - part.height;
        }
        mesh.AddRect(part.min(), part.max(), color, uvAt(part.min()), uvAt(part.max()));
        return;
    }
    // Radial fills: a fan from the centre of the sweep, broken at the rect's corners so every triangle
    // edge on the border is straight.
    constexpr float kPi = Mathf::PI;
    Vector2 center;
    float start = 0.0f, total = 2 * kPi;
    const int o = ((fillOrigin_ % 4) + 4) % 4;
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    if (fillMethod_ == FillMethod::Radial90) {
        const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        center = corners[o];
        // The quarter inside the rect, entered from its counter-clockwise end when filling clockwise.
        const float base[4] = {0.0f, -kPi / 2, kPi, kPi / 2};
        total = kPi / 2;
        start = fillClockwise_ ? base[o] + total : base[o];
    } else if (fillMethod_ == FillMethod::Radial180) {
        const Vector2 edges[4] = {{r.center().x, r.yMin()},
                                  {r.xMin(), r.center().y},
                                  {r.center().x, r.yMax()},
                                  {r.xMax(), r.center().y}};
        center = edges[o];
        const float base[4] = {0.0f, -kPi / 2, kPi, kPi / 2};
        total = kPi;
        start = fillClockwise_ ? base[o] + total : base[o];
    } else {
        center = r.center();
        const float base[4] = {-kPi / 2, kPi, kPi / 2, 0.0f};
        start = base[o];
    }
    const float sweep = total * fillAmount_;
    std::vector<float> breaks{0.0f, sweep};
    const Vector2 rectCorners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    for (const Vector2& k : rectCorners) {
        const Vector2 d = k - center;
        if (d.sqrMagnitude() < 1e-8f) continue;
        float rel = (std::atan2(d.y, d.x) - start) * dir;
        rel = std::fmod(std::fmod(rel, 2 * kPi) + 2 * kPi, 2 * kPi);
        if (rel > 0.0f && rel < sweep) breaks.push_back(rel);
    }
    std::sort(breaks.begin(), breaks.end());
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const Vector2 a = Exit(r, center, start + dir * breaks[i]);
        const Vector2 b = Exit(r, center, start + dir * breaks[i + 1]);
        const UIVertex vc{{center.x, center.y, 0}, color, uvAt(center)};
        const UIVertex va{{a.x, a.y, 0}, color, uvAt(a)};
        const UIVertex vb{{b.x, b.y, 0}, color, uvAt(b)};
        mesh.AddQuad(vc, va, vb, vb);
    }
}

}  // namespace host

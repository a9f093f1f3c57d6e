#include "host/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/core/GameObject.h"
#include "host/math/Mathf.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"

namespace host {

void Image::SetSprite(Ref<Sprite> sprite) {
    sprite_ = sprite;
    SetLayoutDirty();
}

Sprite* Image::activeSprite() const {
    if (Sprite* s = overrideSprite_.Get()) return s;
    return sprite_.Get();
}

namespace {

// Where the sprite lies on its sheet, in texture coordinates (y up); the whole texture when unknown.
void SpriteUvs(const Sprite& s, Vector2& uvMin, Vector2& uvMax) {
    const Texture2D* texture = s.texture().Get();
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        uvMin = {0, 0};
        uvMax = {1, 1};
        return;
    }
    const Rect r = s.textureRect();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    uvMin = {r.xMin() / w, r.yMin() / h};
    uvMax = {r.xMax() / w, r.yMax() / h};
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

float Image::pixelsPerUnit() const {
    const Sprite* s = activeSprite();
    const float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return reference > 0.0f ? spritePpu / reference : spritePpu / 100.0f;
}

float Image::preferredWidth() const {
    const Sprite* s = activeSprite();
    return s ? s->rect().width / pixelsPerUnit() : 0.0f;
}
float Image::preferredHeight() const {
    const Sprite* s = activeSprite();
    return s ? s->rect().height / pixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Sprite* s = activeSprite();
    if (!rt || !s) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(s->rect().size() / pixelsPerUnit());
}

Rect Image::DrawingRect() const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    const Sprite* s = activeSprite();
    if (!preserveAspect_ || !s || s->rect().width <= 0 || s->rect().height <= 0) return r;
    const float spriteRatio = s->rect().width / s->rect().height;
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
    const Sprite* shown = activeSprite();
    const Vector4 border = shown ? shown->border() : Vector4();
    const bool hasBorder = border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
    if (shown && type_ == Type::Sliced && hasBorder) {
        PopulateSliced(mesh, r, color);
    } else if (shown && type_ == Type::Filled) {
        PopulateFilled(mesh, r, color);
    } else {
        Vector2 uvMin(0, 0), uvMax(1, 1);
        if (shown) SpriteUvs(*shown, uvMin, uvMax);
        mesh.AddRect(r.min(), r.max(), color, uvMin, uvMax);
    }
}

void Image::PopulateSliced(UIMesh& mesh, Rect r, Color color) const {
    const Sprite& s = *activeSprite();
    const Vector4 sb = s.border();
    const Vector2 size = s.rect().size();
    Vector2 uvMin, uvMax;
    SpriteUvs(s, uvMin, uvMax);
    const float ppu = pixelsPerUnit();
    // Borders in canvas units, shrunk together when the rect is too small for them.
    float left = sb.x / ppu, bottom = sb.y / ppu, right = sb.z / ppu, top = sb.w / ppu;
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
    const Vector2 uvSize = uvMax - uvMin;
    const float us[4] = {uvMin.x, uvMin.x + uvSize.x * (size.x > 0 ? sb.x / size.x : 0),
                         uvMax.x - uvSize.x * (size.x > 0 ? sb.z / size.x : 0), uvMax.x};
    const float vs[4] = {uvMin.y, uvMin.y + uvSize.y * (size.y > 0 ? sb.y / size.y : 0),
                         uvMax.y - uvSize.y * (size.y > 0 ? sb.w / size.y : 0), uvMax.y};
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
    if (fillAmount_ <= 0.0f) return;
    Vector2 uvMin, uvMax;
    SpriteUvs(*activeSprite(), uvMin, uvMax);
    auto uvAt = [&](Vector2 p) {
        const float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
        const float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return Vector2(Mathf::LerpUnclamped(uvMin.x, uvMax.x, u), Mathf::LerpUnclamped(uvMin.y, uvMax.y, v));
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

/*
 * Builds the mesh of an image and reports its natural size to the layout. OnPopulateMesh fits the
 * rect with DrawingRect, then emits a plain quad, a nine-part sliced mesh or a partial fill, with
 * texture coordinates from SpriteUvs. Sizes and mesh both go through activeSprite, so an override
 * sprite affects them together. pixelsPerUnit is the shared step from sprite pixels to canvas
 * units.
 */
#include "host/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/core/GameObject.h"
#include "host/math/Mathf.h"
#include "host/render/RadialFill.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"

namespace host {

void Image::SetSprite(Ref<Sprite> sprite) {
    sprite_ = sprite;
    // The preferred size comes from the sprite, so the layout above has to be measured again.
    SetLayoutDirty();
}

Sprite* Image::activeSprite() const {
    // The override wins while its reference resolves; otherwise the image falls back to its own
    // sprite.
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
    // An area 64 wide at x 128 on a texture 256 wide runs from u 0.5 to 0.75.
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
    // Sprite pixels per canvas unit: a sprite at 200 on a canvas with reference 100 gives 2, so
    // 100 pixels cover 50 units. A reference of zero or less is not divided by; 100 stands in for
    // it.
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
    // Brings the anchors together first, so that the size delta is the full size and does not
    // depend on the parent's.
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
    // Shrinks the side with room to spare and splits the slack by the pivot. A 2:1 sprite in a 100
    // by 100 rect becomes 50 high, and a pivot y of 0.5 raises its bottom edge by 25.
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
    // PopulateSliced dereferences the sprite, so one must be there. A sliced image without borders
    // falls through to the plain quad.
    if (shown && type_ == Type::Sliced && hasBorder) {
        PopulateSliced(mesh, r, color);
    } else if (type_ == Type::Filled) {
        // A fill without a sprite is a plain bar of the image's colour, still only as long as its amount.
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
    // Each axis shrinks on its own: borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20
    // each, which closes the middle column. Without this the left and right parts would overlap.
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
    // Uses the sprite's full borders even when the drawn ones were shrunk, so corners are squeezed
    // rather than cropped.
    const float us[4] = {uvMin.x, uvMin.x + uvSize.x * (size.x > 0 ? sb.x / size.x : 0),
                         uvMax.x - uvSize.x * (size.x > 0 ? sb.z / size.x : 0), uvMax.x};
    const float vs[4] = {uvMin.y, uvMin.y + uvSize.y * (size.y > 0 ? sb.y / size.y : 0),
                         uvMax.y - uvSize.y * (size.y > 0 ? sb.w / size.y : 0), uvMax.y};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            // Drops parts without area, such as the column of a border that is zero.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.AddRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, color, {us[x], vs[y]},
                         {us[x + 1], vs[y + 1]});
        }
}

void Image::PopulateFilled(UIMesh& mesh, Rect r, Color color) const {
    if (fillAmount_ <= 0.0f) return;
    Vector2 uvMin(0, 0), uvMax(1, 1);
    if (const Sprite* shown = activeSprite()) SpriteUvs(*shown, uvMin, uvMax);
    // Maps a point by its place in the whole rect, not in the filled part, so a partial fill
    // uncovers the sprite instead of squashing it.
    auto uvAt = [&](Vector2 p) {
        const float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
        const float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return Vector2(Mathf::LerpUnclamped(uvMin.x, uvMax.x, u), Mathf::LerpUnclamped(uvMin.y, uvMax.y, v));
    };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        if (fillMethod_ == FillMethod::Horizontal) {
            part.width = r.width * fillAmount_;
            // Origin 1 fills from the far edge: a width of 200 at 0.25 draws 50, starting 150 in
            // from the left.
            if (fillOrigin_ == 1) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * fillAmount_;
            if (fillOrigin_ == 1) part.y = r.yMax() - part.height;
        }
        mesh.AddRect(part.min(), part.max(), color, uvAt(part.min()), uvAt(part.max()));
        return;
    }
    // Any method other than the 90 and 180 degree ones reaches here as a full sweep.
    const RadialFill::Sweep sweep = fillMethod_ == FillMethod::Radial90    ? RadialFill::Sweep::Quarter
                                    : fillMethod_ == FillMethod::Radial180 ? RadialFill::Sweep::Half
                                                                           : RadialFill::Sweep::Full;
    const std::vector<Vector2> fan = RadialFill::Triangles(r, sweep, fillOrigin_, fillClockwise_, fillAmount_);
    // The points come in threes, one triangle each; the bound keeps all three reads inside the
    // list, and an empty list draws nothing.
    for (std::size_t i = 0; i + 2 < fan.size(); i += 3) {
        const UIVertex vc{{fan[i].x, fan[i].y, 0}, color, uvAt(fan[i])};
        const UIVertex va{{fan[i + 1].x, fan[i + 1].y, 0}, color, uvAt(fan[i + 1])};
        const UIVertex vb{{fan[i + 2].x, fan[i + 2].y, 0}, color, uvAt(fan[i + 2])};
        // Repeating the last corner lets a quad carry one triangle, as its other half has no area.
        mesh.AddQuad(vc, va, vb, vb);
    }
}

}  // namespace host

/*
 * Computes a drawn extent from tile counts and writes it to one target, the transform taking
 * precedence over the sprite renderer. With size 4 by 2, an included yard of 1 by 1, scale (0.5,
 * 0) and padding 0.1, x becomes 0.5 * 5 - 0.1 = 2.4 and y is untouched; inverted, x becomes 1.4.
 */
#include "kit/Isometric/Deco/Scripts/Utils/DecorLineScale.h"

namespace velmo {

void DecorLineScale::Setup(int x, int y, int yardX, int yardY) {
    size = {static_cast<float>(x), static_cast<float>(y)};
    yardSize = {static_cast<float>(yardX), static_cast<float>(yardY)};
    const float fx = includeYard ? size.x + yardSize.x : size.x;
    const float fy = includeYard ? size.y + yardSize.y : size.y;
    const float a = invert ? fy : fx;
    const float b = invert ? fx : fy;
    const auto extent = [&](host::Vector2 current) {
        // Padding is skipped along with a zero scale, so repeated calls do not shrink that axis.
        return host::Vector2(scale.x != 0.0f ? scale.x * a - padding : current.x,
                             scale.y != 0.0f ? scale.y * b - padding : current.y);
    };
    if (host::Transform* t = trans.Get()) {
        const host::Vector3 s = t->localScale();
        const host::Vector2 e = extent({s.x, s.y});
        t->SetLocalScale({e.x, e.y, s.z});
    } else if (host::SpriteRenderer* r = spriteRenderer.Get()) {
        r->SetSize(extent(r->size()));
    }
}

}  // namespace velmo

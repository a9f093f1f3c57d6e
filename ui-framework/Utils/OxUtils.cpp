#include "ui-framework/Utils/OxUtils.h"

#include "host/core/Transform.h"

namespace tarn::utils {

void OxUtils::ResizeBoxCollider2dFollowSpriteRenderer(host::BoxCollider2D* boxCollider,
                                                      const host::SpriteRenderer* sprRenderer) {
    if (!boxCollider || !sprRenderer) return;
    const host::Bounds b = sprRenderer->bounds();
    const host::Transform* t = sprRenderer->transform();
    boxCollider->SetSize({b.extents.x * 2.0f, b.extents.y * 2.0f});
    boxCollider->SetOffset({(b.center.x - t->position().x) * t->localScale().x, b.center.y - t->position().y});
}

}  // namespace tarn::utils

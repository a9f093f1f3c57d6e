/*
 * Fit compares the camera's size and the sprite with those of the last fit and rescales only when
 * one differs. Update and the AutoFit routine are two independent ways to drive it, and both share
 * that remembered state.
 */
#include "kit/Utils/UI/AutoResizeSpriteRendererToScreen.h"

#include <cmath>

#include "host/core/Transform.h"
#include "host/render/Screen.h"

namespace velmo {

void AutoResizeSpriteRendererToScreen::Update() {
    if (autoFit) Fit();
}

host::Routine AutoResizeSpriteRendererToScreen::AutoFit() {
    for (;;) {
        Fit();
        co_await host::WaitSeconds{loopTime};
    }
}

void AutoResizeSpriteRendererToScreen::Fit() {
    host::Camera* camera = cam.Get();
    host::SpriteRenderer* renderer = sprRenderer.Get();
    if (!camera || !renderer) return;
    host::Transform* t = renderer->transform();
    // Done before the unchanged check below, so the renderer follows a moving camera even when no
    // rescale is due. Moves under about 0.00001 units are skipped.
    if (followCamera) {
        const host::Vector3 target = camera->transform()->position();
        if ((t->position() - target).sqrMagnitude() >= 1e-10f) t->SetPosition(target);
    }
    const float s = camera->orthographicSize();
    const host::Ref<host::Sprite> p = renderer->sprite();
    // The size is compared with the last fit, not the last frame, so a slow zoom still adds up to
    // a refit.
    if (std::fabs(s - lastOrthographicSize_) < 0.01f && p == lastSprite_) return;

    const host::Vector3 extents = p ? p->bounds().extents : host::Vector3();
    const float h = static_cast<float>(host::Screen::height());
    const float w = static_cast<float>(host::Screen::width());
    // Nothing to measure yet: leave the last values alone so that the next call tries again.
    if ((fitWidth && (h <= 0.0f || extents.x <= 0.0f)) || (fitHeight && extents.y <= 0.0f)) return;
    lastOrthographicSize_ = s;
    lastSprite_ = p;
    if (fitWidth) {
        const host::Vector3 scale = t->localScale();
        // View width over sprite width. With s = 5, a 1920 by 1080 screen and extents.x = 4, that
        // is 17.78 / 8, a scale of about 2.22.
        t->SetLocalScale({(2.0f * s / h) * w / (2.0f * extents.x), scale.y, 0.0f});
    }
    if (fitHeight) {
        const host::Vector3 scale = t->localScale();
        t->SetLocalScale({scale.x, 2.0f * s / (2.0f * extents.y), 0.0f});
    }
}

}  // namespace velmo

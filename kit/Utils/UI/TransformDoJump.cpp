/*
 * Play stops any running jump, activates the object, converts the end point if needed and starts a
 * tween whose handle is kept in tweener_. That handle is how OnDisable or a new Play can end the
 * jump early, and the completion callback clears it.
 */
#include "kit/Utils/UI/TransformDoJump.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/tween/Tweens.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

namespace {

host::Camera* UICamera() {
    tarn::ui::UIManager* ui =
        tarn::ui::UIManager::IsInstanceValid() ? tarn::ui::UIManager::Instance() : nullptr;
    return ui ? ui->UICamera.Get() : nullptr;
}

}  // namespace

void TransformDoJump::OnEnable() {
    if (autoPlay && !starting_) Play();
}

void TransformDoJump::OnDisable() {
    Stop();
}

void TransformDoJump::Stop() {
    if (tweener_.IsActive()) tweener_.Kill(false);
    tweener_ = {};
}

void TransformDoJump::Play() {
    if (!FromTrans || !ToTrans) return;
    Play(FromTrans->position(), ToTrans->position());
}

host::Vector3 TransformDoJump::Convert(const host::Vector3& to) const {
    if (Type != DoJumpType::UIToReal && Type != DoJumpType::RealToUI) return to;
    host::Camera* ui = UICamera();
    host::Camera* real = host::Camera::main();
    if (!ui || !real) {
        host::Debug::LogError("TransformDoJump " + name() + ": no " + (ui ? "main" : "UI") +
                              " camera; the jump ends at the unconverted point");
        return to;
    }
    // The end lies in the second space of the type's name, while the object stays in the first.
    // For UIToReal the main camera projects the end to the screen and the UI camera turns that
    // into a world point.
    host::Camera* seenBy = Type == DoJumpType::RealToUI ? ui : real;
    host::Camera* placedBy = Type == DoJumpType::RealToUI ? real : ui;
    return placedBy->ScreenToWorldPoint(seenBy->WorldToScreenPoint(to));
}

void TransformDoJump::Play(const host::Vector3& from, const host::Vector3& to) {
    Stop();
    // Activation can run OnEnable at once, which with autoPlay would start a second jump from
    // inside this one.
    starting_ = true;
    gameObject()->SetActive(true);
    starting_ = false;
    const host::Vector3 end = Convert(to + Offset);
    transform()->SetPosition(from);
    const host::Ref<TransformDoJump> self(this);
    tweener_ = host::Tweens::Jump(transform(), end, jumpPower, jumpNumber, Duration)
                   .SetDelay(Delay)
                   .SetEase(jumpEase)
                   .OnComplete([self] {
                       if (!self) return;
                       // Cleared first, so the deactivation below, which runs Stop through
                       // OnDisable, does not kill the tween that is just completing.
                       self->tweener_ = {};
                       if (self->inactiveAfterPlay) self->gameObject()->SetActive(false);
                       // Checked again because deactivation may have run code that destroyed this
                       // object. Raised last, so a handler can start a new jump without it being
                       // deactivated here.
                       if (self) self->OnComplete();
                   });
}

}  // namespace velmo

#pragma once
// TransformDoJump: makes its object jump from one point to another with the tween engine, set up in scene
// data. When the two ends live in different spaces ("UI": seen by the UI manager's camera, "Real": by the
// main camera) the end point is carried across through the screen point both cameras share.
//
//   jump->Type = TransformDoJump::DoJumpType::UIToReal;
//   jump->OnComplete += [] { coins.Add(1); };
//   jump->Play(button->position(), chest->position());
//
// The object is active from Play until the jump completes (then deactivated unless told otherwise).
// Deactivating it stops the jump without completing it. Without a needed camera the jump goes to the
// unconverted point, with one error line.

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/Transform.h"
#include "host/math/Vector3.h"
#include "host/tween/Ease.h"
#include "host/tween/Tween.h"

namespace velmo {

class TransformDoJump : public host::Behaviour {
public:
    enum class DoJumpType { UIToUI = 0, RealToReal = 1, UIToReal = 2, RealToUI = 3 };

    // Scene data.
    DoJumpType Type = DoJumpType::UIToUI;
    host::Ref<host::Transform> FromTrans;
    host::Ref<host::Transform> ToTrans;
    host::Vector3 Offset;  // added to the end point before any conversion
    float Duration = 0.0f;
    float Delay = 0.0f;
    float jumpPower = 1.0f;
    int jumpNumber = 1;
    host::Ease jumpEase = host::Ease::Linear;
    bool autoPlay = false;          // play when the object is activated
    bool inactiveAfterPlay = true;  // deactivate the object when the jump completes

    host::Event<> OnComplete;

    // From FromTrans to ToTrans; nothing unless both are set.
    void Play();
    // Between two world points, restarting a running jump (which then never completes).
    void Play(const host::Vector3& from, const host::Vector3& to);

    // The jump in progress, if any.
    const host::Tween& RunningJump() const { return tweener_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Vector3 Convert(const host::Vector3& to) const;
    void Stop();

    host::Tween tweener_;
    bool starting_ = false;  // Play is activating the object: its own activation must not play again
};

}  // namespace velmo

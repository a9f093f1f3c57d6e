#pragma once
// TutorialHand: the pointing hand of the tutorial. It taps a spot (with its tap animation and the ripple
// circles under the finger) or slides from one spot to another, looping. Positions are the container's
// world position plus a delta, or the delta alone in world space without a container. Both shows return
// at once and switch the hand on after their delay; a hide before that keeps it off.
//
//   hand->ShowTouch(button->transform(), -30, {20, -20, 0}, {1, 1}, 300);
//   hand->ShowMove(nullptr, from, to, 1.5f, 0, -1, host::Ease::Linear, -45, {1, 1});
//   hand->Hide();

#include <cstdint>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/tween/Ease.h"
#include "host/tween/Tween.h"

namespace host {
class RectTransform;
class Transform;
}  // namespace host

namespace velmo {

class TutorialHand : public host::Behaviour {
public:
    // The hand's rectangle (the own transform when none), the ripple circles, and the tap animation,
    // switched on and off as a whole.
    host::Ref<host::RectTransform> _rTrans;
    std::vector<host::Ref<host::GameObject>> _lstObjCircles;
    host::Ref<host::Behaviour> _animator;

    // Rotation (0, 0, eulerAngleZ), scale (x, y, 0), tapping at the container's position plus the delta.
    // A running move goes on.
    void ShowTouch(host::Transform* transContainer, float eulerAngleZ, host::Vector3 deltaPosition,
                   host::Vector2 localScale, int delayMilisecond);
    // From the container's position plus fromPos to it plus toPos, over `duration`, `loops` times (-1: for
    // ever), each loop starting again from fromPos.
    void ShowMove(host::Transform* transContainer, host::Vector3 fromPos, host::Vector3 toPos, float duration,
                  int delayMilisecond, int loops, host::Ease ease, float eulerAngleZ, host::Vector2 localScale);
    // Stops and forgets the move and switches the hand off.
    void Hide();

    // The running move, none when there is none.
    const host::Tween& MoveTween() const { return _tweenerMove; }

private:
    host::Transform* Moved() const;
    // Rotation and scale, the tap animation and the circles, and the start; the root it measured from.
    host::Vector3 Prepare(host::Transform* container, float eulerAngleZ, host::Vector2 localScale, bool tapping,
                          host::Vector3 delta);

    host::Tween _tweenerMove;
    std::uint64_t showSerial_ = 0;  // a show's delayed switch-on runs only while no later show or hide came
};

}  // namespace velmo

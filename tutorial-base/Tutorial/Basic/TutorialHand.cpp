/*
 * Places the tutorial's pointing hand and switches it on after a delay, either tapping on one spot
 * or sliding between two. Both shows first call Prepare for the pose, then leave the rest to a
 * callback run by TutorialWait. A counter ties each callback to its show, so a later show or a
 * hide makes the older callback do nothing.
 */
#include "tutorial-base/Tutorial/Basic/TutorialHand.h"

#include "host/core/Transform.h"
#include "host/tween/LoopType.h"
#include "host/tween/Tweens.h"
#include "host/ui/RectTransform.h"
#include "tutorial-base/Tutorial/Basic/TutorialWait.h"

namespace velmo {

host::Transform* TutorialHand::Moved() const {
    if (host::RectTransform* rect = _rTrans.Get()) return rect;
    return transform();
}

host::Vector3 TutorialHand::Prepare(host::Transform* container, float eulerAngleZ, host::Vector2 localScale,
                                    bool tapping, host::Vector3 delta) {
    host::Transform* moved = Moved();
    moved->SetLocalEulerAngles({0, 0, eulerAngleZ});
    moved->SetLocalScale({localScale.x, localScale.y, 0});
    if (host::Behaviour* animator = _animator.Get()) animator->SetEnabled(tapping);
    for (const host::Ref<host::GameObject>& circle : _lstObjCircles)
        if (host::GameObject* go = circle.Get()) go->SetActive(tapping);
    // The returned root leaves the delta out, so ShowMove can measure both ends of its path from
    // it. With a container at (10, 5, 0) and a delta of (20, -20, 0) the hand starts at (30, -15,
    // 0).
    const host::Vector3 root = container ? container->position() : host::Vector3{0, 0, 0};
    moved->SetPosition(root + delta);
    return root;
}

void TutorialHand::ShowTouch(host::Transform* transContainer, float eulerAngleZ, host::Vector3 deltaPosition,
                             host::Vector2 localScale, int delayMilisecond) {
    Prepare(transContainer, eulerAngleZ, localScale, true, deltaPosition);
    // Two shows in a row take, say, 1 and 2; when the first callback runs it finds 2 and leaves
    // the hand alone. The Ref covers the hand being destroyed during the wait.
    const std::uint64_t serial = ++showSerial_;
    TutorialWait::Then(delayMilisecond, [self = host::Ref<TutorialHand>(this), serial] {
        if (self && self->showSerial_ == serial) self->gameObject()->SetActive(true);
    });
}

void TutorialHand::ShowMove(host::Transform* transContainer, host::Vector3 fromPos, host::Vector3 toPos,
                            float duration, int delayMilisecond, int loops, host::Ease ease, float eulerAngleZ,
                            host::Vector2 localScale) {
    const host::Vector3 root = Prepare(transContainer, eulerAngleZ, localScale, false, fromPos);
    const std::uint64_t serial = ++showSerial_;
    // Both ends are fixed now, before the delay, so a container that moves later does not bend the
    // path.
    const host::Vector3 from = root + fromPos, to = root + toPos;
    TutorialWait::Then(delayMilisecond, [self = host::Ref<TutorialHand>(this), serial, from, to, duration, loops, ease] {
        if (!self || self->showSerial_ != serial) return;
        self->gameObject()->SetActive(true);
        // An older move has to end before the new one starts, or two tweens would write the same
        // position.
        self->_tweenerMove.Kill();
        host::Transform* moved = self->Moved();
        // The setter runs on later frames, when the transform may be gone, so it goes through a
        // Ref and not the raw pointer.
        const host::Ref<host::Transform> target(moved);
        self->_tweenerMove = host::Tweens::To([from] { return from; },
                                              [target](host::Vector3 p) {
                                                  if (host::Transform* t = target.Get()) t->SetPosition(p);
                                              },
                                              to, duration)
                                 .SetLoops(loops, host::LoopType::Restart)
                                 .SetEase(ease)
                                 .SetUpdate(true)
                                 .SetTarget(moved);
    });
}

void TutorialHand::Hide() {
    // Counting up first cancels a show that is still waiting, which would otherwise switch the
    // hand back on.
    ++showSerial_;
    _tweenerMove.Kill();
    _tweenerMove = host::Tween();
    gameObject()->SetActive(false);
}

}  // namespace velmo

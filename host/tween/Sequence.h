#pragma once
// Sequence: a timeline of tweens and callbacks that plays as one tween (Tweens::Sequence() makes one).
//
//   auto s = Tweens::Sequence().SetId("12-Show-Move").SetUpdate(true);
//   s.Append(Tweens::LocalMove(t, a, 0.3f)).Join(Tweens::Scale(t, b, 0.3f)).AppendCallback(done);
//
// Append puts a tween at the current end, Join at the start of the one added last, Insert at a time; a
// tween's own delay moves it later on the timeline. A tween joins at most one sequence, before it
// starts, and a sequence takes no more items once it has started. Nested tweens never loop for ever
// (an endless count becomes one loop); the sequence itself may. By default a sequence eases Linear.
// A sequence with no items and no callbacks is dropped on its first update.

#include <functional>

#include "host/tween/BasicTween.h"
#include "host/tween/Tween.h"

namespace host {

class Sequence : public BasicTween<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(detail::TweenRecord* record) : BasicTween(record) {}

    Sequence Append(const Tween& tween) const;
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    // Puts the tween first, moving everything else later by its delay and duration.
    Sequence Prepend(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

private:
    friend class Tween;
    template <class F>
    Sequence Add(const Tween& tween, F&& insert) const;
};

extern template class BasicTween<Sequence>;

}  // namespace host

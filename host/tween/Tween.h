#pragma once
// Tween: the handle of any tween, sequences included (a Sequence converts to it). Tweens are made by
// Tweens::To, Tweens::Move and the other factories; see BasicTween for the settings and controls.

#include "host/tween/BasicTween.h"

namespace host {

class Sequence;

class Tween : public BasicTween<Tween> {
public:
    // A handle to nothing: every call does nothing.
    Tween() = default;
    Tween(const Sequence& sequence);  // NOLINT: implicit, a sequence is a tween
    explicit Tween(detail::TweenRecord* record) : BasicTween(record) {}

    // Runs from the end value it was made with to the value the target has now, and puts the target at
    // that start at once. Relative: the start is the current value plus the end value.
    Tween From(bool relative = false) const;

private:
    friend class Sequence;
};

extern template class BasicTween<Tween>;

}  // namespace host

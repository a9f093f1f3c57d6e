/*
 * Builds a timeline through handles: each call looks up the record, checks it and passes the item
 * on to SequenceRecord. Tweens go through Add, which logs why one is refused; intervals and
 * callbacks are dropped silently when the sequence is locked. Each call returns the same handle,
 * so calls can be chained.
 */
#include "host/tween/Sequence.h"

#include <utility>

#include "host/core/Debug.h"
#include "host/tween/SequenceRecord.h"

namespace host {

using detail::SequenceRecord;
using detail::TweenRecord;

template <class F>
Sequence Sequence::Add(const Tween& tween, F&& insert) const {
    TweenRecord* s = Record();
    if (!s || !s->isSequence()) return *this;
    if (s->creationLocked) {
        Debug::LogError("Tween: a sequence takes no more items once it has started or is nested");
        return *this;
    }
    TweenRecord* t = tween.Record();
    if (!t) {
        Debug::LogError("Tween: cannot add a dead tween to a sequence");
    } else if (t == s) {
        Debug::LogError("Tween: a sequence cannot hold itself");
    } else if (t->parent) {
        // Tested before creationLocked, because nesting locks a tween too and this message is the
        // more exact one.
        Debug::LogError("Tween: the tween is already in a sequence");
    } else if (t->creationLocked) {
        Debug::LogError("Tween: a tween that has started cannot join a sequence");
    } else {
        insert(static_cast<SequenceRecord&>(*s), *t);
    }
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    return Add(tween, [](SequenceRecord& s, TweenRecord& t) { s.Append(t); });
}

Sequence Sequence::Join(const Tween& tween) const {
    // The shared time is that of the last item placed, its delay included; callbacks and intervals
    // move it as well.
    return Add(tween, [](SequenceRecord& s, TweenRecord& t) { s.Join(t); });
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    return Add(tween, [atSeconds](SequenceRecord& s, TweenRecord& t) {
        s.Insert(t, atSeconds > 0 ? atSeconds : 0);
    });
}

Sequence Sequence::Prepend(const Tween& tween) const {
    return Add(tween, [](SequenceRecord& s, TweenRecord& t) { s.Prepend(t); });
}

Sequence Sequence::AppendInterval(float seconds) const {
    auto* s = Record();
    // An interval only lengthens the timeline; a negative one would pull the end back over items
    // already placed.
    if (s && s->isSequence() && !s->creationLocked && seconds > 0)
        static_cast<SequenceRecord&>(*s).AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    auto* s = Record();
    // The current duration is the end: after tweens filling 0.5 seconds the callback sits at 0.5.
    if (s && s->isSequence() && !s->creationLocked)
        static_cast<SequenceRecord&>(*s).InsertCallback(std::move(callback), s->duration);
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    auto* s = Record();
    if (s && s->isSequence() && !s->creationLocked)
        static_cast<SequenceRecord&>(*s).InsertCallback(std::move(callback), atSeconds > 0 ? atSeconds : 0);
    return *this;
}

}  // namespace host

#include "host/tween/SequenceRecord.h"

#include <algorithm>
#include <utility>

namespace host::detail {

void SequenceRecord::Insert(TweenRecord& tween, double at) {
    at += tween.delay;
    lastInsertTime_ = at;
    tween.parent = this;
    tween.creationLocked = true;
    if (tween.loops == -1) tween.loops = 1;  // only the outermost sequence may loop for ever
    tween.autoKill = false;
    tween.delay = tween.elapsedDelay = 0;
    tween.delayComplete = true;
    const double end = at + tween.duration * tween.loops;
    duration = std::max(duration, end);
    items_.push_back(Item{&tween, {}, at, end});
}

void SequenceRecord::InsertCallback(std::function<void()> callback, double at) {
    lastInsertTime_ = at;
    items_.push_back(Item{nullptr, std::move(callback), at, at});
    duration = std::max(duration, at);
}

void SequenceRecord::Prepend(TweenRecord& tween) {
    if (tween.loops == -1) tween.loops = 1;
    const double shift = tween.delay + tween.duration * tween.loops;
    duration += shift;
    for (Item& item : items_) {
        item.start += shift;
        item.end += shift;
    }
    Insert(tween, 0);
}

void SequenceRecord::AppendInterval(double seconds) {
    lastInsertTime_ = duration;
    duration += seconds;
}

bool SequenceRecord::Startup() {
    if (items_.empty() && !HasAnyCallback()) return false;  // nothing to run and nobody to tell
    startupDone = true;
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    if (isRelative)
        for (Item& item : items_)
            if (item.tween) item.tween->isRelative = true;
    return true;
}

double SequenceRecord::TimelineAt(double loopPosition, bool inverse) const {
    double t = loopPosition;
    if (ease != Ease::Linear)
        t = duration *
            EvaluateEase(ease, static_cast<float>(t), static_cast<float>(duration), overshoot, period);
    return inverse ? duration - t : t;
}

bool SequenceRecord::InverseLoop(int loopIndex) const {
    return loopType == LoopType::Yoyo && loopIndex % 2 != 0;
}

int SequenceRecord::LoopIndex(double loopPosition, int loopsDone) const {
    // At the very end of a loop the sequence is still in that loop.
    return loopPosition >= duration && loopsDone > 0 ? loopsDone - 1 : loopsDone;
}

bool SequenceRecord::ApplyTween(double prevPosition, int prevCompletedLoops, int, bool,
                                TweenUpdateMode mode) {
    const int fromLoop = LoopIndex(prevPosition, prevCompletedLoops);
    const int toLoop = LoopIndex(position, completedLoops);
    double from = TimelineAt(prevPosition, InverseLoop(fromLoop));
    const double to = TimelineAt(position, InverseLoop(toLoop));
    // Callbacks at the very start fire when the sequence sets out from it (once, until it comes back).
    bool includeFrom = prevPosition <= 0 && prevCompletedLoops == 0 && !startFired_;
    const bool startsHere = includeFrom;

    // A jump (complete, rewind, goto) goes straight there; playing runs through every loop on the way, so
    // that no item or callback is skipped.
    if (mode == TweenUpdateMode::Update && fromLoop != toLoop) {
        const double expectedPosition = position;
        const int expectedLoops = completedLoops;
        const bool forwards = toLoop > fromLoop;
        for (int loop = fromLoop; loop != toLoop; loop += forwards ? 1 : -1) {
            const double edge = TimelineAt(forwards ? duration : 0, InverseLoop(loop));
            if (Travel(from, edge, mode, includeFrom)) return true;
            includeFrom = false;
            if (loopType == LoopType::Yoyo) {
                from = edge;  // turns round where it is
            } else if (forwards) {
                // The next loop starts over: a restart puts every item back first; an incremental loop
                // carries on from the ends.
                if (loopType == LoopType::Restart) Travel(duration, 0, TweenUpdateMode::Goto, false);
                from = 0;
                includeFrom = true;
            } else {
                Travel(0, duration, TweenUpdateMode::Goto, false);
                from = duration;
            }
            // A callback moved the sequence elsewhere: that move has been applied already.
            if (!active || position != expectedPosition || completedLoops != expectedLoops) return !active;
        }
    }
    const bool killed = Travel(from, to, mode, includeFrom);
    startFired_ = startsHere && mode == TweenUpdateMode::Update && position <= 0 && completedLoops == 0;
    return killed;
}

bool SequenceRecord::Travel(double fromT, double toT, TweenUpdateMode mode, bool includeFrom) {
    const bool fire = mode == TweenUpdateMode::Update;
    if (toT < fromT) {
        for (std::size_t i = items_.size(); i-- > 0;) {
            if (!active) return true;  // killed by a callback
            const Item& item = items_[i];
            if (!item.tween) {
                const bool crossed =
                    (toT <= item.start && item.start < fromT) || (includeFrom && item.start == fromT);
                if (fire && crossed && !Invoke(item.callback)) return true;
                continue;
            }
            TweenRecord& tween = *item.tween;
            if (item.end < toT || item.start > fromT) continue;
            if (!tween.startupDone) continue;  // never started: nothing to take back
            tween.isBackwards = true;
            if (tween.Goto(std::max(0.0, toT - item.start), false, mode) && DropFailed(i)) return true;
        }
        return false;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!active) return true;
        const Item& item = items_[i];
        if (!item.tween) {
            const bool crossed =
                (fromT < item.start && item.start <= toT) || (includeFrom && item.start == fromT);
            if (fire && crossed && !Invoke(item.callback)) return true;
            continue;
        }
        if (item.start > toT || (item.start > 0 && item.end <= fromT) ||
            (item.start <= 0 && item.end < fromT))
            continue;
        TweenRecord& tween = *item.tween;
        double gotoPos = std::max(0.0, toT - item.start);
        // Passing a tween's end always lands exactly on it, so that it completes.
        if (toT >= item.end) {
            if (!tween.startupDone && (tween.TargetLost() || !tween.Startup())) {
                if (DropFailed(i--)) return true;
                continue;
            }
            gotoPos = std::max(gotoPos, tween.fullDuration());
        }
        tween.isBackwards = false;
        if (tween.Goto(gotoPos, false, mode)) {
            if (DropFailed(i--)) return true;
        }
    }
    return false;
}

bool SequenceRecord::DropFailed(std::size_t index) {
    TweenRecord* tween = items_[index].tween;
    const bool onlyTween = items_.size() == 1;
    tween->active = false;
    tween->despawned = true;  // it failed because its target died: no OnKill into a dead object
    dropped_.push_back(tween);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    return onlyTween && !HasAnyCallback();
}

}  // namespace host::detail

#include "host/tween/SequenceRecord.h"

#include <algorithm>
#include <cmath>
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
    tween.sequencedPosition = at;
    tween.sequencedEndPosition = at + tween.duration * tween.loops;
    duration = std::max(duration, tween.sequencedEndPosition);
    items_.push_back(Item{&tween, {}, at, tween.sequencedEndPosition});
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
        if (item.tween) {
            item.tween->sequencedPosition = item.start;
            item.tween->sequencedEndPosition = item.end;
        }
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

bool SequenceRecord::ApplyTween(double prevPosition, int prevCompletedLoops, int newCompletedSteps,
                                bool useInversePosition, TweenUpdateMode mode) {
    // The sequence's ease maps its own time onto the timeline of its items.
    double prevPos = prevPosition;
    double newPos = position;
    if (ease != Ease::Linear) {
        const auto d = static_cast<float>(duration);
        prevPos = duration * EvaluateEase(ease, static_cast<float>(prevPos), d, overshoot, period);
        newPos = duration * EvaluateEase(ease, static_cast<float>(newPos), d, overshoot, period);
    }

    double from = 0;
    double to = 0;
    bool prevPosIsInverse = loopType == LoopType::Yoyo &&
                            (prevPos < duration ? prevCompletedLoops % 2 != 0 : prevCompletedLoops % 2 == 0);
    if (isBackwards) prevPosIsInverse = !prevPosIsInverse;

    // Whole loops passed in this step: run each to its end so that no callback or item is skipped.
    if (newCompletedSteps > 0) {
        const int expectedCompletedLoops = completedLoops;
        const double expectedPosition = position;
        from = prevPos;
        if (mode == TweenUpdateMode::Update) {
            for (int cycle = 0; cycle < newCompletedSteps; ++cycle) {
                if (cycle > 0)
                    from = to;
                else if (prevPosIsInverse && !isBackwards)
                    from = duration - from;
                to = prevPosIsInverse ? 0 : duration;
                if (ApplyCycle(from, to, mode, useInversePosition, prevPosIsInverse, true)) return true;
                if (loopType == LoopType::Yoyo) prevPosIsInverse = !prevPosIsInverse;
            }
            // A callback moved the sequence elsewhere: that move has been applied already.
            if (expectedCompletedLoops != completedLoops || std::abs(expectedPosition - position) > 0)
                return !active;
        } else {
            if (loopType == LoopType::Yoyo && newCompletedSteps % 2 != 0) {
                prevPosIsInverse = !prevPosIsInverse;
                prevPos = duration - prevPos;
            }
            newCompletedSteps = 0;
        }
    }
    if (newCompletedSteps > 0 && isComplete) return false;  // the loop above reached the end
    if (newCompletedSteps > 0) {
        from = useInversePosition ? duration : 0;
        // A restarting loop puts every item back at its start first.
        if (loopType == LoopType::Restart && to > 0)
            ApplyCycle(duration, 0, TweenUpdateMode::Goto, false, false, false);
    } else {
        from = useInversePosition ? duration - prevPos : prevPos;
    }
    return ApplyCycle(from, useInversePosition ? duration - newPos : newPos, mode, useInversePosition,
                      prevPosIsInverse, false);
}

bool SequenceRecord::ApplyCycle(double fromPos, double toPos, TweenUpdateMode mode, bool useInverse,
                                bool prevPosIsInverse, bool multiCycleStep) {
    if (toPos < fromPos) {
        for (std::size_t i = items_.size(); i-- > 0;) {
            if (!active) return true;  // killed by a callback
            const Item& item = items_[i];
            if (item.end < toPos || item.start > fromPos) continue;
            if (!item.tween) {
                if (mode == TweenUpdateMode::Update && prevPosIsInverse && !Invoke(item.callback))
                    return true;
                continue;
            }
            TweenRecord& tween = *item.tween;
            if (!tween.startupDone) continue;  // never started: nothing to take back
            tween.isBackwards = true;
            if (tween.Goto(std::max(0.0, toPos - item.start), false, mode)) {
                if (DropFailed(i)) return true;
                continue;
            }
            if (multiCycleStep) FixNestedSequence(tween, useInverse, prevPosIsInverse);
        }
        return false;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!active) return true;
        const Item& item = items_[i];
        if (item.start > toPos || (item.start > 0 && item.end <= fromPos) ||
            (item.start <= 0 && item.end < fromPos))
            continue;
        if (!item.tween) {
            const bool fire = (!isBackwards && !useInverse && !prevPosIsInverse) ||
                              (isBackwards && useInverse && !prevPosIsInverse);
            if (mode == TweenUpdateMode::Update && fire && !Invoke(item.callback)) return true;
            continue;
        }
        TweenRecord& tween = *item.tween;
        double gotoPos = std::max(0.0, toPos - item.start);
        // Passing a tween's end always lands exactly on it, so that it completes.
        if (toPos >= item.end) {
            if (!tween.startupDone && (tween.TargetLost() || !tween.Startup())) {
                if (DropFailed(i--)) return true;
                continue;
            }
            gotoPos = std::max(gotoPos, tween.fullDuration());
        }
        tween.isBackwards = false;
        if (tween.Goto(gotoPos, false, mode)) {
            if (DropFailed(i--)) return true;
            continue;
        }
        if (multiCycleStep) FixNestedSequence(tween, useInverse, prevPosIsInverse);
    }
    return false;
}

void SequenceRecord::FixNestedSequence(TweenRecord& tween, bool useInverse, bool prevPosIsInverse) const {
    if (!tween.isSequence()) return;
    if (position <= 0 && completedLoops == 0) {
        tween.position = 0;
        return;
    }
    bool toZero = completedLoops == 0 || (isBackwards && (completedLoops < loops || loops == -1));
    if (tween.isBackwards) toZero = !toZero;
    if (useInverse) toZero = !toZero;
    if (isBackwards && !useInverse && !prevPosIsInverse) toZero = !toZero;
    tween.position = toZero ? 0 : tween.duration;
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

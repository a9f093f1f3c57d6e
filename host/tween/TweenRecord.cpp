/*
 * Turns elapsed time into a loop count and a position, has the derived record write the value for
 * that place, then fires the callbacks. Goto converts a time into those two numbers for DoGoto,
 * which does the full bookkeeping; AdvanceWithinLoop is the short path for a step that crosses no
 * loop end. A true result from any of the three asks the caller to kill the tween. A callback may
 * kill its own tween, so DoGoto stops firing as soon as Fire returns false.
 */
#include "host/tween/TweenRecord.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "host/core/Debug.h"
#include "host/tween/SequenceRecord.h"

namespace host::detail {

double TweenRecord::fullDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
}

TweenCallbacks& TweenRecord::MutableCallbacks() {
    if (!callbacks) callbacks = std::make_unique<TweenCallbacks>();
    return *callbacks;
}

bool TweenRecord::HasAnyCallback() const {
    if (!callbacks) return false;
    const auto& c = *callbacks;
    return c.onStart || c.onPlay || c.onUpdate || c.onStepComplete || c.onComplete || c.onKill;
}

// Reads active only after the callback has run, since the callback may have killed this tween.
bool TweenRecord::Invoke(const std::function<void()>& callback) {
    if (!callback || quiet) return active;
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("A tween callback threw a non-standard exception");
    }
    return active;
}

// `elapsed` is the whole time waited so far, not one frame's share: with a delay of 0.5, passing
// 0.6 gives back 0.1. Exactly 0.5 still counts as waiting.
double TweenRecord::UpdateDelay(double elapsed) {
    if (elapsed > delay) {
        elapsedDelay = delay;
        delayComplete = true;
        return elapsed - delay;
    }
    elapsedDelay = elapsed;
    return 0;
}

float TweenRecord::NestedIncrementalCycles() const {
    // At the very end of a loop the value is that loop's end, not the next loop's start plus a change.
    const auto loopsBefore = [](const TweenRecord& t) {
        // With duration 1, position 1 after one finished loop gives 0 cycles, while position 0.2
        // of the next loop gives 1.
        return std::max(0, t.position >= t.duration ? t.completedLoops - 1 : t.completedLoops);
    };
    float cycles = 0;
    if (loopType == LoopType::Incremental) cycles += static_cast<float>(loopsBefore(*this));
    if (parent && parent->loopType == LoopType::Incremental) {
        // Each sequence loop replays all of this tween's own loops: 3 incremental loops inside a
        // sequence with 2 loops behind it add 6 changes.
        const int perParentLoop = loopType == LoopType::Incremental ? loops : 1;
        cycles += static_cast<float>(perParentLoop * loopsBefore(*parent));
    }
    return cycles;
}

bool TweenRecord::DoGoto(double toPosition, int toCompletedLoops, TweenUpdateMode mode) {
    if (TargetLost()) {
        quiet = true;
        return true;
    }
    if (!startupDone && !Startup()) return true;
    if (!playedOnce && mode == TweenUpdateMode::Update) {
        playedOnce = true;
        if (!Fire(&TweenCallbacks::onStart)) return true;
        if (!Fire(&TweenCallbacks::onPlay)) return true;
    }

    const double prevPosition = position;
    const int prevCompletedLoops = completedLoops;
    completedLoops = toCompletedLoops;
    const bool wasRewound = position <= 0 && prevCompletedLoops <= 0;
    const bool wasComplete = isComplete;
    if (loops != -1) isComplete = completedLoops == loops;

    int newCompletedSteps = 0;
    if (mode == TweenUpdateMode::Update) {
        if (isBackwards) {
            newCompletedSteps = completedLoops < prevCompletedLoops
                                    ? prevCompletedLoops - completedLoops
                                    : (toPosition <= 0 && !wasRewound ? 1 : 0);
            // Stepping back from the complete state finishes no loop: when completedLoops goes
            // from 3 to 2, the count drops from 1 to 0.
            if (wasComplete) --newCompletedSteps;
        } else {
            newCompletedSteps = completedLoops > prevCompletedLoops ? completedLoops - prevCompletedLoops : 0;
        }
    } else if (isSequence()) {
        newCompletedSteps = std::abs(prevCompletedLoops - toCompletedLoops);
    }

    // Position 0 of a later loop is the end of the loop before.
    position = toPosition;
    // With duration 2, place 0 with one loop done becomes position 2; with no loop done it stays
    // 0.
    if (position > duration)
        position = duration;
    else if (position <= 0)
        position = completedLoops > 0 || isComplete ? duration : 0;

    if (isPlaying) isPlaying = isBackwards ? !(completedLoops == 0 && position <= 0) : !isComplete;

    // A yoyo runs its odd loops backwards.
    const bool useInversePosition = hasLoops() && loopType == LoopType::Yoyo &&
                                    (position < duration ? completedLoops % 2 != 0 : completedLoops % 2 == 0);
    // At position == duration the loop just finished is already counted, so the parity above is
    // swapped: one loop done is the forward end, two is the end of the way back.
    if (ApplyTween(prevPosition, prevCompletedLoops, newCompletedSteps, useInversePosition, mode))
        return true;

    if (!Fire(&TweenCallbacks::onUpdate)) return true;
    if (mode == TweenUpdateMode::Update) {
        for (int i = 0; i < newCompletedSteps; ++i)
            if (!Fire(&TweenCallbacks::onStepComplete)) return true;
    }
    if (isComplete && !wasComplete && !Fire(&TweenCallbacks::onComplete)) return true;
    return autoKill && isComplete;
}

// Does no startup, target check or loop counting, so the tween must have started and `to` must
// stay below duration.
bool TweenRecord::AdvanceWithinLoop(double to) {
    const double prevPosition = position;
    position = to;
    const bool useInversePosition = hasLoops() && loopType == LoopType::Yoyo && completedLoops % 2 != 0;
    if (ApplyTween(prevPosition, completedLoops, 0, useInversePosition, TweenUpdateMode::Update)) return true;
    return !Fire(&TweenCallbacks::onUpdate);
}

bool TweenRecord::Goto(double to, bool andPlay, TweenUpdateMode mode) {
    isPlaying = andPlay;
    delayComplete = true;
    elapsedDelay = delay;
    int toCompletedLoops;
    double toPosition;
    if (duration <= 0) {
        toCompletedLoops = 1;
        toPosition = 0;
    } else {
        // With a 0.3 s loop, 0.299995 already counts as one finished loop, and max keeps the
        // remainder from going negative. Time 5 over 2 s loops gives 2 loops and position 1.
        toCompletedLoops = static_cast<int>(std::floor((to + kTweenTimeEpsilon) / duration));
        toPosition = std::max(0.0, to - toCompletedLoops * duration);
    }
    if (loops != -1 && toCompletedLoops >= loops) {
        toCompletedLoops = loops;
        toPosition = duration;
    }
    return DoGoto(toPosition, toCompletedLoops, mode);
}

}  // namespace host::detail

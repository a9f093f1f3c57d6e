#pragma once
// TweenRecord: the state of one tween or sequence inside the tween manager. Code outside host/tween uses
// the Tween and Sequence handles, never a record.
//
// The timing follows the well-known tween engines: a tween waits out its delay, starts (reads its start
// value) on its first update after it, then moves `position` through [0, duration] once per loop. Its
// callbacks fire in this order within one update: OnStart and OnPlay (first play), OnUpdate, OnStepComplete
// (once per finished loop), OnComplete; OnKill fires when the tween is killed, after all of those.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/tween/Ease.h"
#include "host/tween/LoopType.h"

namespace host::detail {

class SequenceRecord;

// How a jump in time treats the callbacks: Update (a frame, or a completion asked for "with callbacks")
// fires them all; Goto (complete, rewind, goto) fires neither OnStart nor OnStepComplete nor callbacks
// placed in sequences.
enum class TweenUpdateMode { Update, Goto };

struct TweenCallbacks {
    std::function<void()> onStart;
    std::function<void()> onPlay;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

// Times closer than this to a loop's end count as at the end, so that frames of 0.1 s finish a 0.3 s tween
// after three frames despite rounding.
inline constexpr double kTweenTimeEpsilon = 1e-5;

class TweenRecord {
public:
    using Callback = std::function<void()> TweenCallbacks::*;

    explicit TweenRecord(bool isSequence) : isSequence_(isSequence) {}
    virtual ~TweenRecord() = default;
    TweenRecord(const TweenRecord&) = delete;
    TweenRecord& operator=(const TweenRecord&) = delete;

    bool isSequence() const { return isSequence_; }

    // Fields that the per-frame update rarely reads come first, so that the ones it reads every frame
    // share cache lines with the value tween's setter that follows them.

    // Identity in the manager's pool; `serial` is unique for the process, so a stale handle never
    // finds a newer record in the same slot.
    std::uint32_t slot = 0;
    std::uint32_t serial = 0;
    std::string id;
    double delay = 0;
    double elapsedDelay = 0;

    // Settings.
    Ref<Object> target;
    bool hasTarget = false;
    bool realTime = false;
    bool autoKill = true;
    bool isRelative = false;
    bool isFrom = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultEaseOvershoot;
    float period = kDefaultEasePeriod;
    int loops = 1;  // -1: for ever
    double duration = 0;

    // State.
    bool active = true;      // false once killed
    bool quiet = false;      // killed because its target died: no more callbacks, not even OnKill
    bool despawned = false;  // OnKill has been dealt with
    bool isPlaying = true;
    bool isComplete = false;
    bool isBackwards = false;
    bool delayComplete = true;
    bool playedOnce = false;
    bool startupDone = false;
    bool creationLocked = false;  // started or nested: loops, delay, relative and from are fixed
    int completedLoops = 0;
    double position = 0;  // within the current loop

    SequenceRecord* parent = nullptr;
    std::unique_ptr<TweenCallbacks> callbacks;

    bool hasLoops() const { return loops == -1 || loops > 1; }
    double fullDuration() const;
    // A target was set and has been destroyed.
    bool TargetLost() const { return hasTarget && !target; }
    TweenCallbacks& MutableCallbacks();
    bool HasAnyCallback() const;
    // Runs one of its callbacks, or another one on its behalf (an exception is logged and swallowed).
    // False when the tween died meanwhile.
    bool Fire(Callback which) {
        if (!callbacks || !((*callbacks).*which)) return active;
        // A copy: the callback may replace itself through its handle while it runs.
        return Invoke(std::function<void()>((*callbacks).*which));
    }
    bool Invoke(const std::function<void()>& callback);

    // Takes the remaining delay out of `elapsed`: the time left for the tween itself (0 while waiting).
    double UpdateDelay(double elapsed);
    // Moves to the given place within the given loop, applies the value and fires the callbacks.
    // True when the tween must now be killed.
    bool DoGoto(double toPosition, int toCompletedLoops, TweenUpdateMode mode);
    // The usual frame of a running tween: it moves to `to`, still inside its current loop. True when the
    // tween must now be killed.
    bool AdvanceWithinLoop(double to);
    // Moves to a time counted across loops (not delays), playing or paused afterwards.
    bool Goto(double to, bool andPlay, TweenUpdateMode mode);

    // Reads the start value (first play); false when the tween cannot run.
    virtual bool Startup() = 0;
    // For value tweens: take the current value as the end and start from `from` now.
    virtual void SetFrom(bool relative) { (void)relative; }

protected:
    // Writes the value for the current position. True when the tween must be killed.
    virtual bool ApplyTween(double prevPosition, int prevCompletedLoops, int newCompletedSteps,
                            bool useInversePosition, TweenUpdateMode mode) = 0;
    // How many whole changes incremental loops (its own and its sequence's) add to the start value.
    float IncrementalCycles() const {
        if (loopType != LoopType::Incremental && !parent) return 0;
        return NestedIncrementalCycles();
    }

private:
    float NestedIncrementalCycles() const;
    bool isSequence_;
};

}  // namespace host::detail

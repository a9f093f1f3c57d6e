#pragma once
// SequenceRecord: a timeline of nested tweens and callbacks. The sequence owns the timing: its nested
// tweens keep their own duration, ease and loops but lose their delay (it becomes their place on the
// timeline), their auto-kill and any endless loop (one loop instead). A sequence's ease warps its whole
// timeline; by default it is Linear.

#include <functional>
#include <vector>

#include "host/tween/TweenRecord.h"

namespace host::detail {

class SequenceRecord final : public TweenRecord {
public:
    struct Item {
        TweenRecord* tween = nullptr;  // none for a callback
        std::function<void()> callback;
        double start = 0;
        double end = 0;
    };

    SequenceRecord() : TweenRecord(true) { ease = Ease::Linear; }

    // Places a tween at a time (its delay is added to it) or a callback.
    void Insert(TweenRecord& tween, double at);
    void InsertCallback(std::function<void()> callback, double at);
    void Append(TweenRecord& tween) { Insert(tween, duration); }
    void Join(TweenRecord& tween) { Insert(tween, lastInsertTime_); }
    void Prepend(TweenRecord& tween);
    void AppendInterval(double seconds);

    // Every nested tween, also those dropped after their target died (the manager frees them with the
    // sequence).
    template <class F>
    void ForEachNested(F&& f) const {
        for (const Item& item : items_)
            if (item.tween) f(*item.tween);
        for (TweenRecord* tween : dropped_) f(*tween);
    }

    bool Startup() override;

protected:
    bool ApplyTween(double prevPosition, int prevCompletedLoops, int newCompletedSteps,
                    bool useInversePosition, TweenUpdateMode mode) override;

private:
    // Where the items stand at a place within a loop, after the sequence's ease and a yoyo's turn.
    double TimelineAt(double loopPosition, bool inverse) const;
    bool InverseLoop(int loopIndex) const;
    int LoopIndex(double loopPosition, int loopsDone) const;
    // Moves the items from one timeline time to another: the tweens on the way are set (in the travel's
    // direction) and, when playing, the callbacks passed fire. True when the sequence must be killed.
    bool Travel(double fromT, double toT, TweenUpdateMode mode, bool includeFrom);
    // A nested tween failed (its target died). False when the sequence carries on without it.
    bool DropFailed(std::size_t index);

    std::vector<Item> items_;
    std::vector<TweenRecord*> dropped_;
    bool startFired_ = false;  // the callbacks at time 0 fired and the sequence has not moved since
    double lastInsertTime_ = 0;
};

}  // namespace host::detail

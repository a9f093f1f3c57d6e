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
    bool ApplyCycle(double from, double to, TweenUpdateMode mode, bool useInverse, bool prevPosIsInverse,
                    bool multiCycleStep);
    // After a whole loop, a nested sequence sits at its start or end so that its callbacks fire again.
    void FixNestedSequence(TweenRecord& tween, bool useInverse, bool prevPosIsInverse) const;
    // A nested tween failed (its target died). False when the sequence carries on without it.
    bool DropFailed(std::size_t index);

    std::vector<Item> items_;
    std::vector<TweenRecord*> dropped_;
    double lastInsertTime_ = 0;
};

}  // namespace host::detail

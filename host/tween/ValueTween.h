#pragma once
// ValueTween<T>: a tween of one value (float, vectors, colour) through a getter and a setter. The start
// value is read when the tween first plays, after its delay, so a tween placed later in a sequence starts
// from wherever the ones before it left the value.

#include <functional>
#include <utility>

#include "host/tween/TweenRecord.h"

namespace host::detail {

template <class T>
class ValueTween final : public TweenRecord {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T endValue, float seconds)
        : TweenRecord(false), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {
        duration = seconds > 0 ? seconds : 0;
    }

    bool Startup() override {
        startupDone = true;
        if (!hasStart_) start_ = getter_();
        if (isRelative) end_ = start_ + end_;
        change_ = end_ - start_;
        return true;
    }

    void SetFrom(bool relative) override {
        const T current = getter_();
        start_ = relative ? current + end_ : end_;
        end_ = current;
        hasStart_ = true;
        isFrom = true;
        isRelative = false;
        setter_(start_);
    }

protected:
    bool ApplyTween(double, int, int, bool useInversePosition, TweenUpdateMode) override {
        const double at = useInversePosition ? duration - position : position;
        const float eased =
            EvaluateEase(ease, static_cast<float>(at), static_cast<float>(duration), overshoot, period);
        setter_(start_ + change_ * IncrementalCycles() + change_ * eased);
        return false;
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    T change_{};
    bool hasStart_ = false;
};

}  // namespace host::detail

#pragma once
// AccessorTween<T>: the base of the tweens that read and write one value through a getter and a setter.
// The value the tween starts from is read when it first plays (after its delay), so a tween placed later
// in a sequence starts from wherever the ones before it left the value.

#include <functional>
#include <utility>

#include "host/tween/TweenRecord.h"

namespace host::detail {

template <class T>
class AccessorTween : public TweenRecord {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    bool Startup() override {
        ReadStart();
        return true;
    }

protected:
    // Writes the value `at` seconds into a loop (a yoyo's way back already counted backwards).
    virtual void Apply(double at) = 0;

    bool ApplyTween(double, int, int, bool useInversePosition, TweenUpdateMode) final {
        Apply(useInversePosition ? duration - position : position);
        return false;
    }
    float EaseAt(double at) const {
        return EvaluateEase(ease, static_cast<float>(at), static_cast<float>(duration), overshoot, period);
    }

    AccessorTween(Getter getter, Setter setter, float seconds)
        : TweenRecord(false), setter_(std::move(setter)), getter_(std::move(getter)) {
        duration = seconds > 0 ? seconds : 0;
    }

    // Reads the start value, unless From already set it.
    void ReadStart() {
        startupDone = true;
        if (!hasStart_) start_ = getter_();
    }

    // Every frame writes through the setter from the start value: they come first.
    Setter setter_;
    T start_{};
    Getter getter_;
    bool hasStart_ = false;
};

}  // namespace host::detail

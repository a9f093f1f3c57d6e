/*
 * Startup fixes the start and the change; Apply scales that change by the eased progress and hands
 * the result to the setter.
 */
#pragma once
// ValueTween<T>: a tween of one value (float, vectors, colour) from its start value to an end value.

#include "host/tween/AccessorTween.h"

namespace host::detail {

template <class T>
class ValueTween final : public AccessorTween<T> {
public:
    using typename AccessorTween<T>::Getter;
    using typename AccessorTween<T>::Setter;

    ValueTween(Getter getter, Setter setter, T endValue, float seconds)
        : AccessorTween<T>(std::move(getter), std::move(setter), seconds), end_(endValue) {}

    bool Startup() override {
        this->ReadStart();
        if (this->isRelative) end_ = this->start_ + end_;
        change_ = end_ - this->start_;
        return true;
    }

    // Makes the current value the end. From 10 with an end of 4, a relative call starts at 14, an
    // absolute one at 4. Clearing isRelative keeps Startup from adding the start to that end
    // again.
    void SetFrom(bool relative) override {
        const T current = this->getter_();
        this->start_ = relative ? current + end_ : end_;
        end_ = current;
        this->hasStart_ = true;
        this->isFrom = true;
        this->isRelative = false;
        this->setter_(this->start_);
    }

protected:
    void Apply(double at) override {
        this->setter_(this->start_ + change_ * this->IncrementalCycles() + change_ * this->EaseAt(at));
    }

private:
    T change_{};
    T end_{};
};

}  // namespace host::detail

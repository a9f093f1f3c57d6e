#include "host/tween/RotateTween.h"

#include <cmath>
#include <utility>

namespace host::detail {

namespace {

// The change on one axis that takes the shorter way round.
float ShortestTurn(float change) {
    const float size = std::abs(change);
    if (size <= 180) return change;
    return change > 0 ? -(360 - size) : 360 - size;
}

}  // namespace

RotateTween::RotateTween(Getter getter, Setter setter, Vector3 endAngles, float seconds, RotateMode mode)
    : TweenRecord(false),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      mode_(mode),
      end_(endAngles) {
    duration = seconds > 0 ? seconds : 0;
}

bool RotateTween::Startup() {
    startupDone = true;
    if (!hasStart_) start_ = getter_().eulerAngles();
    if (isRelative) end_ += start_;
    if (mode_ == RotateMode::Fast && !isRelative) {
        // Start angles are in [0, 360); end angles beyond a full turn are brought back first.
        Vector3 end = end_;
        for (int axis = 0; axis < 3; ++axis)
            if (end[axis] > 360) end[axis] = std::fmod(end[axis], 360.0f);
        const Vector3 change = end - start_;
        change_ = {ShortestTurn(change.x), ShortestTurn(change.y), ShortestTurn(change.z)};
    } else if (mode_ == RotateMode::FastBeyond360 || isRelative) {
        change_ = end_ - start_;
    } else {
        change_ = end_;  // the axis-add modes add the end angles as they are
    }
    return true;
}

void RotateTween::SetFrom(bool relative) {
    const Vector3 current = getter_().eulerAngles();
    start_ = relative ? current + end_ : end_;
    end_ = current;
    hasStart_ = true;
    isFrom = true;
    isRelative = false;
    setter_(Quaternion::Euler(start_));
}

bool RotateTween::ApplyTween(double, int, int, bool useInversePosition, TweenUpdateMode) {
    const double at = useInversePosition ? duration - position : position;
    const float eased =
        EvaluateEase(ease, static_cast<float>(at), static_cast<float>(duration), overshoot, period);
    if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
        const Quaternion startRotation = Quaternion::Euler(start_);
        const Quaternion added = Quaternion::Euler(change_ * eased);
        setter_(mode_ == RotateMode::WorldAxisAdd ? added * startRotation : startRotation * added);
    } else {
        setter_(Quaternion::Euler(start_ + change_ * IncrementalCycles() + change_ * eased));
    }
    return false;
}

}  // namespace host::detail

/*
 * Turns a rotation by interpolating Euler angles, not quaternions, so a turn can exceed 180
 * degrees. Startup, or SetFrom before it, fixes the start; Startup then reduces every mode to one
 * change_, which Apply scales by the ease. Each value is built from the start, so errors do not
 * pile up over frames.
 */
#include "host/tween/RotateTween.h"

#include <cmath>
#include <utility>

namespace host::detail {

namespace {

// The change on one axis that takes the shorter way round.
float ShortestTurn(float change) {
    // A change of 350 becomes -10 and -270 becomes 90; exactly 180 keeps its sign.
    const float size = std::abs(change);
    if (size <= 180) return change;
    return change > 0 ? -(360 - size) : 360 - size;
}

}  // namespace

RotateTween::RotateTween(Getter getter, Setter setter, Vector3 endAngles, float seconds, RotateMode mode)
    : AccessorTween(std::move(getter), std::move(setter), seconds), mode_(mode), end_(endAngles) {}

bool RotateTween::Startup() {
    // After SetFrom the start angles are already known; reading them back from the quaternion
    // would lose full turns (450 would return as 90).
    const bool fromSet = hasStart_;
    ReadStart();
    if (!fromSet) startAngles_ = start_.eulerAngles();
    if (isRelative) end_ += startAngles_;
    if (mode_ == RotateMode::Fast && !isRelative) {
        // Start angles are in [0, 360); end angles beyond a full turn are brought back first.
        Vector3 end = end_;
        for (int axis = 0; axis < 3; ++axis)
            if (end[axis] > 360) end[axis] = std::fmod(end[axis], 360.0f);
        const Vector3 change = end - startAngles_;
        change_ = {ShortestTurn(change.x), ShortestTurn(change.y), ShortestTurn(change.z)};
    } else if (mode_ == RotateMode::FastBeyond360 || isRelative) {
        change_ = end_ - startAngles_;
    } else {
        change_ = end_;  // the axis-add modes add the end angles as they are
    }
    return true;
}

void RotateTween::SetFrom(bool relative) {
    const Vector3 current = getter_().eulerAngles();
    startAngles_ = relative ? current + end_ : end_;
    start_ = Quaternion::Euler(startAngles_);
    // Both ends are absolute from here on, hence isRelative is cleared below.
    end_ = current;
    hasStart_ = true;
    isFrom = true;
    isRelative = false;
    setter_(start_);
}

void RotateTween::Apply(double at) {
    const float eased = EaseAt(at);
    if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
        const Quaternion added = Quaternion::Euler(change_ * eased);
        // The right-hand factor acts first: added on the left turns about the world axes, on the
        // right about the object's own.
        setter_(mode_ == RotateMode::WorldAxisAdd ? added * start_ : start_ * added);
    } else {
        setter_(Quaternion::Euler(startAngles_ + change_ * IncrementalCycles() + change_ * eased));
    }
}

}  // namespace host::detail

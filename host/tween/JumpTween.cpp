#include "host/tween/JumpTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host::detail {

JumpTween::JumpTween(Getter getter, Setter setter, Vector3 end, float power, int jumps, float seconds)
    : AccessorTween(std::move(getter), std::move(setter), seconds),
      end_(end),
      power_(power),
      jumps_(std::max(1, jumps)) {}

bool JumpTween::Startup() {
    ReadStart();
    if (isRelative) end_ += start_;
    return true;
}

void JumpTween::Apply(double at) {
    // The ease warps the jump's time; it never runs it before its start or past its end.
    const float s = std::clamp(EaseAt(at), 0.0f, 1.0f);
    const Vector3 change = end_ - start_;
    const Vector3 base = start_ + change * IncrementalCycles();

    // Each hop is one rise and one fall of equal length.
    const float halves = static_cast<float>(2 * jumps_) * s;
    const float half = std::min(std::floor(halves), static_cast<float>(2 * jumps_));
    float local = halves - half;
    if (static_cast<int>(half) % 2 != 0) local = 1 - local;  // falling
    const float hop = EvaluateEase(Ease::OutQuad, local, 1);
    const float climb = EvaluateEase(Ease::OutQuad, s, 1);

    setter_({base.x + change.x * s, base.y + power_ * hop + change.y * climb, base.z + change.z * s});
}

}  // namespace host::detail

/*
 * Works out a punch once, in the constructor, as two parallel lists: how long each swing lasts and
 * where it ends. Apply finds the swing that holds the loop time and eases from the previous end to
 * its own. The lists have equal length, at least two.
 */
#include "host/tween/PunchTween.h"

#include <algorithm>
#include <utility>

namespace host::detail {

PunchTween::PunchTween(Getter getter, Setter setter, Vector3 punch, float seconds, int vibrato,
                       float elasticity)
    : AccessorTween(std::move(getter), std::move(setter), seconds) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    float strength = punch.magnitude();
    const int swings =
        std::max(2, static_cast<int>(static_cast<float>(vibrato) * static_cast<float>(duration)));
    const float decay = strength / static_cast<float>(swings);

    // Swing i lasts in proportion to i + 1, scaled so that the swings fill the duration.
    float sum = 0;
    for (int i = 0; i < swings; ++i) {
        durations_.push_back(static_cast<float>(duration) * static_cast<float>(i + 1) /
                             static_cast<float>(swings));
        sum += durations_.back();
    }
    // With 4 swings in 1 second the raw lengths 0.25, 0.5, 0.75 and 1 sum to 2.5 and become 0.1,
    // 0.2, 0.3 and 0.4.
    for (float& d : durations_) d = sum > 0 ? d * static_cast<float>(duration) / sum : 0;

    for (int i = 0; i < swings; ++i) {
        if (i == swings - 1) {
            offsets_.push_back(Vector3::zero());
        } else {
            // With 4 swings and elasticity 1 the ends are the punch times 1, -0.75, 0.5 and 0.
            if (i == 0)
                offsets_.push_back(punch);
            else if (i % 2 != 0)
                offsets_.push_back(-Vector3::ClampMagnitude(punch, strength * elasticity));
            else
                offsets_.push_back(Vector3::ClampMagnitude(punch, strength));
            strength -= decay;
        }
    }
}

void PunchTween::Apply(double loopTime) {
    if (duration <= 0) {
        setter_(start_);
        return;
    }
    const auto at = static_cast<float>(loopTime);
    std::size_t index = 0;
    float swingStart = 0;
    // Stops at the last swing at the latest, so a time past the summed lengths still has a valid
    // index.
    for (; index + 1 < durations_.size(); ++index) {
        if (at <= swingStart + durations_[index]) break;
        swingStart += durations_[index];
    }
    const Vector3 from = index == 0 ? Vector3::zero() : offsets_[index - 1];
    const Vector3 to = offsets_[index];
    const float eased = EvaluateEase(ease, at - swingStart, durations_[index], overshoot, period);
    setter_(start_ + from + (to - from) * eased);
}

}  // namespace host::detail

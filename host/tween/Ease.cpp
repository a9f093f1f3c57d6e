/*
 * Turns a time within a tween into the eased fraction of its way, one formula per curve.
 * EvaluateEase settles an empty duration first, then computes the curve in place or calls a
 * helper, so the helpers can divide by the duration. The Bounce, Elastic and Flash helpers take
 * seconds, while the Quad ones take a ready fraction, as Flash also uses them to shape its blinks.
 * Nothing is stored between calls.
 */
#include "host/tween/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace host {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

float OutBounce(float time, float duration) {
    if ((time /= duration) < 1 / 2.75f) return 7.5625f * time * time;
    if (time < 2 / 2.75f) {
        time -= 1.5f / 2.75f;
        return 7.5625f * time * time + 0.75f;
    }
    if (time < 2.5f / 2.75f) {
        time -= 2.25f / 2.75f;
        return 7.5625f * time * time + 0.9375f;
    }
    time -= 2.625f / 2.75f;
    return 7.5625f * time * time + 0.984375f;
}

float InBounce(float time, float duration) {
    return 1 - OutBounce(duration - time, duration);
}

float InOutBounce(float time, float duration) {
    // Each half runs a whole bounce at double speed and half height; both give 0.5 at the middle.
    if (time < duration * 0.5f) return InBounce(time * 2, duration) * 0.5f;
    return OutBounce(time * 2 - duration, duration) * 0.5f + 0.5f;
}

// Elastic: an amplitude below 1 is raised to 1 with a quarter-period phase.
float ElasticPhase(float& amplitude, float period) {
    // The amplitude is a reference because the caller must go on with the raised value; below 1,
    // asin would have no result. Either phase makes the sine -1 / amplitude where the wave is
    // strongest, which joins the curve to its end value.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / kTwoPi * std::asin(1 / amplitude);
}

float InElastic(float time, float duration, float amplitude, float period) {
    if (time == 0) return 0;
    if ((time /= duration) == 1) return 1;
    if (period == 0) period = duration * 0.3f;
    const float s = ElasticPhase(amplitude, period);
    time -= 1;
    // By now time is a fraction; it is multiplied by duration again because s and period are in
    // seconds.
    return -(amplitude * std::pow(2.0f, 10 * time) * std::sin((time * duration - s) * kTwoPi / period));
}

float OutElastic(float time, float duration, float amplitude, float period) {
    if (time == 0) return 0;
    if ((time /= duration) == 1) return 1;
    if (period == 0) period = duration * 0.3f;
    const float s = ElasticPhase(amplitude, period);
    return amplitude * std::pow(2.0f, -10 * time) * std::sin((time * duration - s) * kTwoPi / period) + 1;
}

float InOutElastic(float time, float duration, float amplitude, float period) {
    if (time == 0) return 0;
    if ((time /= duration * 0.5f) == 2) return 1;
    if (period == 0) period = duration * (0.3f * 1.5f);
    const float s = ElasticPhase(amplitude, period);
    time -= 1;
    const float wave = std::sin((time * duration - s) * kTwoPi / period);
    if (time < 0) return -0.5f * (amplitude * std::pow(2.0f, 10 * time) * wave);
    return amplitude * std::pow(2.0f, -10 * time) * wave * 0.5f + 1;
}

// Flash: the time is cut into `count` steps that run forwards and backwards in turn; `shape` eases each
// step, and the result is weighted by the step's place when `period` (the power) is not 0.
float WeightedFlash(float count, float period, int stepIndex, float dir, float res) {
    float easedRes = 0;
    float finalDecimals = 0;
    // The previous step index for odd steps, so that the backward ease is not clamped.
    if (dir > 0 && static_cast<int>(count) % 2 == 0)
        ++stepIndex;
    else if (dir < 0 && static_cast<int>(count) % 2 != 0)
        ++stepIndex;
    // With count 4 and power 1 the two blinks peak at 0.5 and 0; power -1 makes that 0.5 and 1.
    // For an odd whole count finalDecimals grows to 1 by the last step, so a positive power still
    // ends at 1.
    if (period > 0) {
        const float finalTruncated = std::trunc(count);
        finalDecimals = count - finalTruncated;
        if (std::fmod(finalTruncated, 2.0f) > 0) finalDecimals = 1 - finalDecimals;
        finalDecimals = finalDecimals * stepIndex / count;
        easedRes = res * (count - stepIndex) / count;
    } else if (period < 0) {
        period = -period;
        easedRes = res * stepIndex / count;
    }
    const float diff = easedRes - res;
    res += diff * period + finalDecimals;
    // The added part can go past 1: count 3 and power 0.5 end on 1 - 0.5 + 1 = 1.5, cut to 1.
    return res > 1 ? 1 : res;
}

template <class Shape>
float Flash(float time, float duration, float count, float period, Shape shape) {
    if (count < 1) count = 1;  // less than one blink has no shape
    // Steps count from 1, and a time on a boundary belongs to the step before it. Time 0 gives
    // step 0, which is handled as a backward step and comes out as shape(0).
    const int stepIndex = static_cast<int>(std::ceil(time / duration * count));
    const float stepDuration = duration / count;
    time -= stepDuration * (stepIndex - 1);
    const float dir = stepIndex % 2 != 0 ? 1.0f : -1.0f;
    // Shifts a backward step to run from -stepDuration to 0, so time * dir falls from a whole step
    // to nothing. With count 2 and duration 1, time 0.75 is in step 2: 0.25 - 0.5 = -0.25, giving
    // shape(0.5).
    if (dir < 0) time -= stepDuration;
    const float res = shape(time * dir / stepDuration);
    return WeightedFlash(count, period, stepIndex, dir, res);
}

float QuadIn(float t) {
    return t * t;
}
float QuadOut(float t) {
    return -t * (t - 2);
}
float QuadInOut(float t) {
    t *= 2;
    if (t < 1) return 0.5f * t * t;
    t -= 1;
    return -0.5f * (t * (t - 2) - 1);
}

}  // namespace

// The setters of BasicTween rely on this to truncate the blink count, so a new Flash curve belongs
// here as well as in the switch.
bool IsFlashEase(Ease ease) {
    return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

float EvaluateEase(Ease ease, float time, float duration, float overshoot, float period) {
    if (duration <= 0) return 1;
    switch (ease) {
        case Ease::Linear:
            return time / duration;
        case Ease::InSine:
            return -std::cos(time / duration * kHalfPi) + 1;
        case Ease::OutSine:
            return std::sin(time / duration * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * time / duration) - 1);
        case Ease::InQuad:
            return QuadIn(time / duration);
        case Ease::OutQuad:
            return QuadOut(time / duration);
        case Ease::InOutQuad:
            return QuadInOut(time / duration);
        case Ease::InCubic:
            time /= duration;
            return time * time * time;
        case Ease::OutCubic:
            time = time / duration - 1;
            return time * time * time + 1;
        case Ease::InOutCubic:
            // Time runs from 0 to 2 here, and taking 2 off gives -1 to 0 for the mirrored second
            // half. At 0.75 of the way, 1.5 - 2 = -0.5 gives 0.5 * (-0.125 + 2) = 0.9375.
            if ((time /= duration * 0.5f) < 1) return 0.5f * time * time * time;
            time -= 2;
            return 0.5f * (time * time * time + 2);
        case Ease::InQuart:
            time /= duration;
            return time * time * time * time;
        case Ease::OutQuart:
            time = time / duration - 1;
            // The fourth power of a negative number is positive, so the sign is turned here,
            // unlike in OutCubic and OutQuint.
            return -(time * time * time * time - 1);
        case Ease::InOutQuart:
            if ((time /= duration * 0.5f) < 1) return 0.5f * time * time * time * time;
            time -= 2;
            return -0.5f * (time * time * time * time - 2);
        case Ease::InQuint:
            time /= duration;
            return time * time * time * time * time;
        case Ease::OutQuint:
            time = time / duration - 1;
            return time * time * time * time * time + 1;
        case Ease::InOutQuint:
            if ((time /= duration * 0.5f) < 1) return 0.5f * time * time * time * time * time;
            time -= 2;
            return 0.5f * (time * time * time * time * time + 2);
        case Ease::InExpo:
            // 2^-10 is not 0, so the start needs its own answer; OutExpo does the same at its end.
            return time == 0 ? 0 : std::pow(2.0f, 10 * (time / duration - 1));
        case Ease::OutExpo:
            return time == duration ? 1 : -std::pow(2.0f, -10 * time / duration) + 1;
        case Ease::InOutExpo:
            if (time == 0) return 0;
            if (time == duration) return 1;
            if ((time /= duration * 0.5f) < 1) return 0.5f * std::pow(2.0f, 10 * (time - 1));
            return 0.5f * (-std::pow(2.0f, -10 * (time - 1)) + 2);
        case Ease::InCirc:
            time /= duration;
            // A time past the duration would make the root's argument negative, so callers must
            // keep time within it.
            return -(std::sqrt(1 - time * time) - 1);
        case Ease::OutCirc:
            time = time / duration - 1;
            return std::sqrt(1 - time * time);
        case Ease::InOutCirc:
            if ((time /= duration * 0.5f) < 1) return -0.5f * (std::sqrt(1 - time * time) - 1);
            time -= 2;
            return 0.5f * (std::sqrt(1 - time * time) + 1);
        case Ease::InElastic:
            return InElastic(time, duration, overshoot, period);
        case Ease::OutElastic:
            return OutElastic(time, duration, overshoot, period);
        case Ease::InOutElastic:
            return InOutElastic(time, duration, overshoot, period);
        case Ease::InBack:
            time /= duration;
            return time * time * ((overshoot + 1) * time - overshoot);
        case Ease::OutBack:
            time = time / duration - 1;
            return time * time * ((overshoot + 1) * time + overshoot) + 1;
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, so a larger overshoot keeps the dip: 1.70158 becomes
            // about 2.595, whose dip of about 0.2 halves to the 0.1 of InBack.
            const float s = overshoot * 1.525f;
            if ((time /= duration * 0.5f) < 1) return 0.5f * (time * time * ((s + 1) * time - s));
            time -= 2;
            return 0.5f * (time * time * ((s + 1) * time + s) + 2);
        }
        case Ease::InBounce:
            return InBounce(time, duration);
        case Ease::OutBounce:
            return OutBounce(time, duration);
        case Ease::InOutBounce:
            return InOutBounce(time, duration);
        case Ease::Flash:
            return Flash(time, duration, overshoot, period, [](float t) { return t; });
        case Ease::InFlash:
            return Flash(time, duration, overshoot, period, QuadIn);
        case Ease::OutFlash:
            return Flash(time, duration, overshoot, period, QuadOut);
        case Ease::InOutFlash:
            return Flash(time, duration, overshoot, period, QuadInOut);
    }
    return time / duration;
}

const char* EaseName(Ease ease) {
    // The order must match the Ease enum, as the value is the index. A negative value turns into a
    // large unsigned index and gets "Unknown" too.
    static constexpr const char* kNames[] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash",
    };
    const auto index = static_cast<unsigned>(ease);
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

}  // namespace host

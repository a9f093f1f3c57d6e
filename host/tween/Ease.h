#pragma once
// Ease: the easing curves a tween can follow, and their evaluation.
//
// The curves are Robert Penner's, with the conventions of the well-known tween engines:
// - Back uses `overshootOrAmplitude` as its overshoot (1.70158 by default).
// - Elastic uses it as its amplitude (also 1.70158 by default; below 1 counts as 1) and `period` as its
// period
//   (0 picks 0.3 of the duration, 0.45 for InOut).
// - The Flash curves blink `overshootOrAmplitude` times (a whole number; the tween setters truncate it):
//   an odd count ends at the end value, an even one back at the start. `period` in [-1, 1] is the power
//   that weights the blinks by their place (0: all blinks alike). With one blink (what the default
//   overshoot truncates to) Flash is Linear, InFlash InQuad, OutFlash OutQuad and InOutFlash InOutQuad.

namespace host {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// The ease of a tween that sets none (sequences default to Linear).
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultEaseOvershoot = 1.70158f;
inline constexpr float kDefaultEasePeriod = 0.0f;

// The eased fraction (0 at the start, 1 at the end; some curves leave [0, 1] on the way) at `time` seconds
// into `duration`. A duration of 0 or less is already at its end.
float EvaluateEase(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultEaseOvershoot,
                   float period = kDefaultEasePeriod);

bool IsFlashEase(Ease ease);

// The name of the curve ("OutQuad"), for logs and test output.
const char* EaseName(Ease ease);

}  // namespace host

#include "host/tween/Ease.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace host {
namespace {

struct EaseCase {
    Ease ease;
    std::vector<std::pair<float, float>> points;  // (fraction of the duration, expected value)
};

// Reference values from Robert Penner's formulas with the defaults of the well-known engines (overshoot and
// elastic amplitude 1.70158, elastic period 0.3 of the duration, 0.45 for InOut), computed independently
// in double precision.
const std::vector<EaseCase> kPennerCases = {
    {Ease::Linear, {{0.f, 0.f}, {0.3f, 0.3f}, {1.f, 1.f}}},
    {Ease::InSine, {{0.f, 0.f}, {0.3f, 0.1089935f}, {1.f, 1.f}}},
    {Ease::OutSine, {{0.f, 0.f}, {0.3f, 0.4539905f}, {1.f, 1.f}}},
    {Ease::InOutSine, {{0.f, 0.f}, {0.3f, 0.2061074f}, {0.8f, 0.9045085f}, {1.f, 1.f}}},
    {Ease::InQuad, {{0.f, 0.f}, {0.3f, 0.09f}, {1.f, 1.f}}},
    {Ease::OutQuad, {{0.f, 0.f}, {0.3f, 0.51f}, {1.f, 1.f}}},
    {Ease::InOutQuad, {{0.f, 0.f}, {0.3f, 0.18f}, {0.8f, 0.92f}, {1.f, 1.f}}},
    {Ease::InCubic, {{0.f, 0.f}, {0.3f, 0.027f}, {1.f, 1.f}}},
    {Ease::OutCubic, {{0.f, 0.f}, {0.3f, 0.657f}, {1.f, 1.f}}},
    {Ease::InOutCubic, {{0.f, 0.f}, {0.3f, 0.108f}, {0.8f, 0.968f}, {1.f, 1.f}}},
    {Ease::InQuart, {{0.f, 0.f}, {0.3f, 0.0081f}, {1.f, 1.f}}},
    {Ease::OutQuart, {{0.f, 0.f}, {0.3f, 0.7599f}, {1.f, 1.f}}},
    {Ease::InOutQuart, {{0.f, 0.f}, {0.3f, 0.0648f}, {0.8f, 0.9872f}, {1.f, 1.f}}},
    {Ease::InQuint, {{0.f, 0.f}, {0.3f, 0.00243f}, {1.f, 1.f}}},
    {Ease::OutQuint, {{0.f, 0.f}, {0.3f, 0.83193f}, {1.f, 1.f}}},
    {Ease::InOutQuint, {{0.f, 0.f}, {0.3f, 0.03888f}, {0.8f, 0.99488f}, {1.f, 1.f}}},
    {Ease::InExpo, {{0.f, 0.f}, {0.3f, 0.0078125f}, {1.f, 1.f}}},
    {Ease::OutExpo, {{0.f, 0.f}, {0.3f, 0.875f}, {1.f, 1.f}}},
    {Ease::InOutExpo, {{0.f, 0.f}, {0.3f, 0.03125f}, {0.8f, 0.9921875f}, {1.f, 1.f}}},
    {Ease::InCirc, {{0.f, 0.f}, {0.3f, 0.0460608f}, {1.f, 1.f}}},
    {Ease::OutCirc, {{0.f, 0.f}, {0.3f, 0.7141428f}, {1.f, 1.f}}},
    {Ease::InOutCirc, {{0.f, 0.f}, {0.3f, 0.1f}, {0.8f, 0.9582576f}, {1.f, 1.f}}},
    {Ease::InElastic, {{0.f, 0.f}, {0.3f, 0.0054084f}, {1.f, 1.f}}},
    {Ease::OutElastic, {{0.f, 0.f}, {0.3f, 0.875f}, {1.f, 1.f}}},
    {Ease::InOutElastic, {{0.f, 0.f}, {0.3f, -0.0037156f}, {0.8f, 1.0132209f}, {1.f, 1.f}}},
    {Ease::InBack, {{0.f, 0.f}, {0.3f, -0.0801995f}, {1.f, 1.f}}},
    {Ease::OutBack, {{0.f, 0.f}, {0.3f, 0.9071323f}, {1.f, 1.f}}},
    {Ease::InOutBack, {{0.f, 0.f}, {0.3f, -0.0788335f}, {0.8f, 1.0925557f}, {1.f, 1.f}}},
    {Ease::InBounce, {{0.f, 0.f}, {0.3f, 0.069375f}, {1.f, 1.f}}},
    {Ease::OutBounce, {{0.f, 0.f}, {0.3f, 0.680625f}, {1.f, 1.f}}},
    {Ease::InOutBounce, {{0.f, 0.f}, {0.3f, 0.045f}, {0.8f, 0.88625f}, {1.f, 1.f}}},
};

TEST(Ease, EveryCurveMatchesPennerAtStartMidpointAndEnd) {
    for (const auto& c : kPennerCases) {
        for (const auto& [t, expected] : c.points) {
            // The duration must not matter: evaluate on 1 s and on 2.5 s.
            EXPECT_NEAR(EvaluateEase(c.ease, t, 1.0f), expected, 2e-6f) << EaseName(c.ease) << " at " << t;
            EXPECT_NEAR(EvaluateEase(c.ease, t * 2.5f, 2.5f), expected, 2e-5f)
                << EaseName(c.ease) << " at " << t;
        }
    }
}

TEST(Ease, BackTakesItsOvershootAndElasticItsAmplitudeAndPeriod) {
    // InBack with overshoot 0: a plain cubic.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 1, 0.0f), 0.125f, 1e-6f);
    // OutBack with overshoot 3 at 0.5: 1 + (-0.5)^2 * (4 * -0.5 + 3) = 1.25.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 1, 3.0f), 1.25f, 1e-6f);
    // OutElastic, amplitude 2 and period 0.4 at 0.25: 2 * 2^-2.5 * sin((0.25 - s) * 2pi / 0.4) + 1,
    // s = 0.4 / 2pi * asin(1 / 2).
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.25f, 1, 2.0f, 0.4f), 0.9084936f, 1e-5f);
    // Penner's own elastic default, amplitude 1.
    EXPECT_NEAR(EvaluateEase(Ease::InElastic, 0.3f, 1, 1.0f), -0.0039062f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::InOutElastic, 0.3f, 1, 1.0f), 0.0239389f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::InOutElastic, 0.8f, 1, 1.0f), 1.0039062f, 1e-6f);
    // An amplitude below 1 counts as 1.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutElastic, 0.3f, 1, 0.2f),
                    EvaluateEase(Ease::OutElastic, 0.3f, 1, 1.0f));
}

TEST(Ease, FlashWithOneBlinkIsTheMatchingQuadCurve) {
    const std::pair<Ease, Ease> kPairs[] = {{Ease::Flash, Ease::Linear},
                                            {Ease::InFlash, Ease::InQuad},
                                            {Ease::OutFlash, Ease::OutQuad},
                                            {Ease::InOutFlash, Ease::InOutQuad}};
    for (const auto& [flash, plain] : kPairs) {
        for (float t : {0.0f, 0.2f, 0.5f, 0.7f, 1.0f}) {
            EXPECT_NEAR(EvaluateEase(flash, t, 1, 1.0f), EvaluateEase(plain, t, 1), 1e-6f)
                << EaseName(flash) << t;
        }
    }
}

TEST(Ease, FlashBlinksItsCountOfTimesAndEndsAtTheStartForAnEvenCount) {
    // Two blinks: out to the end value and back.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.25f, 1, 2.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 1, 2.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.75f, 1, 2.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 1, 2.0f), 0.0f, 1e-6f);
    // Three blinks end at the end value; the middle one runs backwards with the step's own shape.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 1, 3.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::OutFlash, 0.5f, 1, 3.0f), 0.75f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::InFlash, 0.5f, 1, 3.0f), 0.25f, 1e-5f);
}

TEST(Ease, FlashPowerWeightsTheBlinks) {
    // Power -1 scales each blink by its place: the first of four reaches half way, the last one all the way.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.25f, 1, 4.0f, -1.0f), 0.5f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.125f, 1, 4.0f, -1.0f), 0.25f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.875f, 1, 4.0f, -1.0f), 0.5f, 1e-5f);
}

TEST(Ease, AZeroDurationIsAtItsEnd) {
    EXPECT_EQ(EvaluateEase(Ease::InQuad, 0, 0), 1.0f);
    EXPECT_EQ(EvaluateEase(Ease::OutBounce, 0, -1), 1.0f);
}

}  // namespace
}  // namespace host

/*
 * Checks where a tween's value stands after given amounts of time: delays, loops, eases, relative
 * and From ends, time scale, and jumps with Goto, Rewind and Restart. Tests step the manual clock
 * by set amounts and read the float after it; most use a linear ease so that the expected value is
 * plain arithmetic. A tween reads its start value only when it really begins, so the order of
 * assigning the value, creating the tween and running frames matters throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "tests/host/tween/TweenFixture.h"

namespace host {
namespace {

using TweenTiming = testing::TweenFixture;
using Strings = std::vector<std::string>;

TEST_F(TweenTiming, StartsOnTheNextFrameFromTheValueItFindsThenAndEasesOutQuad) {
    value = 2;
    Tween t = FloatTo(6, 1.0f);
    value = 4;  // changed before the first update: the tween starts from here
    EXPECT_EQ(value, 4);
    Frame(0.25);
    EXPECT_NEAR(value, 4 + 2 * EvaluateEase(Ease::OutQuad, 0.25f, 1), 1e-5f);
    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(value, 6);
    EXPECT_FALSE(t.IsActive());  // auto-killed at its end
}

TEST_F(TweenTiming, FramesOfOneTenthFinishATenthsDurationOnTime) {
    // In binary, three steps of 0.1 need not add up to exactly 0.3f. The tween must still finish
    // on the third frame rather than need a fourth for a tiny remainder.
    FloatTo(1, 0.3f).SetEase(Ease::Linear);
    Frames(3, 0.1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTiming, WaitsOutItsDelayBeforeReadingItsStart) {
    Tween t = FloatTo(10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frame(0.25);
    value = 5;
    Frame(0.25);  // the delay ends exactly here: nothing moves yet
    EXPECT_EQ(value, 5);
    // The start is read after the delay, so the 5 written meanwhile counts: halfway from 5 to 10
    // is 7.5.
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTiming, TimeLeftOverFromTheDelayMovesTheTweenInTheSameFrame) {
    FloatTo(10, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
    // The delay takes 0.25 s of the frame and the other 0.25 s goes to the tween, a quarter of the
    // way to 10.
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

// One loop setup with the value expected after every frame; the length of expected also sets how
// many frames the test runs.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    std::vector<float> expected;  // after each frame of 0.25 s, for a 1 s linear tween from 0 to 4
};

TEST_F(TweenTiming, LoopTypesOverSeveralCycles) {
    // A cycle's last frame shows its end value, not the start of the next: restart reads 4 and
    // then 1. Incremental begins each cycle where the last one ended, so it climbs to 12. The
    // extra last entry runs one frame past the end to show that the value holds.
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 3, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 4}},
        {"yoyo", LoopType::Yoyo, 3, {1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 4}},
        {"incremental", LoopType::Incremental, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12}},
        {"yoyo, even", LoopType::Yoyo, 2, {1, 2, 3, 4, 3, 2, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        // Each tween takes its start from value, so it must be back at 0 before the next case. The
        // tween of the case before is already dead and cannot write over it.
        value = 0;
        Tween t = FloatTo(4, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Frame(0.25);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expected) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST_F(TweenTiming, AYoyoRetracesItsEaseBackwards) {
    FloatTo(1, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frames(5, 0.25);  // 0.25 s into the way back, at the forward curve's 0.75
    // InQuad at 0.75 is 0.75 * 0.75 = 0.5625. Easing the way back as a fresh curve would give 1 -
    // 0.0625 = 0.9375 instead.
    EXPECT_NEAR(value, 0.5625f, 1e-5f);
}

TEST_F(TweenTiming, EndlessLoopsRunUntilKilled) {
    Tween t = FloatTo(1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 41 * 0.25 = 10.25 s, which is 20.5 loops of 0.5 s. Loop 20, counted from 0, runs forwards,
    // so the value is halfway up.
    Frames(41, 0.25);  // 20.5 loops
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.CompletedLoops(), 20);
    EXPECT_FLOAT_EQ(value, 0.5f);
    t.Complete();  // no end to jump to
    EXPECT_TRUE(t.IsActive());
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, ABigFrameCanFinishSeveralLoopsAtOnce) {
    int steps = 0;
    FloatTo(4, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] { ++steps; });
    // 2.5 s ends two loops and leaves 0.5 s in the third: one step callback per finished loop, and
    // a value of 4 * 0.5 = 2.
    Frame(2.5);
    EXPECT_FLOAT_EQ(value, 2);
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenTiming, RelativeEndCountsFromTheStart) {
    value = 3;
    FloatTo(2, 1.0f).SetRelative();
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTiming, FromJumpsToTheGivenValueAtOnceAndReturns) {
    value = 3;
    // From swaps the ends: the current 3 becomes the end and 10 the start. The value is written
    // right here, unlike a plain tween, which first writes in a frame.
    FloatTo(10, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_EQ(value, 10);
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 6.5f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 3);

    value = 3;
    FloatTo(1, 1.0f).From(true);  // relative: from 3 + 1
    EXPECT_EQ(value, 4);
}

TEST_F(TweenTiming, ZeroDurationFinishesOnItsFirstFrame) {
    bool completed = false;
    // Even with no duration nothing is written at creation; the jump and the completion both wait
    // for a frame.
    FloatTo(7, 0).OnComplete([&] { completed = true; });
    EXPECT_EQ(value, 0);
    Frame();
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTiming, GameTimeStandsStillAtTimeScaleZeroButRealTimeRunsOn) {
    float real = 0;
    Tween game = FloatTo(1, 1.0f).SetEase(Ease::Linear);
    Tween unscaled = Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
                         .SetEase(Ease::Linear)
                         .SetUpdate(true);
    engine->SetTimeScale(0);
    Frames(2, 0.25);
    EXPECT_EQ(value, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
    // At half speed two frames give the game tween 2 * 0.25 * 0.5 = 0.25 s, while the unscaled one
    // reaches its full second and is auto-killed.
    engine->SetTimeScale(0.5f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(real, 1);
    EXPECT_TRUE(game.IsActive());
    EXPECT_FALSE(unscaled.IsActive());
}

TEST_F(TweenTiming, ATweenMadeInACallbackFirstMovesOnTheNextFrame) {
    float second = 0;
    // The new tween appears in the middle of an update. It must not use the time of that frame, so
    // it stands at 0 first and at 0.25 / 0.5 = 0.5 one frame later.
    FloatTo(1, 0.25f).OnComplete([&] {
        Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    Frame(0.25);
    EXPECT_EQ(second, 0);
    Frame(0.25);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTiming, CreatedPausedHoldsUntilPlayed) {
    Tween t = FloatTo(1, 1.0f).SetEase(Ease::Linear);
    t.Pause();
    Frames(4, 0.25);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTiming, WithoutAutoKillItStaysForRewindAndRestart) {
    value = 1;
    Tween t = FloatTo(5, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).SetDelay(0.5f);
    // 1.5 s is the 0.5 s delay plus the whole second of the tween.
    Frames(6, 0.25);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());

    t.Rewind();
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    Frames(2, 0.25);  // the delay counts again
    EXPECT_FLOAT_EQ(value, 1);
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 2);

    t.Restart(false);  // now without the delay
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 2);
}

TEST_F(TweenTiming, GotoJumpsAcrossLoopsAndStaysPaused) {
    Tween t = FloatTo(4, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    // 1.25 s is one full loop and a quarter of the way back: 4 - 1 = 3. Goto without its second
    // argument also pauses, so the next frame changes nothing.
    t.Goto(1.25f);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(t.CompletedLoops(), 1);
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 3);
    // Passing true keeps it playing: 1.5 s and the frame make 1.75 s, three quarters of the way
    // back from 4. The percentage is taken over the three loops, not one.
    t.Goto(1.5f, true);
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_NEAR(t.ElapsedPercentage(), 1.75f / 3, 1e-6f);
}

TEST_F(TweenTiming, LoopsAndDelayAreFixedOnceStarted) {
    Tween t = FloatTo(1, 1.0f).SetEase(Ease::Linear);
    Frame(0.25);
    // Both settings come after the start and are ignored; otherwise the tween would still be
    // running after its single second.
    t.SetLoops(5).SetDelay(3);
    Frames(3, 0.25);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTiming, SetLoopsReadsZeroAsOneAndBelowMinusOneAsForEver) {
    Tween once = FloatTo(1, 1.0f).SetLoops(0);
    Tween endless = FloatTo(1, 1.0f).SetLoops(-5);
    // Duration counts the loops, so it is infinite for an endless tween.
    EXPECT_FLOAT_EQ(once.Duration(), 1);
    EXPECT_TRUE(std::isinf(endless.Duration()));
}

TEST_F(TweenTiming, FlashEasesTruncateTheirOvershootToWholeBlinks) {
    // The default overshoot 1.70158 becomes one blink: Flash runs linear and ends at the end value.
    FloatTo(1, 1.0f).SetEase(Ease::Flash);
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(value, 1);

    value = 0;
    FloatTo(1, 1.0f).SetEase(Ease::Flash, 2.9f);  // two blinks: out and back
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 1);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTiming, VectorAndColourTweensMoveEveryComponent) {
    Vector3 v{0, 0, 0};
    Color c{0, 0, 0, 1};
    Tweens::To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3(2, 4, -8), 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color(1, 0.5f, 0, 0), 1.0f).SetEase(Ease::Linear);
    Frame(0.5);
    EXPECT_EQ(v, Vector3(1, 2, -4));
    // Alpha is tweened like the other channels: from 1 to 0, so 0.5 halfway.
    EXPECT_EQ(c, Color(0.5f, 0.25f, 0, 0.5f));
}

}  // namespace
}  // namespace host

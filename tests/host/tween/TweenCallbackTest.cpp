/*
 * Checks which tween callbacks fire and in what order. Logged hooks a name onto each callback and
 * pushes it into the fixture's calls, manual frames of 0.25 s move the clock, and the tests
 * compare that log, or Events() where the updates don't matter. Clearing calls after the first
 * frame leaves just what a later control call fires.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/host/tween/TweenFixture.h"

namespace host {
namespace {

using TweenCallbacks = testing::TweenFixture;
using Strings = std::vector<std::string>;

TEST_F(TweenCallbacks, APlainRunStartsPlaysUpdatesEndsItsStepCompletesAndIsKilled) {
    Logged(FloatTo(1, 0.5f), "a");
    // Two frames cover the 0.5 s, so the second update reaches the end; step, complete and kill
    // follow it in that same frame.
    Frames(2, 0.25);
    EXPECT_EQ(calls,
              (Strings{"a:start", "a:play", "a:update", "a:update", "a:step", "a:complete", "a:kill"}));
}

TEST_F(TweenCallbacks, EachLoopEndsWithAStepAndOnlyTheLastCompletes) {
    Logged(FloatTo(1, 0.5f).SetLoops(3, LoopType::Yoyo), "a");
    Frames(6, 0.25);
    EXPECT_EQ(Events(), (Strings{"a:start", "a:play", "a:step", "a:step", "a:step", "a:complete", "a:kill"}));
}

TEST_F(TweenCallbacks, StartWaitsForTheDelay) {
    Logged(FloatTo(1, 0.5f).SetDelay(0.5f), "a");
    Frames(2, 0.25);
    EXPECT_TRUE(calls.empty());
    // The first two frames use up exactly the 0.5 s delay. Only this third one leaves time to
    // play, so OnStart waits until here.
    Frame(0.25);
    EXPECT_EQ(calls, (Strings{"a:start", "a:play", "a:update"}));
}

TEST_F(TweenCallbacks, KillFiresOnlyOnKill) {
    Tween t = Logged(FloatTo(1, 1.0f), "a");
    Frame(0.25);
    calls.clear();
    t.Kill();
    EXPECT_EQ(calls, (Strings{"a:kill"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenCallbacks, KillWithCompleteJumpsToTheEndAndCompletesBeforeTheKill) {
    Tween t = Logged(FloatTo(4, 1.0f).SetLoops(2), "a");
    Frame(0.25);
    calls.clear();
    t.Kill(true);
    EXPECT_EQ(calls, (Strings{"a:update", "a:complete", "a:kill"}));  // no step without callbacks
    EXPECT_EQ(value, 4);
}

TEST_F(TweenCallbacks, KillWithCompleteBeforeTheStartSkipsOnStart) {
    Logged(FloatTo(4, 1.0f).SetId("x"), "a");
    // The tween never had a frame, so it jumps to its end unstarted: the value is written, but
    // start and play stay silent.
    Tweens::Kill("x", true);
    EXPECT_EQ(calls, (Strings{"a:update", "a:complete", "a:kill"}));
    EXPECT_EQ(value, 4);
}

TEST_F(TweenCallbacks, KillWithCompleteOfAnEndlessLoopOnlyKills) {
    Tween t = Logged(FloatTo(1, 1.0f).SetLoops(-1), "a");
    Frame(0.25);
    calls.clear();
    t.Kill(true);
    EXPECT_EQ(calls, (Strings{"a:kill"}));
}

TEST_F(TweenCallbacks, CompleteWithCallbacksAlsoFiresStartAndTheSteps) {
    Logged(FloatTo(1, 1.0f).SetLoops(3).SetId("x"), "a");
    Tweens::Complete("x", true);
    EXPECT_EQ(Events(), (Strings{"a:start", "a:play", "a:step", "a:step", "a:step", "a:complete", "a:kill"}));
}

TEST_F(TweenCallbacks, OnKillOfATweenEndingInAFrameFollowsTheWholeUpdate) {
    Logged(FloatTo(1, 0.25f), "a");
    Logged(FloatTo(1, 1.0f), "b");
    Frame(0.25);
    // b starts before a:kill although a ended first, because OnKill is held back until the frame
    // has updated both tweens.
    EXPECT_EQ(Events(),
              (Strings{"a:start", "a:play", "a:step", "a:complete", "b:start", "b:play", "a:kill"}));
}

TEST_F(TweenCallbacks, ATweenKilledInItsOwnCallbackFiresNothingButOnKill) {
    // Declared first so that the lambda can capture the handle by reference; it is assigned before
    // any frame runs the callback.
    Tween t;
    // This replaces the update callback set by Logged, hence a single a:update. The frame also
    // reaches the 0.25 s end, yet the kill suppresses step and complete.
    t = Logged(FloatTo(1, 0.25f), "a").OnUpdate([&] {
        calls.push_back("a:update");
        t.Kill();
    });
    Frame(0.25);
    EXPECT_EQ(calls, (Strings{"a:start", "a:play", "a:update", "a:kill"}));
}

TEST_F(TweenCallbacks, PauseAndPlayFireOnPlayAgain) {
    Tween t = Logged(FloatTo(1, 1.0f), "a");
    Frame(0.25);
    t.Pause();
    t.Play();
    EXPECT_EQ(Events(), (Strings{"a:start", "a:play", "a:play"}));
}

TEST_F(TweenCallbacks, AThrowingCallbackIsLoggedAndTheTweenCarriesOn) {
    Tween t =
        FloatTo(1, 0.5f).SetEase(Ease::Linear).OnStart([] { throw std::runtime_error("start failed"); });
    Frame(0.25);
    EXPECT_TRUE(log->Contains("start failed"));
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenCallbacks, ACallbackMayReplaceItselfWhileItRuns) {
    int first = 0;
    int second = 0;
    Tween t = FloatTo(1, 1.0f);
    // The callback overwrites itself while running, so the callable must survive its own
    // replacement. Frame one counts in first, frame two in second.
    t.OnUpdate([&] {
        ++first;
        t.OnUpdate([&] { ++second; });
    });
    Frames(2, 0.25);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace host

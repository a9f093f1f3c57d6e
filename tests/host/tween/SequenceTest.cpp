/*
 * Checks how a Sequence lays tweens, intervals, callbacks and other sequences on one timeline and
 * plays them. The tests build a timeline, advance time by hand in frames and compare the two
 * fixture floats, the call list or the logged events after them. Frame steps are mostly halves and
 * quarters, so the sums are exact in binary and many results can be compared for equality. A
 * sequence is filled before its first frame, since it takes nothing more once it has started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/tween/TweenFixture.h"

namespace host {
namespace {

using Strings = std::vector<std::string>;

// Adds a second tweened float to the fixture, so that overlapping tweens can be told apart, and
// makes its tweens linear so that expected values are simple fractions.
class Sequences : public testing::TweenFixture {
protected:
    // Getter and setter go through the captured fixture, so the start value is whatever the field
    // holds when the tween starts.
    Tween OtherTo(float end, float seconds) {
        return Tweens::To([this] { return other; }, [this](float v) { other = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }
    Tween LinearTo(float end, float seconds) { return FloatTo(end, seconds).SetEase(Ease::Linear); }
    // Values of `value` and `other` after each of n frames of dt.
    std::vector<std::pair<float, float>> Run(int n, double dt) {
        std::vector<std::pair<float, float>> out;
        for (int i = 0; i < n; ++i) {
            // The pair is taken after the frame has run, so the first entry is the state at dt,
            // not at zero.
            Frame(dt);
            out.emplace_back(value, other);
        }
        return out;
    }
    float other = 0;
};

using Pairs = std::vector<std::pair<float, float>>;

TEST_F(Sequences, AppendPlaysInTurnAndEachTweenStartsWhereTheOneBeforeLeft) {
    Sequence s = Tweens::Sequence().Append(LinearTo(1, 1.0f)).Append(LinearTo(3, 1.0f));
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    // The second tween reads its start, 1, only when it is reached. At 1.5 s it is half way from 1
    // to 3, hence 2.
    EXPECT_EQ(Run(4, 0.5), (Pairs{{0.5f, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, JoinStartsWithTheTweenAddedLastIncludingItsDelay) {
    Tweens::Sequence()
        .Append(LinearTo(1, 1.0f))
        .Append(LinearTo(2, 1.0f).SetDelay(0.5f))  // runs from 1.5 to 2.5
        .Join(OtherTo(1, 0.5f));                   // from 1.5 to 2.0
    // The fourth sample is at 2.0 s: the delayed tween is half way from 1 to 2 and the joined one
    // has just ended.
    EXPECT_EQ(Run(5, 0.5), (Pairs{{0.5f, 0}, {1, 0}, {1, 0}, {1.5f, 1}, {2, 1}}));
}

TEST_F(Sequences, InsertPlacesATweenAtATimeAndIntervalsAndPrependMoveTheRest) {
    Sequence s = Tweens::Sequence()
                     .Append(LinearTo(1, 1.0f))
                     .AppendInterval(1.0f)
                     .Insert(0.5f, OtherTo(2, 1.0f))
                     .Prepend(LinearTo(-1, 0.5f));  // everything else now starts 0.5 s later
    // Half a second prepended, one second of tween and one of interval. The inserted tween moves
    // from 0.5 to 1.0 and ends at 2.0, inside the interval, so it adds no length.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    EXPECT_EQ(Run(5, 0.5), (Pairs{{-1, 0}, {0, 0}, {1, 1}, {1, 2}, {1, 2}}));
}

TEST_F(Sequences, CallbacksFireOnceAsTheirTimeIsPassedInTimelineOrder) {
    // The callback at 1 stretches the timeline to one second, so the appended one lands at the
    // same time and fires after it.
    Tweens::Sequence()
        .InsertCallback(1.0f, [&] { calls.push_back("at 1"); })
        .AppendCallback([&] { calls.push_back("end"); })
        .InsertCallback(0.0f, [&] { calls.push_back("at 0"); })
        .InsertCallback(0.25f, [&] { calls.push_back("at 0.25"); });
    Frame(0.5);
    EXPECT_EQ(calls, (Strings{"at 0", "at 0.25"}));
    Frame(0.5);
    EXPECT_EQ(calls, (Strings{"at 0", "at 0.25", "at 1", "end"}));
}

TEST_F(Sequences, ARestartingLoopPutsItsTweensBackAtTheirStart) {
    Logged(Tweens::Sequence().Append(LinearTo(1, 1.0f)).Append(LinearTo(3, 1.0f)).SetLoops(2), "s");
    EXPECT_EQ(Run(8, 0.5), (Pairs{{0.5f, 0}, {1, 0}, {2, 0}, {3, 0}, {0.5f, 0}, {1, 0}, {2, 0}, {3, 0}}));
    // Start and play come once, step once for each loop, and complete only after the last one.
    EXPECT_EQ(Events(), (Strings{"s:start", "s:play", "s:step", "s:step", "s:complete", "s:kill"}));
}

TEST_F(Sequences, CallbacksAtTheStartFireOnceInEveryRestartedLoop) {
    int atStart = 0;
    int inNested = 0;
    Sequence inner = Tweens::Sequence().InsertCallback(0, [&] { ++inNested; }).Append(OtherTo(1, 0.5f));
    Tweens::Sequence()
        .InsertCallback(0, [&] { ++atStart; })
        .Append(LinearTo(1, 0.5f))
        .Append(inner)  // reached exactly at a frame's end, then played on
        .SetLoops(3);
    Frames(6, 0.5);
    EXPECT_EQ(atStart, 3);
    EXPECT_EQ(inNested, 3);
}

TEST_F(Sequences, AYoyoLoopRunsItsTweensAndCallbacksBackwards) {
    int callbacks = 0;
    Tweens::Sequence()
        .Append(LinearTo(1, 1.0f))
        .Append(LinearTo(3, 1.0f))
        .InsertCallback(0.75f, [&] { ++callbacks; })
        .SetLoops(2, LoopType::Yoyo);
    // The second loop mirrors the first, so the callback at 0.75 s is passed again at 3.25 s.
    EXPECT_EQ(Run(8, 0.5), (Pairs{{0.5f, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}, {1, 0}, {0.5f, 0}, {0, 0}}));
    EXPECT_EQ(callbacks, 2);
}

TEST_F(Sequences, AnIncrementalLoopCarriesItsTweensOn) {
    // Each loop begins where the last one ended: 0 to 2, 2 to 4, 4 to 6.
    Tweens::Sequence().Append(LinearTo(2, 1.0f).SetRelative()).SetLoops(3, LoopType::Incremental);
    EXPECT_EQ(Run(6, 0.5), (Pairs{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
}

TEST_F(Sequences, CallbacksOfTheSequenceAndItsTweensInterleaveInTimeOrder) {
    Sequence s = Logged(Tweens::Sequence(), "s");
    s.Append(Logged(LinearTo(1, 0.5f), "a")).Append(Logged(LinearTo(2, 0.5f), "b"));
    Frames(2, 0.5);
    // A nested tween finishes its own events before the next one starts, but the kill events wait
    // until the sequence itself is done, with the sequence's first.
    EXPECT_EQ(Events(),
              (Strings{"s:start", "s:play", "a:start", "a:play", "a:step", "a:complete", "b:start", "b:play",
                       "b:step", "b:complete", "s:step", "s:complete", "s:kill", "a:kill", "b:kill"}));
}

TEST_F(Sequences, NestedTweensCannotLoopForEverButTheSequenceCan) {
    Sequence s = Tweens::Sequence().Append(LinearTo(1, 1.0f).SetLoops(-1)).SetLoops(-1);
    // The endless nested tween counts as a single loop of one second, so five seconds of frames
    // give five loops of the sequence.
    EXPECT_FLOAT_EQ(s.Duration(false), 1);
    Frames(10, 0.5);
    EXPECT_TRUE(s.IsActive());
    EXPECT_EQ(s.CompletedLoops(), 5);
}

TEST_F(Sequences, KillWithCompleteOfAnEndlessLoopReachesItsOnKillOnly) {
    int finished = 0;
    Tweens::Sequence()
        .SetId("7-Loop-Scale")
        .Append(LinearTo(1, 1.0f))
        .SetLoops(-1, LoopType::Yoyo)
        .OnComplete([&] { ++finished; })
        .OnKill([&] { ++finished; });
    Frame(0.5);
    EXPECT_EQ(Tweens::Kill("7-Loop-Scale", true), 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(Sequences, APausedLoopCanBePlayedWhenALeadInSequenceCompletes) {
    // A lead-in to start - 1 over half a second, then an endless swing between start - 1 and start + 1.
    value = 5;
    int done = 0;
    Sequence swing = Tweens::Sequence()
                         .SetId("3-Loop-Move")
                         .SetUpdate(true)
                         .Append(LinearTo(6, 1.0f).SetLoops(-1, LoopType::Yoyo))
                         .SetLoops(-1, LoopType::Yoyo)
                         .OnComplete([&] { ++done; })
                         .OnKill([&] { ++done; });
    // Paused before any frame, the swing has not read its start value yet. It does so when the
    // lead-in has brought the value to 4.
    swing.Pause();
    Tween leadIn = LinearTo(4, 0.5f);
    leadIn.Pause();
    Tweens::Sequence().SetId("3-Loop-Move").SetUpdate(true).Append(leadIn).OnComplete([swing] {
        swing.Play();
    });

    // With game time stopped, only sequences set to update on real time can advance.
    engine->SetTimeScale(0);
    std::vector<float> seen;
    for (int i = 0; i < 7; ++i) {
        Frame(0.25);
        seen.push_back(value);
    }
    // Two frames go down from 5 to 4, four go up from 4 to 6 at 0.5 a frame, and the last is
    // already on the way back.
    EXPECT_EQ(seen, (std::vector<float>{4.5f, 4, 4.5f, 5, 5.5f, 6, 5.5f}));
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 4.5f);  // on its way back

    // The lead-in shares this id but ended long ago, so only the swing is counted.
    EXPECT_EQ(Tweens::Kill("3-Loop-Move", true), 1);
    EXPECT_EQ(done, 1);  // an endless loop has no completion: OnKill only
}

TEST_F(Sequences, ItsEaseWarpsTheWholeTimeline) {
    Tweens::Sequence().Append(LinearTo(1, 0.5f)).Append(OtherTo(1, 0.5f)).SetEase(Ease::InQuad);
    Frame(0.5);  // InQuad(0.5) = 0.25 of the timeline
    // A quarter of the one-second timeline is 0.25 s, half of the first tween; the second is not
    // reached.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(other, 0);
}

TEST_F(Sequences, RewindPutsEveryTweenBackAtItsStartAndPauses) {
    Sequence s = Tweens::Sequence().Append(LinearTo(1, 1.0f)).Append(LinearTo(3, 1.0f)).SetDelay(0.5f);
    // Two seconds less the 0.5 s delay is 1.5 s into the timeline, half way from 1 to 3.
    Frames(4, 0.5);
    EXPECT_FLOAT_EQ(value, 2);
    s.Rewind();
    EXPECT_EQ(value, 0);
    Frames(2, 0.5);
    EXPECT_EQ(value, 0);
    s.Play();
    Frames(2, 0.5);  // the delay counts again
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(Sequences, WithOnlyCallbacksItCompletesOnItsFirstFrameAndWithNothingItIsDropped) {
    // Logged only attaches event callbacks, and having those is enough to keep a sequence without
    // any length alive until its first frame.
    Logged(Tweens::Sequence(), "s");
    Sequence empty = Tweens::Sequence();
    Frame();
    EXPECT_EQ(Events(), (Strings{"s:start", "s:play", "s:step", "s:complete", "s:kill"}));
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(Sequences, NestedTweensAreRunByTheirSequenceAlone) {
    Tween inner = LinearTo(1, 1.0f).SetId("inner");
    Sequence s = Tweens::Sequence().Append(inner);
    EXPECT_TRUE(inner.IsNested());
    // Neither the lookup by id nor the inner handle's own Kill and Pause has an effect; the tween
    // ends with its sequence.
    EXPECT_EQ(Tweens::Kill("inner"), 0);
    inner.Kill();
    inner.Pause();
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 0.5f);
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Sequences, RefuseTweensThatStartedOrAreNestedAndTakeNothingOnceStarted) {
    Tween started = LinearTo(1, 1.0f);
    Frame(0.25);
    Tween nested = OtherTo(1, 1.0f);
    Tweens::Sequence().Append(nested);
    Sequence s = Tweens::Sequence().Append(started).Append(nested);
    // Both appends are refused with one logged error each, and the timeline stays empty.
    EXPECT_FLOAT_EQ(s.Duration(), 0);
    EXPECT_EQ(log->Texts(LogType::Error).size(), 2u);

    Sequence running = Tweens::Sequence().AppendInterval(1).OnComplete([] {});
    Frame(0.25);
    running.Append(LinearTo(5, 1.0f));
    EXPECT_FLOAT_EQ(running.Duration(), 1);
}

TEST_F(Sequences, NestedSequencesPlayInsideTheirParent) {
    Sequence inner =
        Tweens::Sequence().Append(OtherTo(1, 0.5f)).AppendCallback([&] { calls.push_back("inner"); });
    Tweens::Sequence().Append(LinearTo(1, 0.5f)).Append(inner).SetLoops(2);
    // The restart of the outer loop sets the inner tween's target back to 0 in the third sample,
    // and the inner callback fires again in the fourth.
    EXPECT_EQ(Run(4, 0.5), (Pairs{{1, 0}, {1, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(calls, (Strings{"inner", "inner"}));
}

TEST_F(Sequences, RunOnRealTimeWhenAskedToWhateverTheirTweensSay) {
    Tweens::Sequence().Append(LinearTo(1, 1.0f)).SetUpdate(true);
    engine->SetTimeScale(0);
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

}  // namespace
}  // namespace host

/*
 * Checks control of tweens from outside their own handle: by id, by target, through stale handles
 * and at engine shutdown. Named makes linear one-second tweens over the fixture's floats, so after
 * each frame a float shows directly how far its tween got. Id and target calls return how many
 * tweens they acted on, which the tests compare along with the callback log. The later tests
 * destroy a target or reuse a slot and check that nothing writes to the old object or reaches the
 * wrong tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "tests/host/tween/TweenFixture.h"

namespace host {
namespace {

using Strings = std::vector<std::string>;

class TweenControl : public testing::TweenFixture {
protected:
    // The lambdas hold the raw pointer, so the float must outlive the tween. With the linear ease
    // each 0.25 s frame adds a quarter of the way to end: 1 per frame for an end of 4.
    Tween Named(const std::string& id, float* target, float end = 1) {
        return Tweens::To([target] { return *target; }, [target](float v) { *target = v; }, end, 1.0f)
            .SetEase(Ease::Linear)
            .SetId(id);
    }
    float a = 0;
    float b = 0;
    float c = 0;
};

TEST_F(TweenControl, KillByIdReachesEveryTweenWithThatIdAndNoOther) {
    Named("12-Show-Move", &a);
    Tweens::Sequence().SetId("12-Show-Move").Append(Named("inner", &b));
    Tween other = Named("12-Show-Fade", &c);
    Frame(0.25);
    // The two are the plain tween and the sequence. The inner tween has another id and is not
    // counted, but it stops with its sequence, so b stays at 0.25.
    EXPECT_EQ(Tweens::Kill("12-Show-Move"), 2);
    Frame(0.25);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
}

// The id calls look tweens up by id; the look-up must follow ids that change, tweens that die and are
// reused, and act in creation order.
TEST_F(TweenControl, IdCallsFollowChangedIdsAndFreedTweensInCreationOrder) {
    Tween first = Logged(Named("a", &a), "first");
    Logged(Named("b", &b), "second");
    first.SetId("b");  // moved: now older than the other "b"
    Frame(0.25);
    EXPECT_EQ(Tweens::Kill("a"), 0);
    // Both tweens complete before either kill callback fires, and in both rounds the older tween
    // goes first, although it took the id "b" later.
    EXPECT_EQ(Tweens::Kill("b", true), 2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"first:start", "first:play", "second:start", "second:play",
                                                  "first:complete", "second:complete", "first:kill",
                                                  "second:kill"}));
    Frame(0.25);  // the dead ones are freed; a new tween may take a freed slot
    Named("b", &c);
    // Counts of 1 here and below show that the look-up no longer holds the two dead tweens, even
    // if the new one sits in a freed slot.
    EXPECT_EQ(Tweens::Pause("b"), 1);
    EXPECT_EQ(Tweens::Kill("b"), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenControl, TweensMadeWithTheIdDuringAnIdCallAreNotReachedByIt) {
    // OnKill adds a tween under the very id being killed, while the call is still at work. The
    // call must not pick it up, or the count would be 2 and nothing would stay active.
    Named("x", &a).OnKill([this] { Named("x", &b); });
    EXPECT_EQ(Tweens::Kill("x"), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::Kill("x"), 1);
}

TEST_F(TweenControl, AnEmptyIdReachesTheTweensWithoutOne) {
    FloatTo(1, 1);
    Named("x", &a);
    // FloatTo sets no id, so the empty string matches that tween and leaves "x" alone.
    EXPECT_EQ(Tweens::Kill(""), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenControl, KillByIdWithCompleteLeavesEveryTweenAtItsEnd) {
    Logged(Named("x", &a, 4), "a");
    Logged(Named("x", &b, 5).SetLoops(-1), "b");
    // The endless tween counts as reached although it is only killed. Neither tween had a frame,
    // so no start or play shows up in the log.
    EXPECT_EQ(Tweens::Kill("x", true), 2);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 0);  // an endless loop has no end to go to
    EXPECT_EQ(Events(), (Strings{"a:complete", "a:kill", "b:kill"}));
}

TEST_F(TweenControl, CompleteByIdKeepsTweensThatDoNotAutoKill) {
    // With auto-kill off the tween outlives its completion. That lets the second Complete return 0
    // for a tween already at its end, and lets Rewind still find it.
    Tween t = Named("x", &a, 3).SetAutoKill(false);
    EXPECT_EQ(Tweens::Complete("x"), 1);
    EXPECT_EQ(a, 3);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(Tweens::Complete("x"), 0);  // already there
    EXPECT_EQ(Tweens::Rewind("x"), 1);
    EXPECT_EQ(a, 0);
}

TEST_F(TweenControl, RewindByIdGoesBackToTheStartAndPausesWithTheDelayCountingAgainWhenAsked) {
    Named("x", &a, 4).SetDelay(0.5f);
    Named("y", &b, 4).SetDelay(0.5f);
    // One second less the 0.5 s delay leaves half of the one-second run.
    Frames(4, 0.25);  // half way
    EXPECT_EQ(Tweens::Rewind("x", true), 1);
    EXPECT_EQ(Tweens::Rewind("y", false), 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    Frame(0.25);
    EXPECT_EQ(a, 0);  // paused
    Tweens::Play("x");
    Tweens::Play("y");
    // Rewind was told to include the delay for x only: x has waited 0.25 s of its 0.5 s, while y
    // moves at once to 0.25 * 4 = 1.
    Frame(0.25);
    EXPECT_EQ(a, 0);  // waiting out its delay again
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(TweenControl, PausePlayAndRestartById) {
    Named("x", &a, 4);
    Frame(0.25);
    EXPECT_EQ(Tweens::Pause("x"), 1);
    // A tween already paused is not counted again; the result is the number of tweens the call
    // changed.
    EXPECT_EQ(Tweens::Pause("x"), 0);
    Frame(0.25);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(Tweens::Play("x"), 1);
    Frame(0.25);
    EXPECT_FLOAT_EQ(a, 2);
    // Restart writes the start value at once, without waiting for a frame, and the tween plays on
    // from there.
    EXPECT_EQ(Tweens::Restart("x"), 1);
    EXPECT_EQ(a, 0);
    Frame(0.25);
    EXPECT_FLOAT_EQ(a, 1);
    // Goto also writes at once: 0.75 of the way to 4 is 3.
    EXPECT_EQ(Tweens::Goto("x", 0.75f), 1);
    EXPECT_FLOAT_EQ(a, 3);
}

TEST_F(TweenControl, TargetsAreFoundByTheObjectTheyAnimate) {
    GameObject* card = GameObject::Create("card");
    GameObject* other = GameObject::Create("other");
    Tween move = Tweens::LocalMove(card->transform(), {4, 0, 0}, 1.0f);
    Tween size = Named("size", &a).SetTarget(card);
    Tween elsewhere = Tweens::LocalMove(other->transform(), {4, 0, 0}, 1.0f);
    // Targets match exactly. LocalMove is found by the transform and the size tween by the
    // GameObject, so calls with the one do not reach the tween of the other, although both belong
    // to the same card.
    EXPECT_EQ(Tweens::Pause(card->transform()), 1);
    EXPECT_EQ(Tweens::Goto(card->transform(), 0.5f), 1);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, 3);  // OutQuad(0.5) of the way
    EXPECT_EQ(Tweens::Kill(card), 1);
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(size.IsActive());
    EXPECT_EQ(Tweens::Kill(card->transform(), true), 1);
    EXPECT_EQ(card->transform()->localPosition(), Vector3(4, 0, 0));
    EXPECT_TRUE(elsewhere.IsActive());
}

TEST_F(TweenControl, ATweenWhoseTargetIsDestroyedDiesQuietlyOnItsNextUpdate) {
    GameObject* card = GameObject::Create("card");
    Tween t = Logged(Tweens::LocalMove(card->transform(), {4, 0, 0}, 1.0f), "a");
    Frame(0.25);
    calls.clear();
    Object::DestroyImmediate(card);
    // Destroying the target does not touch the tween. The next update notices it and drops the
    // tween.
    EXPECT_TRUE(t.IsActive());
    Frame(0.25);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(calls.empty());  // not even OnKill
}

TEST_F(TweenControl, AGetterSetterTweenOfAComponentStopsWritingOnceTheComponentIsDestroyed) {
    struct Lens : Behaviour {
        float size = 5;
    };
    Lens* lens = GameObject::Create("camera")->AddComponent<Lens>();
    // The getter and setter hold a raw pointer that tells the tween nothing about lifetime.
    // SetTarget is what ties it to the component and stops the writes after the destroy.
    Tween zoom = Tweens::To([lens] { return lens->size; }, [lens](float v) { lens->size = v; }, 2.0f, 1.0f)
                     .SetTarget(lens)
                     .OnComplete([&] { calls.push_back("complete"); });
    Frame(0.25);
    Object::DestroyImmediate(lens);  // the object stays, the component goes
    Frames(4, 0.25);                 // the sanitizer would catch a write into the dead component
    EXPECT_FALSE(zoom.IsActive());
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenControl, APausedTweenIsDroppedOnceItsTargetIsDestroyed) {
    GameObject* card = GameObject::Create("card");
    // An endless, paused tween would never end by itself, so only the check for a dead target can
    // free it.
    Tween t = Tweens::PunchScale(card->transform(), {0.2f, 0.2f, 0}, 1.0f, 5, 1).SetLoops(-1);
    Frame(0.25);
    Tweens::Pause(card->transform());
    Object::DestroyImmediate(card);
    Frame(0.25);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, ControlCallsOnATweenWithADestroyedTargetNeverTouchIt) {
    GameObject* card = GameObject::Create("card");
    Logged(Tweens::Scale(card->transform(), {2, 2, 2}, 1.0f).SetId("x"), "a");
    // No frame runs between the destroy and the kill, so the kill itself has to notice the dead
    // target.
    Object::DestroyImmediate(card);
    Tweens::Kill("x", true);  // would write the end scale into the dead transform
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenControl, ANestedTweenWhoseTargetDiesDropsOutAndTheSequenceCarriesOn) {
    GameObject* card = GameObject::Create("card");
    Sequence s = Logged(Tweens::Sequence(), "s");
    // The sequence lasts 0.5 + 1 = 1.5 s, and the frames give 0.25 + 3 * 0.5 = 1.75 s. That is
    // enough to finish the second tween after the first has dropped out.
    s.Append(Tweens::LocalMove(card->transform(), {4, 0, 0}, 0.5f)).Append(Named("after", &a));
    Frame(0.25);
    Object::DestroyImmediate(card);
    Frames(3, 0.5);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(Events(), (Strings{"s:start", "s:play", "s:step", "s:complete", "s:kill"}));
}

TEST_F(TweenControl, ASequenceWhoseTargetDiesDiesWithItsTweens) {
    GameObject* card = GameObject::Create("card");
    Sequence s = Logged(Tweens::Sequence().SetTarget(card), "s");
    s.Append(Logged(Named("inner", &a), "a"));
    Frame(0.25);
    calls.clear();
    // Destroy is deferred, unlike DestroyImmediate: the next frame still moves a from 0.25 to 0.5,
    // and the one after it finds the target gone and drops the sequence with its inner tween.
    Object::Destroy(card);  // at the end of this frame
    Frames(2, 0.25);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(a, 0.5f);  // the frame of the Destroy call still ran
    EXPECT_EQ(Events(), Strings{});
}

TEST_F(TweenControl, AHandleToAKilledTweenDoesNothing) {
    Tween t = Named("x", &a);
    t.Kill();
    Frame(0.25);
    // Setters on a dead handle still return a handle, so a chain of calls stays valid and simply
    // has no effect.
    Tween same = t.SetEase(Ease::OutBack).SetLoops(3);
    same.Restart();
    same.Complete();
    Frame(0.25);
    EXPECT_EQ(a, 0);
    EXPECT_FALSE(same.IsActive());
    EXPECT_EQ(same.Duration(), 0);
    EXPECT_EQ(same.id(), "");
    Tween none;
    none.Kill();
    EXPECT_FALSE(none);
}

TEST_F(TweenControl, AHandleNeverFindsANewerTweenInTheSameSlot) {
    Tween old = Named("x", &a);
    old.Kill();
    Frame();  // frees the slot
    // The new tween may take the slot just freed, so a handle must identify its tween by more than
    // the slot. Otherwise the second Kill would hit fresh.
    Tween fresh = Named("y", &b);
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenControl, KillAllWithinACallbackFiresEachOnKillOnceAfterTheUpdate) {
    // The kill comes during a's update, before b has had its turn: b never starts and its float
    // stays 0. Both kill callbacks wait until the update is over.
    Logged(Named("x", &a), "a").OnUpdate([] { Tweens::KillAll(); });
    Logged(Named("y", &b), "b");
    Frame(0.25);
    EXPECT_EQ(Events(), (Strings{"a:start", "a:play", "a:kill", "b:kill"}));
    EXPECT_EQ(b, 0);
}

TEST_F(TweenControl, TheEngineUpdatesTweensAfterUpdateAndRoutines) {
    struct Reader : Behaviour {
        float* value = nullptr;
        std::vector<float>* seen = nullptr;
        void Update() override { seen->push_back(*value); }
    };
    std::vector<float> seen;
    auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
    reader->value = &a;
    reader->seen = &seen;
    Named("x", &a, 2);
    // Each frame the reader runs first and sees the value of the frame before: 0, then 1. The
    // tween reaches 2 only after the second read.
    Frames(2, 0.5);
    EXPECT_EQ(seen, (std::vector<float>{0, 1}));
    EXPECT_FLOAT_EQ(a, 2);
}

TEST_F(TweenControl, ShuttingTheEngineDownDropsEveryTweenWithoutCallbacks) {
    Logged(Named("x", &a), "a");
    Frame(0.25);
    calls.clear();
    // Dropping the engine is not a kill: the running tween goes without its OnKill.
    engine.reset();
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace host

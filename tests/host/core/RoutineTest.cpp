/*
 * Tests coroutines that a behaviour runs across frames, along with its delayed calls and messages
 * by name. Each routine appends to a list of steps as it passes its waits, and the tests step
 * frames, about 1/60 s each, and compare what has been written so far. Starting a routine runs it
 * at once up to its first wait; after that the frame loop resumes it, until it finishes, throws,
 * is stopped, or its object is deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

class Routines : public testing::EngineTest {
protected:
    // Ends the engine while the steps still exist: a routine left waiting, or a behaviour, may
    // hold a pointer to them.
    ~Routines() override { engine.reset(); }
    Behaviour* MakeOwner(const char* name = "owner") { return GameObject::Create(name)->AddComponent<Behaviour>(); }
    std::vector<std::string> steps;
};

// Two waits split the body into three entries, so the list shows how far a routine got. The list
// is not owned and must outlive the routine.
Routine Steps(std::vector<std::string>* out) {
    out->push_back("begin");
    co_await NextFrame{};
    out->push_back("frame");
    co_await WaitSeconds{0.5f};
    out->push_back("seconds");
}

TEST_F(Routines, RunSynchronouslyUpToTheFirstWait) {
    MakeOwner()->StartRoutine(Steps(&steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "frame"}));
    // The half second is counted from the frame that wrote "frame". After 29 frames the size is
    // still 2.
    Frames(29);  // 0.483 s
    EXPECT_EQ(steps.size(), 2u);
    // Frame 30 falls right on 0.5 s, where rounding may decide; frame 31 is past it at about 0.517
    // s.
    Frames(2);
    EXPECT_EQ(steps.back(), "seconds");
}

// Deactivation ends a routine for good. Activating the object again, even before a frame has
// passed, does not bring it back.
TEST_F(Routines, StopWhenTheirObjectIsDeactivated) {
    Behaviour* owner = MakeOwner();
    owner->StartRoutine(Steps(&steps));
    owner->gameObject()->SetActive(false);
    owner->gameObject()->SetActive(true);
    Frames(60);
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
}

TEST_F(Routines, StopWhenTheirOwnerIsDestroyed) {
    Behaviour* owner = MakeOwner();
    owner->StartRoutine(Steps(&steps));
    Object::Destroy(owner->gameObject());
    Frames(60);  // it still gets the rest of the frame in which Destroy was called
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "frame"}));
    EXPECT_EQ(engine->world().routines().Count(), 0u);
}

// Unlike deactivating the object, disabling the behaviour leaves its routines running.
TEST_F(Routines, KeepRunningWhenOnlyTheBehaviourIsDisabled) {
    Behaviour* owner = MakeOwner();
    owner->StartRoutine(Steps(&steps));
    owner->SetEnabled(false);
    Frame();
    EXPECT_EQ(steps.back(), "frame");
}

// The body is not entered at all, so even "begin" is missing; the caller gets an empty handle and
// one error is logged.
TEST_F(Routines, RefuseToStartOnAnInactiveObject) {
    Behaviour* owner = MakeOwner("sleeper");
    owner->gameObject()->SetActive(false);
    RoutineHandle h = owner->StartRoutine(Steps(&steps));
    EXPECT_FALSE(h);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(log->Texts(LogType::Error),
              (std::vector<std::string>{"Coroutine couldn't be started because the game object 'sleeper' is inactive!"}));
}

Routine WaitBoth(std::vector<std::string>* out) {
    co_await WaitSecondsRealtime{0.1f};
    out->push_back("real");
    co_await WaitSeconds{0.1f};
    out->push_back("game");
}

// The 30 frames last 0.5 s of real time, enough for the first wait of 0.1 s, but no game time
// passes for the second. At scale 1, ten frames give about 0.167 s and end it.
TEST_F(Routines, GameTimeStandsStillAtTimeScaleZeroButRealTimeGoesOn) {
    Time::SetTimeScale(0);
    MakeOwner()->StartRoutine(WaitBoth(&steps));
    Frames(30);
    EXPECT_EQ(steps, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    Frames(10);
    EXPECT_EQ(steps, (std::vector<std::string>{"real", "game"}));
}

Routine Child(std::vector<std::string>* out) {
    out->push_back("child begin");
    co_await NextFrame{};
    out->push_back("child end");
}

Routine Parent(std::vector<std::string>* out) {
    out->push_back("parent begin");
    co_await Child(out);
    out->push_back("parent end");
}

// The nested routine starts inside StartRoutine, too, and the outer one goes on in the very frame
// in which the nested one ends.
TEST_F(Routines, AwaitANestedRoutineToItsEnd) {
    MakeOwner()->StartRoutine(Parent(&steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begin", "child begin"}));
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

Routine Thrower(std::vector<std::string>* out) {
    // Waits first, so that the exception arises inside the frame loop and not inside StartRoutine.
    co_await NextFrame{};
    out->push_back("before");
    throw std::runtime_error("boom");
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    Behaviour* owner = MakeOwner();
    owner->StartRoutine(Thrower(&steps));
    // Started after the thrower on the same owner: it must still get its turn in the frame of the
    // exception, then finish within 40 frames, about 0.667 s.
    owner->StartRoutine(Steps(&steps));
    Frame();
    EXPECT_EQ(log->Texts(LogType::Exception), (std::vector<std::string>{"boom"}));
    Frames(40);
    EXPECT_EQ(steps.back(), "seconds");
}

// Takes the handle by pointer because its value exists only once StartRoutine has returned. The
// first wait makes sure it has been assigned before it is read.
Routine StopsItself(Behaviour* owner, RoutineHandle* self, std::vector<std::string>* out) {
    co_await NextFrame{};
    owner->StopRoutine(*self);
    out->push_back("after stop");  // runs on until the next wait
    co_await NextFrame{};
    out->push_back("never");
}

TEST_F(Routines, StoppingItselfEndsAtTheNextWait) {
    Behaviour* owner = MakeOwner();
    RoutineHandle h;
    h = owner->StartRoutine(StopsItself(owner, &h, &steps));
    Frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"after stop"}));
}

TEST_F(Routines, WaitForATask) {
    TaskCompletionSource<int> tcs;
    int got = 0;
    // The task is a parameter and not a capture: parameters are kept in the coroutine's frame,
    // while captures would vanish with the lambda object.
    auto body = [](Task<int> t, int* out) -> Routine { *out = co_await t; };
    MakeOwner()->StartRoutine(body(tcs.GetTask(), &got));
    Frame();
    EXPECT_EQ(got, 0);
    tcs.SetResult(7);
    Frame();
    EXPECT_EQ(got, 7);
}

// Both entries come from a single frame, so their order shows that the wait ends after LateUpdate.
TEST_F(Routines, WaitEndOfFrameResumesAfterLateUpdate) {
    struct Late : Behaviour {
        std::vector<std::string>* out;
        explicit Late(std::vector<std::string>* o) : out(o) {}
        void LateUpdate() override { out->push_back("late"); }
    };
    Behaviour* owner = GameObject::Create("x")->AddComponent<Late>(&steps);
    auto body = [](std::vector<std::string>* out) -> Routine {
        co_await WaitEndOfFrame{};
        out->push_back("end of frame");
    };
    owner->StartRoutine(body(&steps));
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"late", "end of frame"}));
}

// Calls fall due at 1 s and then every second: 61 frames (1.017 s) give one, 121 frames (2.017 s)
// two. After the cancel, two more seconds add nothing.
TEST_F(Routines, InvokeRunsOnGameTimeAndCanBeCancelled) {
    Behaviour* owner = MakeOwner();
    int calls = 0;
    owner->RegisterMethod("Tick", [&] { ++calls; });
    owner->InvokeRepeating("Tick", 1.0f, 1.0f);
    Frames(61);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(owner->IsInvoking("Tick"));
    Frames(60);
    EXPECT_EQ(calls, 2);
    owner->CancelInvoke("Tick");
    Frames(120);
    EXPECT_EQ(calls, 2);
}

// The message is queued, so nothing arrives before the next frame. Object and method are found by
// name, and the spelling must be the same on both sides.
TEST_F(Routines, SendMessageReachesARegisteredMethodOnALaterFrame) {
    Behaviour* owner = MakeOwner("VeyReceive");
    std::string got;
    owner->RegisterMessage("recieve", [&](const std::string& text) { got = text; });
    engine->SendMessage("VeyReceive", "recieve", "{\"type\":1}");
    EXPECT_EQ(got, "");
    Frame();
    EXPECT_EQ(got, "{\"type\":1}");
}

}  // namespace
}  // namespace host

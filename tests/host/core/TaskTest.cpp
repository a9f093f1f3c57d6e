/*
 * Tests awaitable tasks: immediate completion, real-time delays, combining several tasks,
 * exceptions, shutdown, and actions posted to the frame loop. A task runs straight away until it
 * meets something unfinished, and is then resumed by a frame or by its completion source. Tests
 * therefore start tasks, step frames of about 1/60 s or set results by hand, and look at the order
 * in which values were written.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "host/core/Task.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using Tasks = testing::EngineTest;

Task<int> Immediate() { co_return 5; }

Task<int> AwaitsCompleted(bool* suspended) {
    auto t = Immediate();
    *suspended = !t.IsCompleted();
    // The await binds tighter than the plus, so this is (co_await t) + 1 = 6.
    co_return co_await t + 1;
}

TEST_F(Tasks, CompleteSynchronouslyWhenNothingWaits) {
    bool suspended = true;
    Task<int> t = AwaitsCompleted(&suspended);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FALSE(suspended);
    EXPECT_EQ(t.Result(), 6);
}

Task<int> AfterDelay(int ms, int value, std::vector<int>* order) {
    co_await Delay(ms);
    order->push_back(value);
    co_return value;
}

// The slower task starts first, yet order follows the due time. Two frames (33 ms) end neither
// delay, six end the 50 ms one, and the seventh ends the 100 ms one.
TEST_F(Tasks, DelayRunsOnRealTime) {
    std::vector<int> order;
    auto slow = AfterDelay(100, 2, &order);
    auto fast = AfterDelay(50, 1, &order);
    Frames(2);
    EXPECT_TRUE(order.empty());
    Frames(4);  // 100 ms
    EXPECT_EQ(order, (std::vector<int>{1}));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(slow.IsCompleted());
}

TEST_F(Tasks, DelayIgnoresTimeScale) {
    std::vector<int> order;
    engine->SetTimeScale(0);
    auto t = AfterDelay(50, 1, &order);
    Frames(4);
    EXPECT_TRUE(t.IsCompleted());
}

// Results keep the order of the input, whatever the order of completion. Progress is finished /
// total, here in steps of 1/4, which floats hold exactly.
TEST_F(Tasks, WhenAllReportsProgressAfterEachCompletion) {
    std::vector<TaskCompletionSource<int>> sources(4);
    std::vector<Task<int>> tasks;
    for (auto& s : sources) tasks.push_back(s.GetTask());
    std::vector<float> progress;
    auto all = WhenAll(tasks, [&](float p) { progress.push_back(p); });
    sources[2].SetResult(30);
    sources[0].SetResult(10);
    EXPECT_FALSE(all.IsCompleted());
    sources[3].SetResult(40);
    sources[1].SetResult(20);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(Tasks, WhenAllOfNothingIsDoneAtOnce) {
    auto all = WhenAll(std::vector<Task<>>{});
    EXPECT_TRUE(all.IsCompleted());
}

TEST_F(Tasks, WhenAnyGivesTheFirstToFinish) {
    TaskCompletionSource<int> a, b;
    auto any = WhenAny(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
    b.SetResult(1);
    a.SetResult(2);
    // This is the position of b in the list, not the value 1 it was given. The later result of a
    // does not alter it.
    EXPECT_EQ(any.Result(), 1u);
}

Task<int> Throws() {
    co_await Delay(10);
    throw std::runtime_error("bad load");
}

Task<int> Survives(std::vector<int>* order) {
    co_await Delay(20);
    order->push_back(1);
    co_return 1;
}

Task<> AwaitsAThrower(std::vector<int>* order) {
    int v = co_await Throws();
    order->push_back(100 + v);
}

// Throws runs twice, once alone and once inside the waiter, hence two log entries. Its 10 ms end
// in the first frame, where the waiter writes 100 + 0; the 20 ms task writes its 1 a frame later.
TEST_F(Tasks, AnExceptionEndsOnlyThatTask) {
    std::vector<int> order;
    auto thrower = Throws();
    auto other = Survives(&order);
    auto waiter = AwaitsAThrower(&order);
    Frames(3);
    EXPECT_TRUE(thrower.IsFaulted());
    EXPECT_TRUE(other.IsCompleted());
    EXPECT_FALSE(other.IsFaulted());
    EXPECT_TRUE(waiter.IsCompleted());
    EXPECT_EQ(order, (std::vector<int>{100, 1}));  // the waiter got a default value and went on
    EXPECT_EQ(log->Count("bad load"), 2u);          // one per faulted task
}

TEST_F(Tasks, FireAndForgetKeepsRunning) {
    std::vector<int> order;
    AfterDelay(10, 9, &order);  // the Task value is dropped at once
    Frames(2);
    EXPECT_EQ(order, (std::vector<int>{9}));
}

// Leaves one task waiting on a source and one on a ten-second delay when the engine ends. Neither
// may write afterwards.
TEST_F(Tasks, ShutdownFreesTasksStillWaiting) {
    std::vector<int> order;
    TaskCompletionSource<> never;
    auto waits = [](Task<> t, std::vector<int>* out) -> Task<> {
        co_await t;
        out->push_back(1);
    };
    waits(never.GetTask(), &order);
    AfterDelay(10000, 1, &order);
    engine.reset();  // LeakSanitizer checks that the frames are freed
    never.SetResult();  // must not resume a freed frame
    EXPECT_TRUE(order.empty());
}

TEST_F(Tasks, PostedActionsRunNextFrameInOrder) {
    std::vector<int> order;
    engine->Post([&] { order.push_back(1); });
    // An action posted while the queue is being run waits for the frame after, so posting from
    // within cannot keep one frame going forever.
    engine->Post([&] {
        order.push_back(2);
        engine->Post([&] { order.push_back(3); });
    });
    EXPECT_TRUE(order.empty());
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace host

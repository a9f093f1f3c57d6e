#pragma once
// Routine: a coroutine that runs on a behaviour across frames.
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitSeconds{0.5f}; } }
//   StartRoutine(Blink());
//
// Waits: NextFrame, WaitSeconds (game time), WaitSecondsRealtime, WaitUntil, WaitWhile, WaitEndOfFrame,
// another Routine (started on the same behaviour, awaited to its end) and a Task (polled each frame).
// An exception that leaves a routine is written to the log and ends only that routine.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "host/core/Task.h"

namespace host {

class Behaviour;
class RoutineScheduler;

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct NextFrame {};
struct WaitEndOfFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

class Routine {
public:
    enum class WaitKind { None, Frame, GameTime, RealTime, Until, While, EndOfFrame, Child };
    // What a suspended routine waits for. The scheduler keeps it beside its own bookkeeping, so a pass over
    // many waiting routines does not touch their frames.
    struct Wait {
        WaitKind kind = WaitKind::None;
        int frame = 0;
        double until = 0;
    };

    struct promise_type {
        Wait ownWait;
        Wait* wait = &ownWait;
        std::function<bool()> predicate;
        std::uint64_t child = 0;
        std::uint64_t id = 0;
        RoutineScheduler* scheduler = nullptr;
        Behaviour* owner = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitEndOfFrame);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitSecondsRealtime w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);

        struct ChildAwaiter {
            promise_type* self;
            std::uint64_t child;
            bool await_ready() const noexcept;
            void await_suspend(std::coroutine_handle<>) noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine child);

        template <class T>
        struct TaskAwaiter {
            Task<T> task;
            bool await_ready() const noexcept { return task.IsCompleted(); }
            void await_suspend(std::coroutine_handle<>) noexcept {}
            T await_resume() {
                if constexpr (!std::is_void_v<T>) return task.Result();
            }
        };
        template <class T>
        TaskAwaiter<T> await_transform(Task<T> task) {
            if (!task.IsCompleted()) {
                wait->kind = WaitKind::Until;
                predicate = [t = task] { return t.IsCompleted(); };
            }
            return TaskAwaiter<T>{std::move(task)};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to a scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace host

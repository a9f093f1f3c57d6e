#pragma once
// Task<T>: asynchronous work awaited on the main thread (C++20 coroutines).
//
//   Task<int> LoadCount() { co_await Delay(100); co_return 3; }
//
// A task starts at once and runs synchronously up to its first real wait; awaiting a finished task does
// not suspend. Tasks are not tied to an object: check your Refs after each await. Dropping the Task value
// does not stop the work (fire and forget). An exception that leaves a task is written to the log and
// ends only that task: it completes as faulted and whoever awaits it gets a default value.
// Tasks live on the main thread; complete one from elsewhere through Engine::Post.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace host {

namespace detail {

// Every suspended task frame is known, so an engine shutdown can free them and a late completion never
// resumes a freed frame.
void RegisterTaskFrame(void* address);
void UnregisterTaskFrame(void* address);
bool IsTaskFrameLive(void* address);
// Frees every task frame still waiting (the engine's shutdown).
void DestroySuspendedTaskFrames();
void LogTaskException(std::exception_ptr error);

struct TaskStateBase {
    bool done = false;
    bool faulted = false;
    std::vector<std::coroutine_handle<>> waiters;
    std::vector<std::function<void()>> callbacks;

    void Complete(bool asFaulted);
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    template <class U>
    void return_value(U&& v) {
        state->value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromiseBase<void> {
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
    void return_void() {}
};

}  // namespace detail

template <class T = void>
class Task {
public:
    using State = detail::TaskState<T>;

    struct promise_type : detail::TaskPromiseBase<T> {
        promise_type() { detail::RegisterTaskFrame(std::coroutine_handle<promise_type>::from_promise(*this).address()); }
        ~promise_type() { detail::UnregisterTaskFrame(std::coroutine_handle<promise_type>::from_promise(*this).address()); }
        Task get_return_object() { return Task(this->state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto state = h.promise().state;
                const bool faulted = h.promise().faulted;
                h.destroy();  // free the frame first, then wake whoever waits
                state->Complete(faulted);
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() {
            faulted = true;
            detail::LogTaskException(std::current_exception());
        }
        bool faulted = false;
    };

    // An invalid task; awaiting it completes at once.
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return !state_ || state_->done; }
    bool IsFaulted() const { return state_ && state_->faulted; }

    // The result once completed (a default value for a faulted or unfinished task).
    template <class U = T>
        requires(!std::is_void_v<U>)
    U Result() const {
        if (state_ && state_->value) return *state_->value;
        return U{};
    }

    // Calls the action when the task completes (at once when it already has).
    void OnCompleted(std::function<void()> action) const {
        if (IsCompleted()) {
            action();
            return;
        }
        state_->callbacks.push_back(std::move(action));
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->done; }
        void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
        T await_resume() {
            if constexpr (!std::is_void_v<T>) {
                if (state && state->value) return std::move(*state->value);
                return T{};
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

// Completes a task from a callback: the asynchronous operations of the host hand out its task.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsCompleted() const { return state_->done; }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (state_->done) return false;
        state_->value.emplace(std::move(value));
        state_->Complete(false);
        return true;
    }
    template <class U = T>
        requires(std::is_void_v<U>)
    bool TrySetResult() {
        if (state_->done) return false;
        state_->Complete(false);
        return true;
    }
    template <class... A>
    void SetResult(A&&... a) {
        TrySetResult(std::forward<A>(a)...);
    }
    // Completes as faulted: awaiters get a default value.
    bool TrySetFaulted() {
        if (state_->done) return false;
        state_->Complete(true);
        return true;
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    TaskCompletionSource<std::decay_t<T>> tcs;
    tcs.SetResult(std::forward<T>(value));
    return tcs.GetTask();
}
Task<> CompletedTask();

// Completes after the given milliseconds of real time (at once for 0 or less).
Task<> Delay(int milliseconds);

// Completes when every task has; progress (0..1, the share done) is reported after each completion.
Task<> WhenAll(std::vector<Task<>> tasks, std::function<void(float)> progress = {});

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks, std::function<void(float)> progress = {}) {
    std::vector<Task<>> plain;
    plain.reserve(tasks.size());
    for (const auto& t : tasks) {
        TaskCompletionSource<> tcs;
        t.OnCompleted([tcs]() mutable { tcs.SetResult(); });
        plain.push_back(tcs.GetTask());
    }
    co_await WhenAll(std::move(plain), std::move(progress));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& t : tasks) results.push_back(t.Result());
    co_return results;
}

// Completes with the index of the first task to complete (the lowest index when several already have).
template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
    TaskCompletionSource<std::size_t> tcs;
    for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i].OnCompleted([tcs, i]() mutable { tcs.TrySetResult(i); });
    return tcs.GetTask();
}

}  // namespace host

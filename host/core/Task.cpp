/*
 * Completes tasks and wakes those that wait on them, with a set of live coroutine frames deciding
 * who may still be resumed. Each promise adds its frame to the set and removes it when destroyed.
 * The functions at the end build on TaskCompletionSource, whose copies share one state, so a
 * callback can finish a task handed out earlier.
 */
#include "host/core/Task.h"

#include <unordered_set>

#include "host/core/Debug.h"
#include "host/core/Engine.h"

namespace host {

namespace detail {

namespace {
std::unordered_set<void*>& frames() {
    static std::unordered_set<void*> live;
    return live;
}
}  // namespace

void RegisterTaskFrame(void* address) { frames().insert(address); }
void UnregisterTaskFrame(void* address) { frames().erase(address); }
bool IsTaskFrameLive(void* address) { return frames().count(address) > 0; }

void DestroySuspendedTaskFrames() {
    auto& live = frames();
    // Starts again from begin() each time, since destroying a frame changes the set and would
    // invalidate an iterator.
    while (!live.empty()) {
        void* address = *live.begin();
        std::coroutine_handle<>::from_address(address).destroy();  // the promise unregisters itself
        live.erase(address);
    }
}

void LogTaskException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("unknown exception in a task");
    }
}

void TaskStateBase::Complete(bool asFaulted) {
    if (done) return;
    done = true;
    faulted = asFaulted;
    // done is already set and the lists are moved out, because resumed code may use this same task
    // again: a new await then passes straight through and a new callback runs at once.
    auto resume = std::move(waiters);
    auto actions = std::move(callbacks);
    waiters.clear();
    callbacks.clear();
    // Only live task frames are resumed: one freed by an engine shutdown stays asleep.
    for (auto h : resume)
        if (IsTaskFrameLive(h.address())) h.resume();
    for (auto& a : actions) a();
}

}  // namespace detail

Task<> CompletedTask() {
    TaskCompletionSource<> tcs;
    tcs.SetResult();
    return tcs.GetTask();
}

Task<> Delay(int milliseconds) {
    TaskCompletionSource<> tcs;
    if (milliseconds <= 0) {
        tcs.SetResult();
        return tcs.GetTask();
    }
    // The captured copy keeps the shared state alive until the timer fires; 1500 ms becomes 1.5 s.
    Engine::Current().AddRealTimer(milliseconds / 1000.0, [tcs]() mutable { tcs.SetResult(); });
    return tcs.GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks, std::function<void(float)> progress) {
    TaskCompletionSource<> tcs;
    const std::size_t total = tasks.size();
    if (total == 0) {
        if (progress) progress(1.0f);
        tcs.SetResult();
        return tcs.GetTask();
    }
    // Shared by all callbacks, which can outlive this call. Tasks already complete count down
    // inside the loop, and faulted ones count as well; the first of four reports 0.25.
    auto remaining = std::make_shared<std::size_t>(total);
    for (auto& t : tasks) {
        t.OnCompleted([tcs, remaining, total, progress]() mutable {
            --*remaining;
            if (progress) progress(static_cast<float>(total - *remaining) / static_cast<float>(total));
            if (*remaining == 0) tcs.SetResult();
        });
    }
    return tcs.GetTask();
}

}  // namespace host

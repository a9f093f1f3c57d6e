#pragma once
// AsyncOperation: a handle to host work that finishes on a later frame (a scene load, an asset unload).
// Copies share one operation. Poll isDone()/progress() once a frame, subscribe to completed(), or await it:
//
//   co_await SceneManager::Current().LoadSceneAsync("scene_menu");

#include <memory>

#include "host/core/Event.h"
#include "host/core/Task.h"

namespace host {

class AsyncOperation {
public:
    // A new, unfinished operation.
    AsyncOperation();

    bool isDone() const { return state_->done; }
    // 0..1; 1 once done.
    float progress() const { return state_->progress; }
    // Done without having done its work (an unknown scene).
    bool failed() const { return state_->failed; }
    // Raised once, when the operation is done.
    Event<>& completed() const { return state_->completed; }

    // Completes when the operation is done.
    Task<> AsTask() const { return state_->done_.GetTask(); }
    Task<>::Awaiter operator co_await() const { return AsTask().operator co_await(); }

    // For the host code doing the work.
    void SetProgress(float progress) const { state_->progress = progress; }
    void Complete(bool failed = false) const;

private:
    struct State {
        float progress = 0.0f;
        bool done = false;
        bool failed = false;
        Event<> completed;
        TaskCompletionSource<> done_;
    };
    std::shared_ptr<State> state_;
};

}  // namespace host

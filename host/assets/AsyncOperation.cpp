#include "host/assets/AsyncOperation.h"

namespace host {

AsyncOperation::AsyncOperation() : state_(std::make_shared<State>()) {}

void AsyncOperation::Complete(bool failed) const {
    if (state_->done) return;
    state_->done = true;
    state_->failed = failed;
    state_->progress = 1.0f;
    // Keep the state alive through the handlers, which may drop the last other copy.
    const auto state = state_;
    state->completed.Invoke();
    state->done_.SetResult();
}

}  // namespace host

/*
 * Starts a coroutine that holds the action by value across the delay, so the caller's function
 * object need not outlive the call.
 */
#include "tutorial-base/Tutorial/Basic/TutorialWait.h"

#include <utility>

#include "host/core/Task.h"

namespace velmo {

namespace {

host::Task<> Run(int milliseconds, std::function<void()> action) {
    co_await host::Delay(milliseconds);
    action();
}

}  // namespace

void TutorialWait::Then(int milliseconds, std::function<void()> action) {
    Run(milliseconds, std::move(action));
}

}  // namespace velmo

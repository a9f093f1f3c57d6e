/*
 * Turns each co_await inside a routine into a Wait record that the scheduler polls, and manages
 * ownership of a coroutine not yet handed over. RoutineScheduler::Start points wait at its own
 * entry, fills in scheduler, owner and id, and only then resumes the body, so the overloads here
 * can rely on them.
 */
#include "host/core/Routine.h"

#include "host/core/Debug.h"
#include "host/core/RoutineScheduler.h"
#include "host/core/Time.h"

namespace host {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();  // never started
}

void Routine::promise_type::unhandled_exception() { detail::LogTaskException(std::current_exception()); }

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait->kind = WaitKind::Frame;
    // Being one ahead keeps the routine out of the pass that is resuming it: a wait made in frame
    // 10 is ready from 11.
    wait->frame = (scheduler ? scheduler->frameCount() : Time::frameCount()) + 1;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitEndOfFrame) {
    wait->kind = WaitKind::EndOfFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait->kind = WaitKind::GameTime;
    // Stored as an absolute time: half a second requested at 12.0 gives 12.5.
    wait->until = Time::timeAsDouble() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSecondsRealtime w) {
    wait->kind = WaitKind::RealTime;
    wait->until = Time::realtimeSinceStartupAsDouble() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait->kind = WaitKind::Until;
    predicate = std::move(w.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait->kind = WaitKind::While;
    predicate = std::move(w.predicate);
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
    // The child runs to its first wait inside Start, before the parent suspends. Passing id as its
    // parent lets Stop take it down too.
    RoutineHandle h = scheduler->Start(*owner, std::move(child), id);
    return ChildAwaiter{this, h.id};
}

bool Routine::promise_type::ChildAwaiter::await_ready() const noexcept {
    // A child that already finished in Start must not suspend the parent.
    if (child == 0 || !self->scheduler->IsRunning(RoutineHandle{child})) return true;
    self->wait->kind = WaitKind::Child;
    self->child = child;
    return false;
}

}  // namespace host

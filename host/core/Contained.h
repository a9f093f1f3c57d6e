#pragma once
// Contained: runs one call of game code (a behaviour's hook, a handler, a posted or delayed action) so that
// an exception leaving it ends that call only. The exception is logged with the name of the object the call
// belongs to; the frame goes on, and the same call runs again when next due.
//
//   Contained(behaviour, [&] { behaviour->Update(); });

#include <utility>

#include "host/core/Ref.h"

namespace host {

class Object;

// Logs the exception being handled; call only inside a catch block. The context may be null.
void LogCurrentException(const Object* context) noexcept;

// True when the call returned normally. The context is held by a Ref, since the call may destroy it.
template <class Call>
bool Contained(const Ref<Object>& context, Call&& call) noexcept {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        LogCurrentException(context.Get());
        return false;
    }
}

}  // namespace host

#pragma once
// Frames for tests of code that waits on the save store: let the store's thread answer, then step a frame.

#include "host/core/Engine.h"
#include "host/core/Task.h"
#include "host/storage/StorageService.h"

namespace velmo::testing {

inline void SettleStore(host::Engine& engine) {
    engine.Service<host::StorageService>().saveStore().WaitUntilIdle();
    engine.Step(1.0 / 60.0);
}

// Settles until the task is done, at most `frames` times; whether it is.
template <class T>
bool SettleUntilDone(host::Engine& engine, const host::Task<T>& task, int frames = 100) {
    for (int i = 0; i < frames && !task.IsCompleted(); ++i) SettleStore(engine);
    return task.IsCompleted();
}

}  // namespace velmo::testing

#pragma once
// RoutineScheduler: owns every running routine and resumes each when its wait is over. The engine runs
// one pass after Update and one at the end of the frame (for WaitEndOfFrame).

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "host/core/Ref.h"
#include "host/core/Routine.h"

namespace host {

class Behaviour;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& owner, Routine routine, std::uint64_t parent = 0);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;

    // Resumes every routine whose wait is over; endOfFrame resumes those waiting for the frame's end.
    void Run(bool endOfFrame);
    std::size_t Count() const;
    void Clear();
    // The frame count, read once per pass while a pass runs.
    int frameCount() const;

private:
    struct Entry {
        Routine::Wait wait;  // hot: read by every pass
        bool running = false;
        bool stopped = true;
        Routine::Handle handle;
        std::uint64_t id = 0;
        std::uint64_t parent = 0;
        const Behaviour* owner = nullptr;
    };
    bool IsReady(Entry& e, bool endOfFrame);
    void Resume(Entry& e);
    void Finish(Entry& e);
    void Free(Entry& e);
    Entry* Find(std::uint64_t id) const;

    // A deque keeps entries in place as it grows; freed slots are reused after the pass that freed them.
    std::deque<Entry> entries_;
    std::vector<std::size_t> free_;
    std::vector<std::size_t> freedThisPass_;
    std::unordered_map<std::uint64_t, std::size_t> byId_;
    // Running routines by owner, so stopping one owner's routines does not walk all of them.
    std::unordered_map<const Behaviour*, std::vector<std::uint64_t>> byOwner_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;  // passes and starts on the stack
    int frame_ = 0;
    bool inRun_ = false;
    double gameTime_ = 0;
    double realTime_ = 0;
};

}  // namespace host

#pragma once
// RoutineScheduler: owns every running routine and resumes each when its wait is over. The engine runs
// one pass after Update and one at the end of the frame (for WaitEndOfFrame).

#include <cstdint>
#include <memory>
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

private:
    struct Entry {
        Routine::Handle handle;
        Ref<Behaviour> owner;
        const Behaviour* ownerKey = nullptr;
        std::uint64_t id = 0;
        std::uint64_t parent = 0;
        bool running = false;
        bool stopped = false;
    };
    bool IsReady(Entry& e, bool endOfFrame);
    void Resume(Entry& e);
    void Finish(Entry& e);
    void Free(Entry& e);
    void Compact();
    Entry* Find(std::uint64_t id) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::uint64_t, Entry*> byId_;
    std::uint64_t nextId_ = 1;
    bool dirty_ = false;
};

}  // namespace host

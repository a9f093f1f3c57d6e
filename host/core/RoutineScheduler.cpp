#include "host/core/RoutineScheduler.h"

#include <algorithm>

#include "host/core/Behaviour.h"
#include "host/core/Time.h"

namespace host {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, std::uint64_t parent) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto entry = std::make_unique<Entry>();
    entry->handle = handle;
    entry->owner = Ref<Behaviour>(&owner);
    entry->ownerKey = &owner;
    entry->id = nextId_++;
    entry->parent = parent;
    auto& p = handle.promise();
    p.scheduler = this;
    p.owner = &owner;
    p.id = entry->id;
    Entry& e = *entry;
    byId_[e.id] = &e;
    entries_.push_back(std::move(entry));
    Resume(e);
    return RoutineHandle{e.id};
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle.id);
    return e && e->handle && !e->stopped;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* e = Find(handle.id);
    if (!e || e->stopped) return;
    e->stopped = true;
    // Children of a stopped routine go with it.
    for (auto& other : entries_)
        if (other->parent == e->id) Stop(RoutineHandle{other->id});
    if (!e->running) Free(*e);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.ownerKey == &owner && !e.stopped) {
            e.stopped = true;
            if (!e.running) Free(e);
        }
    }
}

bool RoutineScheduler::IsReady(Entry& e, bool endOfFrame) {
    auto& p = e.handle.promise();
    using K = Routine::WaitKind;
    if (endOfFrame) return p.kind == K::EndOfFrame;
    switch (p.kind) {
        case K::None: return true;
        case K::Frame: return Time::frameCount() >= p.frame;
        case K::GameTime: return Time::timeAsDouble() >= p.until;
        case K::RealTime: return Time::realtimeSinceStartupAsDouble() >= p.until;
        case K::Until: return p.predicate();
        case K::While: return !p.predicate();
        case K::EndOfFrame: return false;
        case K::Child: return !IsRunning(RoutineHandle{p.child});
    }
    return false;
}

void RoutineScheduler::Resume(Entry& e) {
    auto& p = e.handle.promise();
    p.kind = Routine::WaitKind::None;
    p.predicate = nullptr;
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.stopped) {
        Free(e);
        return;
    }
    if (e.handle.done()) Finish(e);
}

void RoutineScheduler::Finish(Entry& e) {
    const std::uint64_t id = e.id;
    const std::uint64_t parent = e.parent;
    Free(e);
    // A parent waiting on this routine goes on in the same pass.
    if (Entry* p = Find(parent); p && p->handle && !p->running && !p->stopped) {
        auto& pp = p->handle.promise();
        if (pp.kind == Routine::WaitKind::Child && pp.child == id) Resume(*p);
    }
}

void RoutineScheduler::Free(Entry& e) {
    if (e.handle) {
        auto h = std::exchange(e.handle, {});
        h.destroy();
    }
    e.stopped = true;
    byId_.erase(e.id);
    dirty_ = true;
}

void RoutineScheduler::Run(bool endOfFrame) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (!e.handle || e.stopped || e.running) continue;
        if (IsReady(e, endOfFrame)) Resume(e);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!dirty_) return;
    bool anyRunning = std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->running; });
    if (anyRunning) return;  // entries are on the stack; tidy up on a later pass
    std::erase_if(entries_, [](const auto& e) { return !e->handle; });
    dirty_ = false;
}

std::size_t RoutineScheduler::Count() const { return byId_.size(); }

void RoutineScheduler::Clear() {
    for (auto& e : entries_) Free(*e);
    entries_.clear();
    byId_.clear();
}

}  // namespace host

/*
 * Keeps each started routine in a slot of entries_ and resumes it when its Wait is satisfied.
 * Start runs the body at once to its first wait; after that Run checks the entries and Resume
 * continues the ready ones, while Finish wakes a waiting parent. Free destroys the frame and drops
 * the id from both indexes. Ids are not reused, so an old handle finds nothing even when its slot
 * serves another routine.
 */
#include "host/core/RoutineScheduler.h"

#include <algorithm>

#include "host/core/Behaviour.h"
#include "host/core/Time.h"

namespace host {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, std::uint64_t parent) {
    auto handle = routine.Release();
    if (!handle) return {};
    std::size_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = entries_.size();
        entries_.emplace_back();
    }
    Entry& e = entries_[index];
    e = Entry{};
    e.handle = handle;
    e.owner = &owner;
    e.id = nextId_++;
    e.parent = parent;
    e.stopped = false;
    // The promise must be wired up before Resume, because the body's first co_await already writes
    // through wait and may start children through scheduler.
    auto& p = handle.promise();
    p.scheduler = this;
    p.owner = &owner;
    p.id = e.id;
    p.wait = &e.wait;
    byId_[e.id] = index;
    byOwner_[&owner].push_back(e.id);
    ++depth_;
    Resume(e);
    --depth_;
    // The routine may have finished and been freed by now. Its id is still readable because freed
    // slots are held back while depth_ is above zero.
    const RoutineHandle result{e.id};
    if (depth_ == 0 && !inRun_) {
        free_.insert(free_.end(), freedThisPass_.begin(), freedThisPass_.end());
        freedThisPass_.clear();
    }
    return result;
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : const_cast<Entry*>(&entries_[it->second]);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle.id);
    return e && e->handle && !e->stopped;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* e = Find(handle.id);
    if (!e || e->stopped) return;
    e->stopped = true;
    const std::uint64_t id = e->id;
    // Children of a stopped routine go with it.
    std::vector<std::uint64_t> children;
    // Ids are collected first, since stopping a child erases from byId_ and would upset this loop.
    for (const auto& [childId, index] : byId_)
        if (entries_[index].parent == id) children.push_back(childId);
    for (std::uint64_t child : children) Stop(RoutineHandle{child});
    // A routine that stops itself is still executing, so its frame can't be destroyed here; Resume
    // frees it once it suspends or ends.
    if (!e->running) Free(*e);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    const auto ids = it->second;  // Free edits the list
    // Children need no separate walk: they are started with their parent's owner and so are in the
    // same list.
    for (std::uint64_t id : ids) {
        Entry* e = Find(id);
        if (!e || e->stopped) continue;
        e->stopped = true;
        if (!e->running) Free(*e);
    }
}

bool RoutineScheduler::IsReady(Entry& e, bool endOfFrame) {
    using K = Routine::WaitKind;
    const Routine::Wait& w = e.wait;
    // The end-of-frame pass takes only EndOfFrame waits, and the ordinary pass never does, so a
    // timer that expires between the two waits for the next ordinary pass.
    if (endOfFrame) return w.kind == K::EndOfFrame;
    switch (w.kind) {
        case K::None: return true;
        case K::Frame: return frame_ >= w.frame;
        case K::GameTime: return gameTime_ >= w.until;
        case K::RealTime: return realTime_ >= w.until;
        case K::Until: return e.handle.promise().predicate();
        case K::While: return !e.handle.promise().predicate();
        case K::EndOfFrame: return false;
        case K::Child: return !IsRunning(RoutineHandle{e.handle.promise().child});
    }
    return false;
}

void RoutineScheduler::Resume(Entry& e) {
    // Cleared before resuming, so that the next co_await can record a new wait without leftovers;
    // dropping the predicate also releases what it captured.
    e.wait.kind = Routine::WaitKind::None;
    auto& p = e.handle.promise();
    if (p.predicate) p.predicate = nullptr;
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
        // The id check makes sure the parent is waiting for this child and not another. A child
        // that ends inside its own Start finds the parent running and leaves it to await_ready.
        if (p->wait.kind == Routine::WaitKind::Child && p->handle.promise().child == id) Resume(*p);
    }
}

void RoutineScheduler::Free(Entry& e) {
    if (e.handle) {
        auto h = std::exchange(e.handle, {});
        h.destroy();
    }
    e.stopped = true;
    auto it = byId_.find(e.id);
    // Makes a second Free harmless: without an id in the index, the slot is not queued for reuse
    // twice.
    if (it == byId_.end()) return;
    freedThisPass_.push_back(it->second);
    byId_.erase(it);
    if (auto owned = byOwner_.find(e.owner); owned != byOwner_.end()) {
        std::erase(owned->second, e.id);
        if (owned->second.empty()) byOwner_.erase(owned);
    }
}

int RoutineScheduler::frameCount() const { return inRun_ ? frame_ : Time::frameCount(); }

void RoutineScheduler::Run(bool endOfFrame) {
    // Frame and clocks are read once, so all timed waits in a pass are judged against the same
    // moment.
    frame_ = Time::frameCount();
    gameTime_ = Time::timeAsDouble();
    realTime_ = Time::realtimeSinceStartupAsDouble();
    inRun_ = true;
    // Entries appended during the pass have already run to their first wait and are left for the
    // next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.running || !e.handle) continue;
        if (IsReady(e, endOfFrame)) Resume(e);
    }
    inRun_ = false;
    free_.insert(free_.end(), freedThisPass_.begin(), freedThisPass_.end());
    freedThisPass_.clear();
}

std::size_t RoutineScheduler::Count() const { return byId_.size(); }

void RoutineScheduler::Clear() {
    for (auto& e : entries_) Free(e);
    entries_.clear();
    free_.clear();
    freedThisPass_.clear();
    byId_.clear();
    byOwner_.clear();
}

}  // namespace host

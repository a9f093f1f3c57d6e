#include "host/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/core/Engine.h"
#include "host/tween/SequenceRecord.h"

namespace host {

using detail::SequenceRecord;
using detail::TweenCallbacks;
using detail::TweenRecord;
using detail::TweenUpdateMode;

namespace {

// Unique for the process, never 0, so that a handle made in one engine never resolves in another.
std::uint32_t NextSerial() {
    static std::uint32_t serial = 0;
    if (++serial == 0) ++serial;
    return serial;
}

// Handles look the manager up on every call; this keeps that to a pointer compare.
struct ManagerCache {
    Engine* engine = nullptr;
    TweenManager* manager = nullptr;
};
ManagerCache& cache() {
    static ManagerCache c;
    return c;
}

// Below this a frame's time does not move a tween at all (nor start it).
constexpr double kNoTime = 1e-6;

}  // namespace

// Callbacks run inside a scope; OnKill of tweens killed meanwhile fires when the outermost scope ends.
class TweenManager::Scope {
public:
    explicit Scope(TweenManager& m) : m_(m) { ++m_.depth_; }
    ~Scope() {
        if (m_.depth_ == 1) m_.FlushKills();
        --m_.depth_;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    TweenManager& m_;
};

TweenManager::TweenManager(Engine& engine) : engine_(&engine) {
    slots_.emplace_back();  // slot 0: a default handle
    cache() = {&engine, this};
}

TweenManager::~TweenManager() {
    if (cache().manager == this) cache() = {};
}

TweenManager& TweenManager::Current() {
    // The cached manager spares every tween call a look-up among the engine's services.
    if (TweenManager* manager = Find()) return *manager;
    return Engine::Current().Service<TweenManager>();
}

TweenManager* TweenManager::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine* engine = &Engine::Current();
    ManagerCache& c = cache();
    if (c.engine != engine) c = {engine, engine->FindService<TweenManager>()};
    return c.manager;
}

void TweenManager::OnFrameStage(FrameStage stage) {
    if (stage == FrameStage::AfterRoutines)
        Update(engine_->time().deltaTime, engine_->time().unscaledDeltaTime);
}

void TweenManager::OnShutdown() {
    // The world is about to go: drop every tween without calling back into it.
    for (auto& record : slots_) {
        if (!record) continue;
        record->active = false;
        record->quiet = true;
        record->despawned = true;
    }
    killed_.clear();
    running_.clear();
    byId_.clear();
    slots_.resize(1);
    freeSlots_.clear();
}

void TweenManager::Adopt(std::unique_ptr<TweenRecord> record) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    record->slot = slot;
    record->serial = NextSerial();
    needsCollect_ = true;  // it may be nested in a sequence before it first moves
    running_.push_back(record.get());
    slots_[slot] = std::move(record);
}

TweenRecord* TweenManager::Resolve(std::uint32_t slot, std::uint32_t serial) const {
    if (slot == 0 || slot >= slots_.size()) return nullptr;
    TweenRecord* r = slots_[slot].get();
    return r && r->serial == serial && r->active ? r : nullptr;
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t n = 0;
    for (const TweenRecord* t : running_)
        if (t->active && !t->parent) ++n;
    return n;
}

void TweenManager::Update(double gameDt, double realDt) {
    {
        Scope scope(*this);
        // Tweens made by callbacks during this update wait for the next one.
        const std::size_t count = running_.size();
        for (std::size_t i = 0; i < count; ++i) {
            TweenRecord& t = *running_[i];
            if (!t.active || t.parent) continue;
            if (t.isPlaying) {
                Step(t, t.realTime ? realDt : gameDt);
            } else if (t.TargetLost()) {
                t.quiet = true;  // a paused tween would otherwise outlive its target for good
                MarkKilled(t);
            }
        }
    }
    if (depth_ == 0) Collect();
}

void TweenManager::Step(TweenRecord& t, double dt) {
    if (t.TargetLost()) {
        t.quiet = true;
        MarkKilled(t);
        return;
    }
    t.creationLocked = true;
    if (std::abs(dt) < kNoTime) return;
    if (!t.delayComplete) {
        dt = t.UpdateDelay(t.elapsedDelay + dt);
        if (dt <= 0) return;
        // A restarted tween plays again once its delay is over.
        if (t.playedOnce && !t.Fire(&TweenCallbacks::onPlay)) return MarkKilled(t);
    }
    if (!t.startupDone && !t.Startup()) return MarkKilled(t);

    // Most frames move a running tween within its loop: no start, no loop end, no completion.
    const double within = t.position + dt;
    if (t.playedOnce && t.position < t.duration && within < t.duration - detail::kTweenTimeEpsilon) {
        if (t.AdvanceWithinLoop(within)) MarkKilled(t);
        return;
    }

    double toPosition = t.position;
    int toCompletedLoops = t.completedLoops;
    if (t.duration <= 0) {
        toPosition = 0;
        toCompletedLoops = t.loops == -1 ? t.completedLoops + 1 : t.loops;
    } else {
        const bool wasAtEnd = toPosition >= t.duration;
        toPosition += dt;
        while (toPosition >= t.duration - detail::kTweenTimeEpsilon &&
               (t.loops == -1 || toCompletedLoops < t.loops)) {
            toPosition -= t.duration;
            ++toCompletedLoops;
        }
        if (toPosition < 0) toPosition = 0;
        if (wasAtEnd) --toCompletedLoops;  // that loop was counted when it ended
        if (t.loops != -1 && toCompletedLoops >= t.loops) toPosition = t.duration;
    }
    if (t.DoGoto(toPosition, toCompletedLoops, TweenUpdateMode::Update)) MarkKilled(t);
}

void TweenManager::MarkKilled(TweenRecord& t) {
    if (!t.active) return;
    t.active = false;
    needsCollect_ = true;
    killed_.push_back(&t);
    if (depth_ == 0) FlushKills();
}

void TweenManager::FlushKills() {
    ++depth_;
    for (std::size_t i = 0; i < killed_.size(); ++i) Despawn(*killed_[i]);
    killed_.clear();
    --depth_;
}

void TweenManager::Despawn(TweenRecord& t) {
    if (t.despawned) return;
    t.despawned = true;
    t.active = false;
    if (t.TargetLost()) t.quiet = true;
    t.Fire(&TweenCallbacks::onKill);
    if (t.isSequence()) {
        static_cast<SequenceRecord&>(t).ForEachNested([&](TweenRecord& nested) {
            if (t.quiet) nested.quiet = true;
            Despawn(nested);
        });
    }
}

void TweenManager::Collect() {
    if (collecting_ || !needsCollect_) return;
    collecting_ = true;
    needsCollect_ = false;
    std::vector<TweenRecord*> dead;
    std::size_t kept = 0;
    for (TweenRecord* t : running_) {
        if (t->parent) continue;  // nested: its sequence frees it
        if (t->active)
            running_[kept++] = t;
        else
            dead.push_back(t);
    }
    running_.resize(kept);
    for (TweenRecord* t : dead) Free(*t);
    collecting_ = false;
}

void TweenManager::Free(TweenRecord& t) {
    if (t.isSequence())
        static_cast<SequenceRecord&>(t).ForEachNested([&](TweenRecord& nested) { Free(nested); });
    Unindex(t);
    const std::uint32_t slot = t.slot;
    slots_[slot].reset();
    freeSlots_.push_back(slot);
}

void TweenManager::Kill(TweenRecord& t, bool complete) {
    if (!t.active) return;
    Scope scope(*this);
    if (complete) {
        Complete(t, false);
        if (!t.active) return;
    }
    MarkKilled(t);
}

bool TweenManager::Complete(TweenRecord& t, bool withCallbacks) {
    if (t.loops == -1 || t.isComplete || !t.active) return false;
    Scope scope(*this);
    t.DoGoto(t.duration, t.loops, withCallbacks ? TweenUpdateMode::Update : TweenUpdateMode::Goto);
    t.isPlaying = false;
    if (t.quiet || t.autoKill) MarkKilled(t);
    return true;
}

bool TweenManager::Rewind(TweenRecord& t, bool includeDelay) {
    Scope scope(*this);
    t.isPlaying = false;
    bool rewound = false;
    if (t.delay > 0) {
        if (includeDelay) {
            rewound = t.elapsedDelay > 0;
            t.elapsedDelay = 0;
            t.delayComplete = false;
        } else {
            rewound = t.elapsedDelay < t.delay;
            t.elapsedDelay = t.delay;
            t.delayComplete = true;
        }
    }
    if (t.position > 0 || t.completedLoops > 0 || !t.startupDone) {
        rewound = true;
        if (t.DoGoto(0, 0, TweenUpdateMode::Goto)) MarkKilled(t);  // only when it cannot run at all
    }
    return rewound;
}

bool TweenManager::Restart(TweenRecord& t, bool includeDelay) {
    Scope scope(*this);
    const bool wasPaused = !t.isPlaying;
    t.isBackwards = false;
    Rewind(t, includeDelay);
    if (!t.active) return false;
    t.isPlaying = true;
    if (wasPaused && t.playedOnce && t.delayComplete && !t.Fire(&TweenCallbacks::onPlay)) MarkKilled(t);
    return true;
}

bool TweenManager::Pause(TweenRecord& t) {
    if (!t.isPlaying) return false;
    t.isPlaying = false;
    return true;
}

bool TweenManager::Play(TweenRecord& t) {
    if (t.isPlaying || t.isComplete) return false;
    Scope scope(*this);
    t.isPlaying = true;
    if (t.playedOnce && t.delayComplete && !t.Fire(&TweenCallbacks::onPlay)) MarkKilled(t);
    return true;
}

bool TweenManager::Goto(TweenRecord& t, double to, bool andPlay) {
    Scope scope(*this);
    if (t.Goto(std::max(0.0, to), andPlay, TweenUpdateMode::Goto)) MarkKilled(t);
    return true;
}

int TweenManager::ForEachMatching(const std::function<bool(const TweenRecord&)>& filter,
                                  const std::function<bool(TweenRecord&)>& operation) {
    Scope scope(*this);
    int affected = 0;
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& t = *running_[i];
        if (!t.active || t.parent || !filter(t)) continue;
        if (operation(t)) ++affected;
    }
    return affected;
}

template <class ForEach>
int TweenManager::KillEach(const ForEach& forEach, bool complete) {
    Scope scope(*this);
    int killed = 0;
    if (complete) {
        // Completing fires OnComplete, then OnKill for the auto-killed ones; the rest are killed below.
        killed += forEach([&](TweenRecord& t) {
            const bool autoKill = t.autoKill;
            return Complete(t, false) && autoKill;
        });
    }
    killed += forEach([&](TweenRecord& t) {
        MarkKilled(t);
        return true;
    });
    return killed;
}

int TweenManager::KillMatching(const std::function<bool(const TweenRecord&)>& filter, bool complete) {
    return KillEach([&](const std::function<bool(TweenRecord&)>& op) { return ForEachMatching(filter, op); },
                    complete);
}

void TweenManager::SetId(TweenRecord& t, std::string id) {
    Unindex(t);
    t.id = std::move(id);
    if (!t.id.empty()) byId_[t.id].push_back(&t);
}

void TweenManager::Unindex(TweenRecord& t) {
    if (t.id.empty()) return;
    auto bucket = byId_.find(std::string_view(t.id));
    if (bucket == byId_.end()) return;
    std::erase(bucket->second, &t);
    if (bucket->second.empty()) byId_.erase(bucket);
}

std::vector<TweenRecord*> TweenManager::RecordsWithId(std::string_view id) const {
    auto bucket = byId_.find(id);
    if (bucket == byId_.end()) return {};
    // A copy: the operations may give ids or make tweens, and those made meanwhile are not visited.
    std::vector<TweenRecord*> records = bucket->second;
    std::sort(records.begin(), records.end(),
              [](const TweenRecord* a, const TweenRecord* b) { return a->serial < b->serial; });
    return records;
}

int TweenManager::ForEachWithId(std::string_view id, const std::function<bool(TweenRecord&)>& operation) {
    // Tweens without an id are not indexed.
    if (id.empty())
        return ForEachMatching([](const TweenRecord& t) { return t.id.empty(); }, operation);
    auto bucket = byId_.find(id);
    if (bucket == byId_.end()) return 0;
    Scope scope(*this);  // nothing is freed inside it, so the copied pointers stay good
    if (bucket->second.size() == 1) {  // the usual case, without a copy
        TweenRecord* t = bucket->second.front();
        return t->active && !t->parent && operation(*t) ? 1 : 0;
    }
    int affected = 0;
    for (TweenRecord* t : RecordsWithId(id)) {
        if (!t->active || t->parent || t->id != id) continue;
        if (operation(*t)) ++affected;
    }
    return affected;
}

int TweenManager::KillWithId(std::string_view id, bool complete) {
    return KillEach([&](const std::function<bool(TweenRecord&)>& op) { return ForEachWithId(id, op); }, complete);
}

}  // namespace host

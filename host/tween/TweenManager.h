#pragma once
// TweenManager: the engine service that owns every tween and moves them once per frame, after Update and
// routines (FrameStage::AfterRoutines): game-time tweens by the frame's scaled delta, real-time ones by its
// unscaled delta. Tests may also call Update directly.
//
// Code uses it through Tweens (factories, control by id or target) and the Tween and Sequence handles.
// Tweens created while the manager updates (from a callback) first move in the next update. A killed
// tween's OnKill fires at once when the kill comes from outside the manager; a kill from inside one of
// its callbacks (or a tween's own end) fires it once the manager's current update or call is done.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/core/EngineService.h"
#include "host/tween/TweenRecord.h"

namespace host {

class Engine;

class TweenManager final : public EngineService {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current engine's manager, made on first use.
    static TweenManager& Current();
    // The current engine's manager if it has one.
    static TweenManager* Find();

    // One frame: gameDt moves game-time tweens, realDt real-time ones.
    void Update(double gameDt, double realDt);

    // Number of live tweens and sequences that are not nested in a sequence.
    std::size_t ActiveCount() const;

    void OnFrameStage(FrameStage stage) override;
    void OnShutdown() override;

    // --- Used by the handles and Tweens (host/tween only) ---

    template <class R, class... Args>
    R& Create(Args&&... args) {
        auto record = std::make_unique<R>(std::forward<Args>(args)...);
        R& r = *record;
        Adopt(std::move(record));
        return r;
    }
    // The live record of a handle, or none.
    detail::TweenRecord* Resolve(std::uint32_t slot, std::uint32_t serial) const;

    void Kill(detail::TweenRecord& t, bool complete);
    bool Complete(detail::TweenRecord& t, bool withCallbacks);
    bool Rewind(detail::TweenRecord& t, bool includeDelay);
    bool Restart(detail::TweenRecord& t, bool includeDelay);
    bool Pause(detail::TweenRecord& t);
    bool Play(detail::TweenRecord& t);
    bool Goto(detail::TweenRecord& t, double to, bool andPlay);

    // Runs the operation on every live top-level tween the filter accepts; returns how many it affected.
    int ForEachMatching(const std::function<bool(const detail::TweenRecord&)>& filter,
                        const std::function<bool(detail::TweenRecord&)>& operation);
    int KillMatching(const std::function<bool(const detail::TweenRecord&)>& filter, bool complete);

    // Gives the tween its id. The manager keeps an index by id, so the id calls look only at the tweens
    // that have it rather than at every live one.
    void SetId(detail::TweenRecord& t, std::string id);
    // ForEachMatching and KillMatching for the top-level tweens with the id, in creation order.
    int ForEachWithId(std::string_view id, const std::function<bool(detail::TweenRecord&)>& operation);
    int KillWithId(std::string_view id, bool complete);

private:
    class Scope;
    void Adopt(std::unique_ptr<detail::TweenRecord> record);
    void Step(detail::TweenRecord& t, double dt);
    // Marks it dead; OnKill (and its nested tweens' OnKill) follow when no callback is running.
    void MarkKilled(detail::TweenRecord& t);
    void Despawn(detail::TweenRecord& t);
    void FlushKills();
    // Frees dead records and drops nested ones from the update list.
    void Collect();
    void Free(detail::TweenRecord& t);
    // The live records with the id as they are now, in creation order.
    std::vector<detail::TweenRecord*> RecordsWithId(std::string_view id) const;
    void Unindex(detail::TweenRecord& t);
    // Kills what forEach(operation) visits, completing it first when asked.
    template <class ForEach>
    int KillEach(const ForEach& forEach, bool complete);

    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };

    Engine* engine_;
    std::vector<std::unique_ptr<detail::TweenRecord>> slots_;  // slot 0 unused
    std::vector<std::uint32_t> freeSlots_;
    std::vector<detail::TweenRecord*> running_;  // top level, in creation order
    std::vector<detail::TweenRecord*> killed_;   // OnKill still due
    // Every record with a non-empty id (nested and killed ones too, until they are freed).
    std::unordered_map<std::string, std::vector<detail::TweenRecord*>, IdHash, std::equal_to<>> byId_;
    int depth_ = 0;                              // > 0 while the manager runs callbacks
    bool collecting_ = false;
    bool needsCollect_ = false;  // a tween died or was made since the last collection
};

}  // namespace host

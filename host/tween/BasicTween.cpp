/*
 * Carries out the handle calls by resolving a slot and serial to a live tween record on each call,
 * then reading it, writing to it or passing it to the tween manager. Settings go through Record
 * and return a copy of the handle even when nothing changed, so a chain carries on over a dead
 * tween. Control calls go through Controllable, which also turns away a tween with a parent. No
 * record pointer is kept between calls, since the tween may be killed in between.
 */
#include "host/tween/BasicTween.h"

#include <cmath>
#include <limits>
#include <utility>

#include "host/core/Object.h"
#include "host/tween/Sequence.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenManager.h"
#include "host/tween/TweenRecord.h"

namespace host {

using detail::TweenRecord;

template <class Self>
BasicTween<Self>::BasicTween(TweenRecord* record) {
    if (record) {
        slot_ = record->slot;
        serial_ = record->serial;
    }
}

template <class Self>
TweenRecord* BasicTween<Self>::Record() const {
    // Serial 0 marks an empty handle, so a live record needs another serial to be reachable. Find
    // may give null too, and the handle then reads as inactive.
    if (serial_ == 0) return nullptr;
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->Resolve(slot_, serial_) : nullptr;
}

template <class Self>
TweenRecord* BasicTween<Self>::Controllable() const {
    TweenRecord* r = Record();
    return r && !r->parent ? r : nullptr;
}

template <class Self>
Self BasicTween<Self>::SetId(std::string id) const {
    // The id is set by the manager, not written to the record here as the other settings are.
    if (auto* r = Record()) TweenManager::Current().SetId(*r, std::move(id));
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetTarget(Object* target) const {
    if (auto* r = Record()) {
        r->target = Ref<Object>(target);
        r->hasTarget = target != nullptr;
    }
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetEase(Ease ease) const {
    if (auto* r = Record()) {
        r->ease = ease;
        // Overshoot and period keep their values, except that a Flash curve needs a whole blink
        // count: 1.70158 becomes 1. The curve may change while the tween runs, as creationLocked
        // is not tested.
        if (IsFlashEase(ease)) r->overshoot = std::trunc(r->overshoot);
    }
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetEase(Ease ease, float overshoot) const {
    if (auto* r = Record()) {
        r->ease = ease;
        r->overshoot = IsFlashEase(ease) ? std::trunc(overshoot) : overshoot;
    }
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetEase(Ease ease, float amplitudeOrOvershoot, float period) const {
    if (auto* r = Record()) {
        r->ease = ease;
        r->overshoot = IsFlashEase(ease) ? std::trunc(amplitudeOrOvershoot) : amplitudeOrOvershoot;
        r->period = period;
    }
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetDelay(float seconds) const {
    if (auto* r = Record(); r && !r->creationLocked) {
        // A negative delay counts as 0. The three fields change together: the wait counts from
        // zero again, and with no delay it is marked as over at once.
        r->delay = seconds > 0 ? seconds : 0;
        r->elapsedDelay = 0;
        r->delayComplete = r->delay <= 0;
    }
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetLoops(int loops, LoopType type) const {
    if (auto* r = Record(); r && !r->creationLocked) {
        // Anything below -1 also means for ever, so -5 is stored as -1.
        r->loops = loops < -1 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetUpdate(bool realTime) const {
    if (auto* r = Record()) r->realTime = realTime;
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetRelative(bool relative) const {
    if (auto* r = Record(); r && !r->creationLocked && !r->isFrom) r->isRelative = relative;
    return Me();
}

template <class Self>
Self BasicTween<Self>::SetAutoKill(bool autoKill) const {
    if (auto* r = Record(); r && !r->creationLocked) r->autoKill = autoKill;
    return Me();
}

// The callback setters below end here; `slot` picks the member of TweenCallbacks to fill. Each
// event holds one function, so a second call replaces the first.
template <class Self>
Self BasicTween<Self>::WithCallback(std::function<void()> detail::TweenCallbacks::*slot,
                                    std::function<void()> callback) const {
    if (auto* r = Record()) r->MutableCallbacks().*slot = std::move(callback);
    return Me();
}

template <class Self>
Self BasicTween<Self>::OnStart(std::function<void()> callback) const {
    return WithCallback(&detail::TweenCallbacks::onStart, std::move(callback));
}

template <class Self>
Self BasicTween<Self>::OnPlay(std::function<void()> callback) const {
    return WithCallback(&detail::TweenCallbacks::onPlay, std::move(callback));
}

template <class Self>
Self BasicTween<Self>::OnUpdate(std::function<void()> callback) const {
    return WithCallback(&detail::TweenCallbacks::onUpdate, std::move(callback));
}

template <class Self>
Self BasicTween<Self>::OnStepComplete(std::function<void()> callback) const {
    return WithCallback(&detail::TweenCallbacks::onStepComplete, std::move(callback));
}

template <class Self>
Self BasicTween<Self>::OnComplete(std::function<void()> callback) const {
    return WithCallback(&detail::TweenCallbacks::onComplete, std::move(callback));
}

template <class Self>
Self BasicTween<Self>::OnKill(std::function<void()> callback) const {
    return WithCallback(&detail::TweenCallbacks::onKill, std::move(callback));
}

template <class Self>
void BasicTween<Self>::Kill(bool complete) const {
    // Current is called only after a record resolved, so a manager is known to exist by then.
    if (auto* r = Controllable()) TweenManager::Current().Kill(*r, complete);
}

template <class Self>
void BasicTween<Self>::Complete(bool withCallbacks) const {
    if (auto* r = Controllable()) TweenManager::Current().Complete(*r, withCallbacks);
}

template <class Self>
void BasicTween<Self>::Rewind(bool includeDelay) const {
    if (auto* r = Controllable()) TweenManager::Current().Rewind(*r, includeDelay);
}

template <class Self>
void BasicTween<Self>::Restart(bool includeDelay) const {
    if (auto* r = Controllable()) TweenManager::Current().Restart(*r, includeDelay);
}

template <class Self>
void BasicTween<Self>::Pause() const {
    if (auto* r = Controllable()) TweenManager::Current().Pause(*r);
}

template <class Self>
void BasicTween<Self>::Play() const {
    if (auto* r = Controllable()) TweenManager::Current().Play(*r);
}

template <class Self>
void BasicTween<Self>::Goto(float seconds, bool andPlay) const {
    if (auto* r = Controllable()) TweenManager::Current().Goto(*r, seconds, andPlay);
}

template <class Self>
bool BasicTween<Self>::IsActive() const {
    return Record() != nullptr;
}

// Uses Record, not Controllable, so a nested tween can be queried too.
template <class Self>
bool BasicTween<Self>::IsPlaying() const {
    auto* r = Record();
    return r && r->isPlaying;
}

template <class Self>
bool BasicTween<Self>::IsComplete() const {
    auto* r = Record();
    return r && r->isComplete;
}

template <class Self>
bool BasicTween<Self>::IsNested() const {
    auto* r = Record();
    return r && r->parent;
}

template <class Self>
float BasicTween<Self>::Duration(bool includeLoops) const {
    auto* r = Record();
    if (!r) return 0;
    return static_cast<float>(includeLoops ? r->fullDuration() : r->duration);
}

template <class Self>
float BasicTween<Self>::Elapsed(bool includeLoops) const {
    auto* r = Record();
    if (!r) return 0;
    if (!includeLoops) return static_cast<float>(r->position);
    // At the end of a loop, completedLoops already counts the loop that position still covers, so
    // one is taken off. With a duration of 2 and 3 loops done at position 2, the result is 2 * 2 +
    // 2 = 6, not 8.
    const int loopsBefore = r->position >= r->duration ? r->completedLoops - 1 : r->completedLoops;
    return static_cast<float>(std::max(0, loopsBefore) * r->duration + r->position);
}

template <class Self>
float BasicTween<Self>::ElapsedPercentage(bool includeLoops) const {
    auto* r = Record();
    if (!r) return 0;
    const double whole = includeLoops ? r->fullDuration() : r->duration;
    // The negated test refuses NaN along with 0. A tween that loops for ever reads 0 here, though
    // its single loop can still be measured.
    if (!(whole > 0) || std::isinf(whole)) return 0;
    return static_cast<float>(Elapsed(includeLoops) / whole);
}

template <class Self>
int BasicTween<Self>::CompletedLoops() const {
    auto* r = Record();
    return r ? r->completedLoops : 0;
}

template <class Self>
std::string BasicTween<Self>::id() const {
    auto* r = Record();
    return r ? r->id : std::string();
}

// The member bodies live in this file, so a new handle type needs its own line here, with its full
// definition included above.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

}  // namespace host

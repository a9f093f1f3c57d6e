#pragma once
// BasicTween<Self>: what the two handle types, Tween and Sequence, share. A handle is a small value
// naming a tween in the tween manager; once the tween is killed (or completes and auto-kills) every call
// on it does nothing and every query reads as inactive, so keeping a handle is always safe.
//
// Settings return the handle, for chains:
//   Tweens::To(get, set, 1.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).SetId("12-Show-Move");
// Loops, delay, relative and auto-kill are fixed once the tween has started or is nested in a sequence.
// A nested tween is run by its sequence: the control calls (Kill, Complete, Pause...) ignore it.

#include <cstdint>
#include <functional>
#include <string>

#include "host/tween/Ease.h"
#include "host/tween/LoopType.h"

namespace host {

class Object;
namespace detail {
class TweenRecord;
struct TweenCallbacks;
}  // namespace detail

template <class Self>
class BasicTween {
public:
    // --- Settings ---
    // The text id that Tweens::Kill(id), Complete(id)... look for.
    Self SetId(std::string id) const;
    // The object the tween animates: Tweens::Kill(target) finds it, and the tween dies quietly (no more
    // callbacks, not even OnKill) once the object is destroyed.
    Self SetTarget(Object* target) const;
    Self SetEase(Ease ease) const;
    // Back: the overshoot; Flash: the number of blinks (truncated to a whole number).
    Self SetEase(Ease ease, float overshoot) const;
    // Elastic: amplitude and period; Flash: blinks and power.
    Self SetEase(Ease ease, float amplitudeOrOvershoot, float period) const;
    // Seconds to wait before starting (once: loops do not repeat it).
    Self SetDelay(float seconds) const;
    // Number of loops, -1 for ever (0 counts as 1).
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // True: moves on real time, which runs on at time scale 0; false (the default): on game time.
    Self SetUpdate(bool realTime) const;
    // The end value counts from the start value.
    Self SetRelative(bool relative = true) const;
    // False keeps the tween after it completes, for Rewind or Restart (kill it yourself).
    Self SetAutoKill(bool autoKill = true) const;

    // --- Callbacks ---
    Self OnStart(std::function<void()> callback) const;         // first play, after the delay
    Self OnPlay(std::function<void()> callback) const;          // first play and each play after a pause
    Self OnUpdate(std::function<void()> callback) const;        // every step that moved it
    Self OnStepComplete(std::function<void()> callback) const;  // end of each loop
    Self OnComplete(std::function<void()> callback) const;      // end of the last loop
    Self OnKill(std::function<void()> callback) const;          // when killed, after OnComplete

    // --- Control ---
    // Kills it, jumping to its end first (with OnComplete) when `complete` is set and it has an end.
    void Kill(bool complete = false) const;
    // Jumps to the end. Without callbacks only OnUpdate and OnComplete fire; with them also the step and
    // sequence callbacks. A tween that loops for ever has no end: nothing happens.
    void Complete(bool withCallbacks = false) const;
    // Back to the start value, paused; the delay counts again when `includeDelay`.
    void Rewind(bool includeDelay = true) const;
    // Rewind, then play.
    void Restart(bool includeDelay = true) const;
    void Pause() const;
    void Play() const;
    // Jumps to a time (counted across loops, not delays) and stays paused unless `andPlay`.
    void Goto(float seconds, bool andPlay = false) const;

    // --- Queries ---
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsNested() const;
    // One loop, or all of them (infinite for ever-looping tweens); never the delay.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    // Empty when inactive.
    std::string id() const;

    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const BasicTween& a, const BasicTween& b) {
        return a.slot_ == b.slot_ && a.serial_ == b.serial_;
    }

protected:
    BasicTween() = default;
    explicit BasicTween(detail::TweenRecord* record);
    detail::TweenRecord* Record() const;
    // The record when it may be controlled (live and not nested).
    detail::TweenRecord* Controllable() const;
    Self Me() const { return static_cast<const Self&>(*this); }
    Self WithCallback(std::function<void()> detail::TweenCallbacks::*slot,
                      std::function<void()> callback) const;

    std::uint32_t slot_ = 0;
    std::uint32_t serial_ = 0;
};

}  // namespace host

#pragma once
// GestureRecognizer: turns the touches of each frame into one kind of gesture and reports every state
// change through onStateUpdated (the recogniser itself is the argument). Positions are in pixels with y up;
// distance thresholds are in inches and become pixels through the screen's dpi.
//
// Require-to-fail: a recogniser that requires another to fail holds its first state change (began or
// ended) until the other has failed or gone idle, and fails itself if the other is recognised. A tap that
// requires a double tap to fail therefore reports a single tap only once the double tap has timed out.
//
// Recognisers are driven by the GestureSet; see there for the order of a frame.

#include <memory>
#include <vector>

#include "host/core/Event.h"
#include "host/input/GestureRecognizerState.h"
#include "host/input/Touch.h"
#include "host/math/Vector2.h"

namespace host {

class GestureRecognizer {
public:
    GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;
    virtual ~GestureRecognizer() = default;

    GestureRecognizerState State() const { return state_; }
    // The centre of the tracked touches.
    float FocusX() const { return focus_.x; }
    float FocusY() const { return focus_.y; }
    Vector2 FocusPosition() const { return focus_; }
    // The focus movement since the last update (0 when the number of touches changed).
    float DeltaX() const { return delta_.x; }
    float DeltaY() const { return delta_.y; }
    // The touches this recogniser follows, as of the last update.
    const std::vector<Touch>& CurrentTrackedTouches() const { return tracked_; }

    bool enabled() const { return enabled_; }
    // Disabling cancels a gesture under way and drops its touches.
    void SetEnabled(bool enabled);

    int minimumNumberOfTouchesToTrack() const { return minTouches_; }
    int maximumNumberOfTouchesToTrack() const { return maxTouches_; }
    void SetNumberOfTouchesToTrack(int minimum, int maximum);

    void RequireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other);
    void ClearRequiredGestureRecognizersToFail();

    // Every state change, and every update while executing.
    Event<GestureRecognizer&> onStateUpdated;

    // Cancels a gesture under way and forgets the touches, counts and any held state change.
    void Reset();

    // ---- driven by the gesture set, once a frame each, in this order ----
    // A gesture that ended, failed or was cancelled last frame returns to possible.
    void BeginFrame();
    // Follows the frame's touches (those the set lets through) and updates the state.
    void ProcessTouches(const std::vector<Touch>& touches, double now, float dpi);
    // Releases or fails a state change held back for a required recogniser.
    void ResolveRequiredFailures();

protected:
    // One update with the tracked touches (phases as of this frame, lifted ones still included).
    virtual void OnUpdate() = 0;
    // Clears the subclass's own counters when the recogniser returns to idle.
    virtual void OnReset() {}
    // True while a sequence is under way even without touches (a tap waiting for its next tap).
    virtual bool InProgress() const;

    // Moves to the state and reports it. A first began or ended is held while a required recogniser has
    // not failed; then false is returned and the subclass stops getting updates until it is resolved.
    bool SetState(GestureRecognizerState state);
    // Began then ended at once (a tap that also reports its beginning), held together when required.
    void SetBeganAndEnded();
    void Fail() { SetState(GestureRecognizerState::Failed); }

    double now() const { return now_; }
    float Pixels(float inches) const { return inches * dpi_; }
    const std::vector<Touch>& tracked() const { return tracked_; }
    // A tracked touch went down or was lifted this frame.
    bool AnyTrackedBegan() const;
    bool AllTrackedLifted() const;
    // A gesture under way ends when its fingers lift and executes when they move; true when under way.
    bool FollowUnderWay();
    bool IsUnderWay() const {
        return state_ == GestureRecognizerState::Began || state_ == GestureRecognizerState::Executing;
    }

private:
    enum class Requirement { Waiting, Met, Lost };
    Requirement CheckRequired() const;
    void Raise(GestureRecognizerState state);
    void UpdateTracked(const std::vector<Touch>& touches);
    void UpdateFocus();
    void DropTracked();

    GestureRecognizerState state_ = GestureRecognizerState::Possible;
    std::vector<GestureRecognizerState> held_;
    std::vector<std::weak_ptr<GestureRecognizer>> required_;
    std::vector<Touch> tracked_;
    std::vector<int> ignored_;  // fingers still down from a gesture that is over
    Vector2 focus_;
    Vector2 delta_;
    std::size_t focusCount_ = 0;
    double now_ = 0;
    float dpi_ = 0;
    int minTouches_ = 1;
    int maxTouches_ = 1;
    bool enabled_ = true;
};

}  // namespace host

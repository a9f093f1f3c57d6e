/*
 * Follows a set of fingers through the frames and runs the state machine that subclasses steer.
 * ProcessTouches refreshes the tracked touches and their centre, then calls OnUpdate, where a
 * subclass asks for a new state through SetState. The change either reaches listeners at once
 * through Raise or waits in held_ until ResolveRequiredFailures decides. A final state lasts until
 * the next BeginFrame, so recognisers that depend on this one can still see how it ended.
 */
#include "host/input/GestureRecognizer.h"

#include <algorithm>

namespace host {

namespace {
bool IsLifted(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}
bool IsOver(GestureRecognizerState s) {
    return s == GestureRecognizerState::Ended || s == GestureRecognizerState::Failed ||
           s == GestureRecognizerState::Cancelled;
}
}  // namespace

void GestureRecognizer::SetEnabled(bool enabled) {
    // Resetting first lets listeners hear Cancelled while enabled() still returns true.
    if (!enabled) Reset();
    enabled_ = enabled;
}

void GestureRecognizer::SetNumberOfTouchesToTrack(int minimum, int maximum) {
    // (0, 0) becomes 1 to 1, and (3, 2) becomes 3 to 3.
    minTouches_ = std::max(1, minimum);
    maxTouches_ = std::max(minTouches_, maximum);
}

void GestureRecognizer::RequireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other) {
    if (!other || other.get() == this) return;
    required_.push_back(other);
}

void GestureRecognizer::ClearRequiredGestureRecognizersToFail() {
    required_.clear();
}

void GestureRecognizer::Reset() {
    held_.clear();
    // Raise drops the touches and calls OnReset itself, and Cancelled stays until the next
    // BeginFrame. A recogniser that had not begun goes back to Possible without telling listeners.
    if (IsUnderWay()) {
        Raise(GestureRecognizerState::Cancelled);
        return;
    }
    DropTracked();
    OnReset();
    state_ = GestureRecognizerState::Possible;
}

bool GestureRecognizer::InProgress() const {
    return !tracked_.empty() || !held_.empty() || IsUnderWay();
}

bool GestureRecognizer::AnyTrackedBegan() const {
    return std::any_of(tracked_.begin(), tracked_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

bool GestureRecognizer::AllTrackedLifted() const {
    return std::all_of(tracked_.begin(), tracked_.end(), IsLifted);
}

bool GestureRecognizer::FollowUnderWay() {
    if (!IsUnderWay()) return false;
    if (tracked_.empty() || AllTrackedLifted())
        SetState(GestureRecognizerState::Ended);
    else if (delta_ != Vector2::zero())
        SetState(GestureRecognizerState::Executing);
    return true;
}

void GestureRecognizer::ProcessTouches(const std::vector<Touch>& touches, double now, float dpi) {
    now_ = now;
    dpi_ = dpi;
    if (!enabled_) return;
    UpdateTracked(touches);
    UpdateFocus();
    if (held_.empty()) OnUpdate();
    // Lifted touches go last, so OnUpdate still sees the fingers that ended this frame.
    std::erase_if(tracked_, IsLifted);
}

void GestureRecognizer::BeginFrame() {
    if (IsOver(state_)) state_ = GestureRecognizerState::Possible;
}

void GestureRecognizer::ResolveRequiredFailures() {
    if (held_.empty()) return;
    const Requirement r = CheckRequired();
    if (r == Requirement::Waiting) return;
    // Taken out first, so a listener that calls Reset cannot change the list being walked.
    const auto held = std::move(held_);
    held_.clear();
    if (r == Requirement::Lost) {
        Raise(GestureRecognizerState::Failed);
        return;
    }
    for (GestureRecognizerState s : held) Raise(s);
}

bool GestureRecognizer::SetState(GestureRecognizerState state) {
    const bool first = state_ == GestureRecognizerState::Possible &&
                       (state == GestureRecognizerState::Began || state == GestureRecognizerState::Ended);
    if (first && !required_.empty()) {
        const Requirement r = CheckRequired();
        if (r == Requirement::Waiting) {
            held_ = {state};
            return false;
        }
        if (r == Requirement::Lost) {
            Raise(GestureRecognizerState::Failed);
            return false;
        }
    }
    Raise(state);
    return true;
}

void GestureRecognizer::SetBeganAndEnded() {
    // False with an empty held_ means Failed was already raised, so no Ended follows.
    if (SetState(GestureRecognizerState::Began)) {
        Raise(GestureRecognizerState::Ended);
    } else if (!held_.empty()) {
        held_.push_back(GestureRecognizerState::Ended);
    }
}

GestureRecognizer::Requirement GestureRecognizer::CheckRequired() const {
    bool waiting = false;
    for (const auto& weak : required_) {
        const auto other = weak.lock();
        if (!other || !other->enabled_) continue;
        switch (other->state_) {
            case GestureRecognizerState::Began:
            case GestureRecognizerState::Executing:
            case GestureRecognizerState::Ended:
                return Requirement::Lost;
            case GestureRecognizerState::Possible:
                // Possible alone does not decide: a double tap between its taps must be waited
                // for, while an idle recogniser counts as failed. The loop goes on because a later
                // one may already be recognised.
                waiting = waiting || other->InProgress();
                break;
            case GestureRecognizerState::Failed:
            case GestureRecognizerState::Cancelled:
                break;
        }
    }
    return waiting ? Requirement::Waiting : Requirement::Met;
}

void GestureRecognizer::Raise(GestureRecognizerState state) {
    state_ = state;
    const bool over = IsOver(state);
    // Touches go before the listeners run and OnReset comes after, so a listener of an ended
    // gesture finds no tracked touches but can still read the focus and the subclass's values.
    if (over) DropTracked();
    onStateUpdated.Invoke(*this);
    if (over) OnReset();
}

void GestureRecognizer::UpdateTracked(const std::vector<Touch>& touches) {
    auto find = [&](int id) {
        return std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; });
    };
    std::erase_if(ignored_, [&](int id) {
        auto it = find(id);
        return it == touches.end() || IsLifted(*it);
    });
    for (Touch& t : tracked_) {
        auto it = find(t.fingerId);
        if (it != touches.end()) {
            t = *it;
        } else {
            t.phase = TouchPhase::Canceled;  // vanished without an end
            t.deltaPosition = Vector2::zero();
        }
    }
    for (const Touch& t : touches) {
        // A finger is picked up in the frame it goes down; one refused because maxTouches_ was
        // reached stays out even if a place frees later.
        if (t.phase != TouchPhase::Began || static_cast<int>(tracked_.size()) >= maxTouches_) continue;
        if (std::find(ignored_.begin(), ignored_.end(), t.fingerId) != ignored_.end()) continue;
        const bool known = std::any_of(tracked_.begin(), tracked_.end(),
                                       [&](const Touch& k) { return k.fingerId == t.fingerId; });
        if (!known) tracked_.push_back(t);
    }
}

void GestureRecognizer::UpdateFocus() {
    if (tracked_.empty()) {
        delta_ = Vector2::zero();
        focusCount_ = 0;
        return;
    }
    Vector2 sum;
    for (const Touch& t : tracked_) sum += t.position;
    const Vector2 focus = sum / static_cast<float>(tracked_.size());
    // Fingers at x 100 and 300 have their centre at 200; when the second leaves, the centre jumps
    // to 100, and that -100 must not count as movement.
    delta_ = tracked_.size() == focusCount_ ? focus - focus_ : Vector2::zero();
    focus_ = focus;
    focusCount_ = tracked_.size();
}

void GestureRecognizer::DropTracked() {
    // Fingers still down go to ignored_, so UpdateTracked does not start a new gesture with them
    // until they lift.
    for (const Touch& t : tracked_)
        if (!IsLifted(t)) ignored_.push_back(t.fingerId);
    tracked_.clear();
    focusCount_ = 0;
}

}  // namespace host

/*
 * Mouse events drive a small mode machine, and each mode sends one or two emulated fingers to
 * Input. A press or wheel step enters a mode, moves or further steps update its fingers, and Lift
 * ends them and returns to Idle. Later updates work from the centre stored when the mode began.
 */
#include "host/input/TouchEmulator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/input/Input.h"

namespace host {

namespace {
// Keeps the fingers apart in pixels, so a pinch inwards can neither cross them nor shrink the
// distance to zero.
constexpr float kMinDistance = 10.0f;
}

void TouchEmulator::PlaceFingers(float distance, float degrees, bool began) {
    // A distance of 200 at 0 degrees puts the fingers 100 pixels left and right of the centre.
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vector2 half = Vector2(std::cos(r), std::sin(r)) * (distance * 0.5f);
    const TouchPhase phase = began ? TouchPhase::Began : TouchPhase::Moved;
    first_ = centre_ - half;
    second_ = centre_ + half;
    Input::InjectTouch(kFinger, first_, phase);
    Input::InjectTouch(kSecondFinger, second_, phase);
}

// Ends the fingers where they were last placed; in Idle it sends nothing, so it can be called
// before any press.
void TouchEmulator::Lift() {
    switch (mode_) {
        case Mode::Finger:
            Input::InjectTouch(kFinger, pointer_, TouchPhase::Ended);
            break;
        case Mode::PinchDrag:
        case Mode::RotateDrag:
        case Mode::WheelPinch:
            Input::InjectTouch(kFinger, first_, TouchPhase::Ended);
            Input::InjectTouch(kSecondFinger, second_, TouchPhase::Ended);
            break;
        case Mode::Idle:
            break;
    }
    mode_ = Mode::Idle;
}

void TouchEmulator::MouseMove(Vector2 position) {
    pointer_ = position;
    Input::InjectMousePosition(position);
    switch (mode_) {
        case Mode::Finger:
            Input::InjectTouch(kFinger, position, TouchPhase::Moved);
            break;
        case Mode::PinchDrag:
            // Both fingers move, hence the factor 2: 30 pixels up gives 260, while 95 or more down
            // stays at 10.
            PlaceFingers(std::max(kMinDistance, kSpread + 2.0f * (position.y - centre_.y)), 0.0f, false);
            break;
        case Mode::RotateDrag:
            // A drag of 90 pixels to the right turns the fingers by 45 degrees.
            PlaceFingers(kSpread, (position.x - centre_.x) * kDegreesPerPixel, false);
            break;
        case Mode::WheelPinch:
        case Mode::Idle:
            break;
    }
}

void TouchEmulator::MouseButton(int button, bool down, Vector2 position, Modifier modifier) {
    pointer_ = position;
    Input::InjectMousePosition(position);
    Input::InjectMouseButton(button, down);
    if (button != 0) return;
    if (!down) {
        if (mode_ != Mode::WheelPinch) Lift();
        return;
    }
    Lift();  // a wheel pinch under way gives way to the press
    centre_ = position;
    if (modifier == Modifier::None) {
        mode_ = Mode::Finger;
        // If Lift has just ended a wheel pinch, this reuses a finger that ended in the same frame;
        // Input holds the Began back until the next one.
        Input::InjectTouch(kFinger, position, TouchPhase::Began);
        return;
    }
    mode_ = modifier == Modifier::Pinch ? Mode::PinchDrag : Mode::RotateDrag;
    PlaceFingers(kSpread, 0.0f, true);
}

void TouchEmulator::Wheel(float steps, Vector2 position) {
    if (steps == 0.0f || (mode_ != Mode::Idle && mode_ != Mode::WheelPinch)) return;
    if (mode_ == Mode::Idle) {
        mode_ = Mode::WheelPinch;
        centre_ = position;
        distance_ = kSpread;
        PlaceFingers(distance_, 0.0f, true);
    }
    // On the first step the Began at kSpread and this move are queued together. Input shows them
    // in successive frames, so recognisers see the distance change, here from 200 to 220 for one
    // step.
    distance_ = std::max(kMinDistance, distance_ * std::pow(kWheelStep, steps));
    PlaceFingers(distance_, 0.0f, false);
    idleFrames_ = 0;
}

void TouchEmulator::EndOfEvents() {
    // Each step resets the count, so the fingers lift on the seventh call after the last step.
    if (mode_ == Mode::WheelPinch && ++idleFrames_ > kWheelIdleFrames) Lift();
}

}  // namespace host

/*
 * Plays gestures as injected touches, with engine steps between them so that recognisers get
 * frames in which to see each change. The helpers press, move and lift through Down, Move and Up
 * and then call Frames; Pinch and Rotate share TwoFingers.
 */
#include "host/input/GestureScript.h"

#include <cmath>
#include <numbers>

#include "host/core/Engine.h"
#include "host/input/Input.h"

namespace host {

GestureScript::GestureScript(Engine& engine, double frameSeconds)
    : engine_(engine), frameSeconds_(frameSeconds) {}

void GestureScript::Down(int finger, Vector2 point) {
    Input::InjectTouch(finger, point, TouchPhase::Began);
}
void GestureScript::Move(int finger, Vector2 point) {
    Input::InjectTouch(finger, point, TouchPhase::Moved);
}
void GestureScript::Up(int finger, Vector2 point) {
    Input::InjectTouch(finger, point, TouchPhase::Ended);
}

void GestureScript::Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.Step(frameSeconds_);
}

void GestureScript::TapAt(Vector2 point) {
    Down(0, point);
    Frames(1);
    Up(0, point);
    Frames(1);
}

void GestureScript::DoubleTapAt(Vector2 point) {
    // Both taps take four frames together, about 67 ms at the default 1/60 s.
    TapAt(point);
    TapAt(point);
}

void GestureScript::LongPressAt(Vector2 point, double seconds) {
    Down(0, point);
    Frames(1);
    // Rounded up so the hold is not cut short: 0.51 s at 1/60 s is 30.6, so 31 frames follow the
    // press.
    Frames(static_cast<int>(std::ceil(seconds / frameSeconds_)));
    Up(0, point);
    Frames(1);
}

void GestureScript::PanFromTo(Vector2 from, Vector2 to, int frames) {
    Down(0, from);
    Frames(1);
    // Starts at 1 since the press already stands at from. With 0 frames the loop is skipped and
    // the finger lifts at to without a move.
    for (int i = 1; i <= frames; ++i) {
        Move(0, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frames(1);
    }
    Up(0, to);
    Frames(1);
}

namespace {
// The two fingers of a two-finger gesture at a moment of it.
struct FingerPair {
    Vector2 a;
    Vector2 b;
};
FingerPair Pair(Vector2 centre, float distance, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    // With centre (300, 300) and distance 200, 0 degrees gives a (200, 300) and b (400, 300); 90
    // degrees gives (300, 200) and (300, 400).
    const Vector2 half = Vector2(std::cos(r), std::sin(r)) * (distance * 0.5f);
    return {centre - half, centre + half};
}
}  // namespace

void GestureScript::TwoFingers(Vector2 centre, float fromDistance, float toDistance, float degrees,
                               int frames) {
    FingerPair p = Pair(centre, fromDistance, 0);
    Down(0, p.a);
    Down(1, p.b);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        p = Pair(centre, fromDistance + (toDistance - fromDistance) * t, degrees * t);
        Move(0, p.a);
        Move(1, p.b);
        Frames(1);
    }
    // Lifting at the last pair adds no movement; with 0 frames that is the starting pair.
    Up(0, p.a);
    Up(1, p.b);
    Frames(1);
}

void GestureScript::Pinch(Vector2 centre, float startDistance, float endDistance, int frames) {
    TwoFingers(centre, startDistance, endDistance, 0, frames);
}

void GestureScript::Rotate(Vector2 centre, float distance, float degrees, int frames) {
    TwoFingers(centre, distance, distance, degrees, frames);
}

}  // namespace host

#pragma once
// TouchEmulator: turns a desktop mouse into touches, for a backend without a touch screen. The left
// button is one finger; with the pinch modifier held, a drag is a two-finger pinch about where it started
// (up spreads the fingers); with the rotate modifier, a two-finger turn (right turns counter-clockwise);
// the wheel pinches about the pointer and lets go once it has been still for a few frames. The mouse
// itself is passed on as well. Positions are in pixels with y up.
//
// The backend calls the event methods as events arrive and EndOfEvents once per frame after them.

#include "host/math/Vector2.h"

namespace host {

class TouchEmulator {
public:
    // Finger ids of the emulated touches, clear of the ids real touches get.
    static constexpr int kFinger = 1000;
    static constexpr int kSecondFinger = 1001;
    // Distance between the two fingers when a pinch or turn starts.
    static constexpr float kSpread = 200.0f;
    // Each wheel step scales the finger distance by this.
    static constexpr float kWheelStep = 1.1f;
    static constexpr float kDegreesPerPixel = 0.5f;
    static constexpr int kWheelIdleFrames = 6;

    enum class Modifier { None, Pinch, Rotate };

    void MouseMove(Vector2 position);
    void MouseButton(int button, bool down, Vector2 position, Modifier modifier = Modifier::None);
    // Positive steps spread the fingers (zoom in).
    void Wheel(float steps, Vector2 position);
    void EndOfEvents();

private:
    enum class Mode { Idle, Finger, PinchDrag, RotateDrag, WheelPinch };
    void PlaceFingers(float distance, float degrees, bool began);
    void Lift();

    Mode mode_ = Mode::Idle;
    Vector2 pointer_;
    Vector2 centre_;
    Vector2 first_;
    Vector2 second_;
    float distance_ = kSpread;
    int idleFrames_ = 0;
};

}  // namespace host

#pragma once
// GestureScript: plays finger gestures into the input, stepping the engine one frame per touch change, for
// tests. Every gesture starts with its fingers down in one frame and ends with them lifted in another.
//
//   GestureScript script(*engine);
//   script.TapAt({100, 100});
//   script.PanFromTo({100, 100}, {300, 100}, 10);

#include "host/math/Vector2.h"

namespace host {

class Engine;

class GestureScript {
public:
    explicit GestureScript(Engine& engine, double frameSeconds = 1.0 / 60.0);

    void TapAt(Vector2 point);
    void DoubleTapAt(Vector2 point);
    // Holds a finger still for at least the given seconds.
    void LongPressAt(Vector2 point, double seconds);
    // Presses at from, moves to to over the given number of frames, lifts there.
    void PanFromTo(Vector2 from, Vector2 to, int frames);
    // Two fingers on a horizontal line about centre, from one distance apart to another.
    void Pinch(Vector2 centre, float startDistance, float endDistance, int frames);
    // Two fingers distance apart about centre, turned counter-clockwise by degrees.
    void Rotate(Vector2 centre, float distance, float degrees, int frames);

    // Single steps, for gestures the helpers above do not cover.
    void Down(int finger, Vector2 point);
    void Move(int finger, Vector2 point);
    void Up(int finger, Vector2 point);
    void Frames(int count);
    double frameSeconds() const { return frameSeconds_; }

private:
    void TwoFingers(Vector2 centre, float fromDistance, float toDistance, float degrees, int frames);

    Engine& engine_;
    double frameSeconds_;
};

}  // namespace host

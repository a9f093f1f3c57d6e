#pragma once
// Time: the frame's clocks, read from the current engine. Game time stands still at timeScale 0; real time
// (unscaled, and since start-up) does not.

namespace host {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartupAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
};

// The values behind Time, kept by the engine.
struct TimeState {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    int frameCount = 0;
};

}  // namespace host

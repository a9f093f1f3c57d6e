/*
 * Answers the static time queries from the current engine's TimeState; with no engine a default
 * one stands in, so deltaTime is 0 and timeScale is 1.
 */
#include "host/core/Time.h"

#include <algorithm>

#include "host/core/Engine.h"

namespace host {

namespace {
const TimeState& state() {
    static const TimeState none;
    return Engine::HasCurrent() ? Engine::Current().time() : none;
}
}  // namespace

float Time::deltaTime() { return static_cast<float>(state().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(state().time); }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::timeAsDouble() { return state().time; }
double Time::unscaledTimeAsDouble() { return state().unscaledTime; }
// Asks the engine's clock on each call and does not read the realtimeSinceStartup kept in
// TimeState.
double Time::realtimeSinceStartupAsDouble() {
    return Engine::HasCurrent() ? Engine::Current().clock().RealSeconds() : 0.0;
}
float Time::timeScale() { return state().timeScale; }
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so -0.5 stops game time.
    if (Engine::HasCurrent()) Engine::Current().SetTimeScale(std::max(0.0f, scale));
}
int Time::frameCount() { return state().frameCount; }

}  // namespace host

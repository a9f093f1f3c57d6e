/*
 * Keeps the screen's values in one service of the current engine, which the static getters and
 * setters look up on each call. The getters fill in fallbacks for an unknown density or safe area,
 * so the stored values stay as they were set. Only a change of size raises the event.
 */
#include "host/render/Screen.h"

#include "host/core/Engine.h"

namespace host {

namespace {

struct ScreenState final : EngineService {
    int width = 720;
    int height = 1280;
    float dpi = 0;
    bool hasSafeArea = false;
    Rect safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    Event<int, int> resolutionChanged;
};

ScreenState& state() { return Engine::Current().Service<ScreenState>(); }

}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi > 0 ? state().dpi : kFallbackDpi; }
float Screen::reportedDpi() { return state().dpi > 0 ? state().dpi : 0.0f; }
ScreenOrientation Screen::orientation() { return state().orientation; }

Rect Screen::safeArea() {
    const auto& s = state();
    return s.hasSafeArea ? s.safeArea : Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetResolution(int width, int height) {
    auto& s = state();
    if (s.width == width && s.height == height) return;
    s.width = width;
    s.height = height;
    // A square window counts as portrait. This replaces an orientation set earlier through
    // SetOrientation.
    s.orientation = width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    // Raised last, so handlers that ask Screen already see the new size and orientation.
    s.resolutionChanged.Invoke(width, height);
}

void Screen::SetDpi(float dpi) { state().dpi = dpi; }

void Screen::SetSafeArea(const Rect& area) {
    auto& s = state();
    // An area without width or height switches safeArea() back to the whole screen.
    s.hasSafeArea = area.width > 0 && area.height > 0;
    s.safeArea = area;
}

void Screen::SetOrientation(ScreenOrientation orientation) { state().orientation = orientation; }

Event<int, int>& Screen::onResolutionChanged() { return state().resolutionChanged; }

}  // namespace host

#include "host/render/Screen.h"

#include "host/core/Engine.h"

namespace host {

Screen& Screen::State() {
    return Engine::Current().Service<Screen>();
}

int Screen::width() {
    return State().width_;
}
int Screen::height() {
    return State().height_;
}
float Screen::dpi() {
    const float reported = State().reportedDpi_;
    return reported > 0.0f ? reported : kFallbackDpi;
}
float Screen::reportedDpi() {
    return State().reportedDpi_;
}

Rect Screen::safeArea() {
    const Screen& s = State();
    if (s.hasSafeArea_) return s.safeArea_;
    return Rect(0, 0, static_cast<float>(s.width_), static_cast<float>(s.height_));
}

void Screen::SetResolution(int width, int height) {
    Screen& s = State();
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (s.width_ == width && s.height_ == height) return;
    s.width_ = width;
    s.height_ = height;
    s.resolutionChanged_.Invoke();
}

void Screen::SetDpi(float reported) {
    State().reportedDpi_ = reported > 0.0f ? reported : 0.0f;
}

void Screen::SetSafeArea(Rect area) {
    Screen& s = State();
    s.safeArea_ = area;
    s.hasSafeArea_ = true;
}

void Screen::ResetSafeArea() {
    State().hasSafeArea_ = false;
}

Event<>& Screen::onResolutionChanged() {
    return State().resolutionChanged_;
}

}  // namespace host

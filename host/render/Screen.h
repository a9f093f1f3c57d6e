#pragma once
// Screen: the size of the window or device screen in pixels, its dpi and its safe area. The backend (or a
// test) reports changes through the setters; the UI and the renderer read them. Each engine has its own
// screen state, starting at 1080 x 1920 (a portrait phone) with the whole screen safe.

#include "host/core/EngineService.h"
#include "host/core/Event.h"
#include "host/math/Rect.h"

namespace host {

class Screen final : public EngineService {
public:
    // The dpi read when the device reports none: the desktop's usual 96.
    static constexpr float kFallbackDpi = 96.0f;

    static int width();
    static int height();
    // Never 0: the fallback stands in when the device reports no dpi.
    static float dpi();
    // What the device reported, 0 when it reported nothing.
    static float reportedDpi();
    // In pixels, y up from the bottom left.
    static Rect safeArea();

    // Sets the pixel size; raises onResolutionChanged when it changed. The safe area follows the whole
    // screen unless one was set explicitly.
    static void SetResolution(int width, int height);
    static void SetDpi(float reported);
    static void SetSafeArea(Rect area);
    // The safe area becomes the whole screen again.
    static void ResetSafeArea();

    // Raised after a change of the pixel size.
    static Event<>& onResolutionChanged();

private:
    static Screen& State();
    int width_ = 1080;
    int height_ = 1920;
    float reportedDpi_ = 0.0f;
    bool hasSafeArea_ = false;
    Rect safeArea_;
    Event<> resolutionChanged_;
};

}  // namespace host

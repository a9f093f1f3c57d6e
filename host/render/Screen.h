#pragma once
// Screen: the window's size in pixels, its dots per inch, orientation and safe area. The backend sets them;
// tests set them by hand. Values live on the current engine.

#include "host/core/Event.h"
#include "host/math/Rect.h"

namespace host {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    // Used when the device reports no density.
    static constexpr float kFallbackDpi = 160.0f;

    static int width();
    static int height();
    // Never 0.
    static float dpi();
    // The density as the device reported it: 0 when it reported none.
    static float reportedDpi();
    static ScreenOrientation orientation();
    // The part of the screen free of notches and bars, in pixels; the whole screen on a desktop.
    static Rect safeArea();

    // Sets the size (raising the resolution-changed event when it changes) and, optionally, the density
    // (0 or less means unknown) and the safe area (empty means the whole screen).
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);
    static void SetOrientation(ScreenOrientation orientation);

    // Raised with the new width and height.
    static Event<int, int>& onResolutionChanged();
};

}  // namespace host

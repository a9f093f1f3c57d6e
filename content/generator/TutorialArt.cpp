#include "content/generator/TutorialArt.h"

#include <cmath>
#include <numbers>

#include "content/generator/Canvas.h"

namespace content::generator {

namespace {

// A capsule from (x0, y0) to (x1, y1) (y up) with round ends of the narrower side.
std::vector<PixelPoint> Capsule(double x0, double y0, double x1, double y1) {
    const double radius = std::min(x1 - x0, y1 - y0) * 0.5;
    const double cx[] = {x1 - radius, x0 + radius, x0 + radius, x1 - radius};
    const double cy[] = {y1 - radius, y1 - radius, y0 + radius, y0 + radius};
    std::vector<PixelPoint> points;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= 8; ++i) {
            const double a = std::numbers::pi * 0.5 * (corner + i / 8.0);
            points.push_back({cx[corner] + radius * std::cos(a), cy[corner] + radius * std::sin(a)});
        }
    return points;
}

// The icon style: a flat fill with a darker 2 px outline.
void Shape(Canvas& c, const std::vector<PixelPoint>& points, const Colour& fill) {
    c.FillPolygon(points, fill);
    c.StrokePolyline(points, true, 2, fill.Darker(0.4));
}

// A hand pointing straight up: the sleeve, the palm with three folded fingers and the thumb, and the
// raised index finger whose tip is the picture's pivot.
PngImage Hand() {
    const int size = TutorialArt::kHandSize;
    Canvas c(size, size, 0, 0);
    const Colour skin = Colour::Hex("FFD7B0");
    const Colour sleeve = Colour::Hex("5B9BD5");
    Shape(c, Capsule(26, 2, 78, 20), sleeve);
    Shape(c, Capsule(24, 16, 80, 58), skin);
    Shape(c, Capsule(12, 28, 34, 48), skin);  // the thumb along the palm's left
    for (int finger = 0; finger < 3; ++finger) {
        const double x = 50 + finger * 10;
        Shape(c, Capsule(x, 42, x + 11, 62), skin);
    }
    Shape(c, Capsule(TutorialArt::kFingertipX - 8, 40, TutorialArt::kFingertipX + 8, TutorialArt::kFingertipY + 1),
          skin);
    // The nail, a lighter patch near the tip.
    c.FillEllipse({TutorialArt::kFingertipX, TutorialArt::kFingertipY - 8}, 4, 5, skin.Lighter(0.5));
    return c.Resolve();
}

// Two rings, white over the game's secondary blue, so they read on the dimmed screen and on paper alike.
PngImage Ripple() {
    constexpr int kSize = 64;
    Canvas c(kSize, kSize, 0, 0);
    const PixelPoint middle{kSize * 0.5, kSize * 0.5};
    c.StrokePolyline(Canvas::EllipsePoints(middle, 28, 28, 64), true, 5, Colour::Hex("5B9BD5", 0.8));
    c.StrokePolyline(Canvas::EllipsePoints(middle, 28, 28, 64), true, 2.5, Colour::Hex("FFFFFF", 0.95));
    return c.Resolve();
}

}  // namespace

std::vector<NamedSprite> TutorialArt::Sprites() {
    SpriteSettings fingertip;
    fingertip.pivot = {kFingertipX / kHandSize, kFingertipY / kHandSize};
    return {{"hand", Hand(), fingertip}, {"ripple", Ripple(), SpriteSettings{}}};
}

}  // namespace content::generator

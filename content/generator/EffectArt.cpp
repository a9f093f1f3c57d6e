#include "content/generator/EffectArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/generator/Canvas.h"

namespace content::generator {

namespace {

constexpr double kPi = std::numbers::pi;

std::vector<PixelPoint> Rect(double w, double h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

// A soft cloud of three puffs, white with a warm grey shade below and the panel's border colour round it.
NamedSprite Puff() {
    Canvas c(72, 52, 0, 0);
    const Colour edge = Colour::Hex("C9A27A"), shade = Colour::Hex("E8DCCB"), white = Colour::Hex("FFFDF8");
    const struct {
        double x, y, r;
    } blobs[] = {{22, 22, 16}, {38, 28, 20}, {52, 20, 14}};
    for (const auto& b : blobs) c.FillEllipse({b.x, b.y}, b.r + 2, b.r + 2, edge.WithAlpha(0.8));
    for (const auto& b : blobs) c.FillEllipse({b.x, b.y}, b.r, b.r, shade);
    for (const auto& b : blobs) c.FillEllipse({b.x - 2, b.y + 3}, b.r * 0.8, b.r * 0.8, white);
    return {"puff", c.Resolve(), {}};
}

// Two crossed bars in the warning colour with a darker rim.
NamedSprite Cross() {
    Canvas c(56, 56, 0, 0);
    const Colour red = Colour::Hex("E5604F");
    auto bar = [&](double angle, double half, const Colour& colour) {
        const double cx = 28, cy = 28, len = 22, dx = std::cos(angle), dy = std::sin(angle);
        c.FillPolygon({{cx - dx * len - dy * half, cy - dy * len + dx * half},
                       {cx + dx * len - dy * half, cy + dy * len + dx * half},
                       {cx + dx * len + dy * half, cy + dy * len - dx * half},
                       {cx - dx * len + dy * half, cy - dy * len - dx * half}},
                      colour);
    };
    for (double a : {kPi / 4, -kPi / 4}) bar(a, 8, red.Darker(0.33));
    for (double a : {kPi / 4, -kPi / 4}) bar(a, 5.5, red);
    return {"cross", c.Resolve(), {}};
}

// A warm glow fading out from the middle, with eight soft rays.
NamedSprite Flash() {
    const int side = 160;
    Canvas c(side, side, 0, 0, 1);
    const Colour star = Colour::Hex("FFD54F");
    c.FillPolygon(Rect(side, side), [&](const PixelPoint& p) {
        const double dx = p.x - side / 2.0, dy = p.y - side / 2.0;
        const double d = std::sqrt(dx * dx + dy * dy) / (side / 2.0);
        const double ray = std::pow(std::abs(std::cos(4 * std::atan2(dy, dx))), 8) * 0.35;
        const double a = std::clamp((1.0 - d) * (0.75 + ray), 0.0, 1.0);
        return star.Mix(Colour::Hex("FFFFFF"), std::clamp(1.0 - d * 2, 0.0, 1.0)).WithAlpha(a);
    });
    return {"flash", c.Resolve(), {}};
}

// Sixteen sparks flying out from the centre, each a tapering streak with a dot at its end, white so the
// scene can tint each burst.
NamedSprite Firework() {
    const double side = 144, cx = side / 2, cy = side / 2;
    Canvas c(static_cast<int>(side), static_cast<int>(side), 0, 0);
    const Colour white = Colour::Hex("FFFFFF");
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * kPi * i / 16 + (i % 2 ? 0.1 : 0.0);
        const double inner = 10, outer = i % 2 ? 52 : 64, dx = std::cos(a), dy = std::sin(a);
        c.FillPolygon({{cx + dx * inner - dy * 1, cy + dy * inner + dx * 1},
                       {cx + dx * outer - dy * 2.5, cy + dy * outer + dx * 2.5},
                       {cx + dx * outer + dy * 2.5, cy + dy * outer - dx * 2.5},
                       {cx + dx * inner + dy * 1, cy + dy * inner - dx * 1}},
                      white.WithAlpha(0.9));
        c.FillEllipse({cx + dx * (outer + 3), cy + dy * (outer + 3)}, 4, 4, white);
    }
    c.FillEllipse({cx, cy}, 7, 7, white);
    return {"firework", c.Resolve(), {}};
}

// Dusk over the room: deep blue at the top to a rose glow near the bottom, lightest at the horizon.
NamedSprite Sky() {
    const int w = 32, h = 256;
    Canvas c(w, h, 0, 0, 1);
    const Colour top = Colour::Hex("2E3B66"), middle = Colour::Hex("7A6A9E"), horizon = Colour::Hex("F6DCD2");
    c.FillPolygon(Rect(w, h), [&](const PixelPoint& p) {
        const double t = p.y / h;  // 0 at the bottom
        return t > 0.45 ? middle.Mix(top, (t - 0.45) / 0.55) : horizon.Mix(middle, t / 0.45);
    });
    return {"sky", c.Resolve(), {}};
}

}  // namespace

std::vector<NamedSprite> EffectArt::All() { return {Puff(), Cross(), Flash(), Firework(), Sky()}; }

}  // namespace content::generator

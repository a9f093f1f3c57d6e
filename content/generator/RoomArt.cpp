/*
 * Paints the full-screen pictures by filling one screen-sized polygon with a colour worked out for
 * each point. Every maker walks its own table of tones, fills a new canvas per entry and names the
 * result by the entry's index. The pictures share the screen polygon, and no state passes from one
 * to the next.
 */
#include "content/generator/RoomArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/generator/Canvas.h"

namespace content::generator {

namespace {

// Built on the first call and kept for the rest of the program, so callers may hold the reference.
const std::vector<PixelPoint>& Screen() {
    static const std::vector<PixelPoint> points = {
        {0, 0}, {double(RoomArt::kWidth), 0}, {double(RoomArt::kWidth), double(RoomArt::kHeight)}, {0, double(RoomArt::kHeight)}};
    return points;
}

// Distance to the nearest line of a 2:1 diamond lattice, in pixels, so patterns echo the iso floor.
double DiamondLine(const PixelPoint& p, double cell) {
    // Whole values of u or v are the two sets of lattice lines. The offset to the nearest one is
    // measured straight up or down: with cell 64, the point (64, 0) has u = v = 0.5 and lies 32
    // from a line.
    const double u = (p.x / 2 + p.y) / cell, v = (p.x / 2 - p.y) / cell;
    const double du = std::abs(u - std::round(u)), dv = std::abs(v - std::round(v));
    return std::min(du, dv) * cell;
}

}  // namespace

std::vector<NamedSprite> RoomArt::Backgrounds() {
    // Each pair: the colour at the top of the screen and at the bottom.
    static const char* tones[kBackgrounds][2] = {{"F3E3C7", "E2C9A0"}, {"DCEBF5", "B9D3E8"}, {"F6DCD2", "E3B7A8"},
                                                  {"E1EED8", "BCD6AD"}, {"E7DDF0", "C5B5D9"}};
    std::vector<NamedSprite> out;
    for (int i = 0; i < kBackgrounds; ++i) {
        const Colour top = Colour::Hex(tones[i][0]), bottom = Colour::Hex(tones[i][1]);
        Canvas c(kWidth, kHeight, 0, 0, 1);
        c.FillPolygon(Screen(), [&](const PixelPoint& p) {
            const Colour base = bottom.Mix(top, p.y / kHeight);
            const double line = DiamondLine(p, 64);
            // The line fades over one pixel on either side: half a pixel away it darkens by 0.02.
            return line < 1.0 ? base.Darker(0.04 * (1.0 - line)) : base;
        });
        out.push_back({"bg_" + std::to_string(i), c.Resolve(), {}});
    }
    return out;
}

std::vector<NamedSprite> RoomArt::Lights() {
    static const char* tints[kBackgrounds - 1] = {"FFF4D6", "E8F4FF", "FFE6DA", "F0FFE0"};
    std::vector<NamedSprite> out;
    for (int i = 0; i < kBackgrounds - 1; ++i) {
        const Colour tint = Colour::Hex(tints[i]);
        Canvas c(kWidth, kHeight, 0, 0, 1);
        // A glow from above the room, strongest in the upper middle, fading out before the edges.
        c.FillPolygon(Screen(), [&](const PixelPoint& p) {
            // An ellipse around (270, 595) with radii of 405 and 432 pixels. Its alpha falls from
            // 0.55 at the centre to 0 at d = 1, so below y = 163 nothing is lit.
            const double dx = (p.x - kWidth * 0.5) / (kWidth * 0.75), dy = (p.y - kHeight * 0.62) / (kHeight * 0.45);
            const double d = std::sqrt(dx * dx + dy * dy);
            return tint.WithAlpha(std::clamp(1.0 - d, 0.0, 1.0) * 0.55);
        });
        out.push_back({"light_" + std::to_string(i), c.Resolve(), {}});
    }
    return out;
}

std::vector<NamedSprite> RoomArt::LoadingBackgrounds() {
    static const char* tones[kLoadingBackgrounds][2] = {{"F3E3C7", "E8CFA6"}, {"E9DCC9", "D5BFA3"}, {"F0E6D8", "DCC8B0"}};
    std::vector<NamedSprite> out;
    for (int i = 0; i < kLoadingBackgrounds; ++i) {
        const Colour top = Colour::Hex(tones[i][0]), bottom = Colour::Hex(tones[i][1]);
        Canvas c(kWidth, kHeight, 0, 0, 1);
        c.FillPolygon(Screen(), [&](const PixelPoint& p) {
            Colour base = bottom.Mix(top, p.y / kHeight);
            // Alternating diamonds like a tiled floor, brighter towards the middle.
            const double u = std::floor((p.x / 2 + p.y) / 48), v = std::floor((p.x / 2 - p.y) / 48);
            // v is negative over much of the screen. An odd negative sum leaves -1, not 0, so the
            // chequer runs on unbroken there.
            if (int(u + v) % 2 == 0) base = base.Lighter(0.06);
            const double dx = (p.x - kWidth * 0.5) / kWidth, dy = (p.y - kHeight * 0.5) / kHeight;
            // The middle of a screen edge darkens by 0.125; a corner would reach 0.25 and is held
            // at 0.2.
            return base.Darker(std::clamp((dx * dx + dy * dy) * 0.5, 0.0, 0.2));
        });
        out.push_back({"loading_" + std::to_string(i), c.Resolve(), {}});
    }
    return out;
}

}  // namespace content::generator

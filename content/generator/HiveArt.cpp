#include "content/generator/HiveArt.h"

#include "content/generator/Canvas.h"
#include "content/generator/Generator.h"

namespace content::generator {

namespace {

constexpr int kBadgeSide = 96;
constexpr double kRoomSide = 30;  // iso units, as a home room

// A white plus with a soft grey edge, to sit in the middle of a badge.
PngImage Plus() {
    Canvas c(kBadgeSide, kBadgeSide, 0, 0);
    const double mid = kBadgeSide / 2.0, arm = kBadgeSide * 0.30, half = kBadgeSide * 0.08;
    const std::vector<PixelPoint> cross = {{mid - half, mid - arm}, {mid + half, mid - arm}, {mid + half, mid - half},
                                           {mid + arm, mid - half}, {mid + arm, mid + half}, {mid + half, mid + half},
                                           {mid + half, mid + arm}, {mid - half, mid + arm}, {mid - half, mid + half},
                                           {mid - arm, mid + half}, {mid - arm, mid - half}, {mid - half, mid - half}};
    c.FillPolygon(cross, Colour::Hex("FFFFFF"));
    c.StrokePolyline(cross, true, 2, Colour::Hex("D8D8D8"));
    return c.Resolve();
}

// A mark drawn white with a soft grey edge on a clear square, for a badge.
PngImage Mark(const std::vector<std::vector<PixelPoint>>& strokes, double width) {
    Canvas c(kBadgeSide, kBadgeSide, 0, 0);
    for (const std::vector<PixelPoint>& stroke : strokes) c.StrokePolyline(stroke, false, width + 3, Colour::Hex("D8D8D8"));
    for (const std::vector<PixelPoint>& stroke : strokes) c.StrokePolyline(stroke, false, width, Colour::Hex("FFFFFF"));
    return c.Resolve();
}

PngImage Check() {
    const double m = kBadgeSide / 2.0;
    return Mark({{{m - 24, m - 2}, {m - 7, m - 19}, {m + 25, m + 15}}}, 11);
}

PngImage Cross() {
    const double m = kBadgeSide / 2.0, a = 20;
    return Mark({{{m - a, m - a}, {m + a, m + a}}, {{m - a, m + a}, {m + a, m - a}}}, 11);
}

// Three quarters of a circle ending in an arrow head.
PngImage TurnArrow() {
    const double m = kBadgeSide / 2.0, r = 22;
    std::vector<PixelPoint> arc = Canvas::EllipsePoints({m, m}, r, r, 48);
    arc.resize(arc.size() * 3 / 4);
    Canvas c(kBadgeSide, kBadgeSide, 0, 0);
    c.StrokePolyline(arc, false, 12, Colour::Hex("D8D8D8"));
    c.StrokePolyline(arc, false, 9, Colour::Hex("FFFFFF"));
    const PixelPoint end = arc.back();
    c.FillPolygon({{end.x - 12, end.y}, {end.x + 12, end.y}, {end.x, end.y + 14}}, Colour::Hex("FFFFFF"));
    return c.Resolve();
}

// The ring under a selected decoration: an iso ellipse, white for the game to tint.
PngImage Ring() {
    constexpr int kWidth = 160, kHeight = 80;
    Canvas c(kWidth, kHeight, 0, 0);
    c.StrokePolyline(Canvas::EllipsePoints({kWidth / 2.0, kHeight / 2.0}, 74, 34, 64), true, 7, Colour::Hex("FFFFFF"));
    return c.Resolve();
}

}  // namespace

std::vector<NamedSprite> HiveArt::All() {
    NamedSprite floor = Generator::Silhouette({kRoomSide, kRoomSide, 0}, false);
    floor.name = "shadow_room";
    const PngImage plus = Plus();
    return {std::move(floor),
            {"plus_buyable", UiArt::Badge(plus, Colour::Hex("5DBB63")), {}},
            {"plus_not_enough", UiArt::Badge(plus, Colour::Hex("9A9A9A")), {}},
            {"edit_ring", Ring(), {}},
            {"edit_ok_on", UiArt::Badge(Check(), Colour::Hex("5DBB63")), {}},
            {"edit_ok_off", UiArt::Badge(Check(), Colour::Hex("9A9A9A")), {}},
            {"edit_rotate", UiArt::Badge(TurnArrow(), Colour::Hex("4A90D9")), {}},
            {"edit_remove", UiArt::Badge(Cross(), Colour::Hex("E0584F")), {}}};
}

}  // namespace content::generator

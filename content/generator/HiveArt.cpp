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

}  // namespace

std::vector<NamedSprite> HiveArt::All() {
    NamedSprite floor = Generator::Silhouette({kRoomSide, kRoomSide, 0}, false);
    floor.name = "shadow_room";
    const PngImage plus = Plus();
    return {std::move(floor),
            {"plus_buyable", UiArt::Badge(plus, Colour::Hex("5DBB63")), {}},
            {"plus_not_enough", UiArt::Badge(plus, Colour::Hex("9A9A9A")), {}}};
}

}  // namespace content::generator

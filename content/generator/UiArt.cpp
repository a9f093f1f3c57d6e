/*
 * Draws the interface pictures as vector shapes and returns them as named sprites with their
 * slicing settings. The drawing functions each fill a fresh Canvas, later shapes covering earlier
 * ones, and resolve it to a PngImage; the public methods only choose sizes, colours and names.
 * Canvas coordinates have y pointing up, while StampAt places finished images by their left and
 * top pixel, so code that combines both must flip y. Currency pictures scale with a size argument
 * through Icon, whereas the white glyphs are laid out directly on a 128 px square.
 */
#include "content/generator/UiArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "content/generator/BitmapFont.h"
#include "content/generator/Canvas.h"
#include "content/generator/ImageBlend.h"

namespace content::generator {

namespace {

// The side of a full icon in pixels and also the unit grid in which the scalable icons are
// designed.
constexpr int kIcon = 128;

// A rounded rectangle from (x0, y0) to (x1, y1), y up.
std::vector<PixelPoint> RoundRect(double x0, double y0, double x1, double y1, double radius) {
    // Runs anticlockwise from the right end of the top right corner, nine points per corner, 36 in
    // all. Straight sides come from joining one corner's last point to the next corner's first.
    // The radius should not exceed half the shorter side, or the corner centres cross.
    std::vector<PixelPoint> points;
    const double cx[] = {x1 - radius, x0 + radius, x0 + radius, x1 - radius};
    const double cy[] = {y1 - radius, y1 - radius, y0 + radius, y0 + radius};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= 8; ++i) {
            // Each corner covers its own quarter turn: corner 1 at i = 4 gives 135 degrees, the
            // middle of the top left arc.
            const double a = std::numbers::pi * 0.5 * (corner + i / 8.0);
            points.push_back({cx[corner] + radius * std::cos(a), cy[corner] + radius * std::sin(a)});
        }
    return points;
}

// Alternates outer and inner radius over twice as many vertices as the star has points, starting
// with a tip straight up. Five points give ten vertices 36 degrees apart; a small inner radius
// gives the thin sparkles used on gifts and chests.
std::vector<PixelPoint> Star(double cx, double cy, double outer, double inner, int points = 5) {
    std::vector<PixelPoint> out;
    for (int i = 0; i < points * 2; ++i) {
        const double a = std::numbers::pi * 0.5 + std::numbers::pi * i / points;
        const double r = i % 2 ? inner : outer;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

// A filled shape with the icon outline: 2 px at the icon's drawn size, darker than its fill.
void Shape(Canvas& c, const std::vector<PixelPoint>& points, const Colour& fill, double outline) {
    // The fill goes first so that the outline lies over its edge.
    c.FillPolygon(points, fill);
    c.StrokePolyline(points, true, outline, fill.Darker(0.35));
}

// A square icon canvas of `size` pixels, drawn in the coordinates of a 128 px icon scaled by `scale`.
struct Icon {
    // The canvas takes whole pixels while scale and middle keep the fraction. ShopIcon can ask for
    // 36.36 px, which gives a 36 px canvas with its middle at 18.18.
    explicit Icon(double size) : scale(size / kIcon), middle(size * 0.5), canvas(int(size), int(size), 0, 0) {}
    // The round badge most icons stand on.
    void Badge(const Colour& fill) {
        // On the 128 grid the radius of 56 leaves 8 units to each side, room for the outline.
        Shape(canvas, Canvas::EllipsePoints({middle, middle}, 56 * scale, 56 * scale, 64), fill, 4 * scale);
    }

    // Pixels per grid unit; multiply every length, including line widths, by it.
    double scale;
    // Centre of the square on both axes; shapes are placed as offsets from it.
    double middle;
    Canvas canvas;
};

// Layers a badge, a lighter disc with its own ring, a star and a white gleam. At 48 px the scale
// is 0.375 and the middle 24, so the badge radius of 56 units becomes 21 px.
PngImage Coin(double size) {
    Icon icon(size);
    Canvas& c = icon.canvas;
    const double s = icon.scale, m = icon.middle;
    const Colour gold = Colour::Hex("F5B82E");
    icon.Badge(gold);
    c.FillEllipse({m, m}, 42 * s, 42 * s, gold.Lighter(0.22));
    c.StrokePolyline(Canvas::EllipsePoints({m, m}, 42 * s, 42 * s, 64), true, 3 * s, gold.Darker(0.2));
    Shape(c, Star(m, m, 26 * s, 11 * s), gold.Darker(0.08), 3 * s);
    c.FillEllipse({m - 22 * s, m + 26 * s}, 10 * s, 6 * s, Colour{1, 1, 1, 0.6});
    return c.Resolve();
}

// Five outline corners with three facets laid inside: a light top, a mid-tone front and a dark
// right side. The uncovered left part keeps the base colour.
PngImage Gem(double size) {
    Icon icon(size);
    Canvas& c = icon.canvas;
    const double s = icon.scale, m = icon.middle;
    const Colour gem = Colour::Hex("3FC1C9");
    const std::vector<PixelPoint> outline = {{m - 50 * s, m + 18 * s}, {m - 26 * s, m + 44 * s}, {m + 26 * s, m + 44 * s},
                                             {m + 50 * s, m + 18 * s}, {m, m - 52 * s}};
    Shape(c, outline, gem, 4 * s);
    c.FillPolygon({{m - 26 * s, m + 44 * s}, {m + 26 * s, m + 44 * s}, {m + 14 * s, m + 18 * s}, {m - 14 * s, m + 18 * s}},
                  gem.Lighter(0.35));
    c.FillPolygon({{m - 14 * s, m + 18 * s}, {m + 14 * s, m + 18 * s}, {m, m - 52 * s}}, gem.Lighter(0.15));
    c.FillPolygon({{m + 14 * s, m + 18 * s}, {m + 50 * s, m + 18 * s}, {m, m - 52 * s}}, gem.Darker(0.15));
    // The facets reach the outline's own corners and paint over part of its line, so it is drawn a
    // second time on top.
    c.StrokePolyline(outline, true, 4 * s, gem.Darker(0.35));
    return c.Resolve();
}

// A six-point lightning bolt on the round badge; the pale fill keeps it apart from the green.
PngImage Energy(double size) {
    Icon icon(size);
    Canvas& c = icon.canvas;
    const double s = icon.scale, m = icon.middle;
    const Colour green = Colour::Hex("8BC34A");
    icon.Badge(green);
    Shape(c,
          {{m + 8 * s, m + 44 * s}, {m - 24 * s, m - 4 * s}, {m - 2 * s, m - 4 * s}, {m - 10 * s, m - 44 * s},
           {m + 24 * s, m + 8 * s}, {m + 2 * s, m + 8 * s}},
          Colour::Hex("FFF3B0"), 3 * s);
    return c.Resolve();
}

PngImage HintPoint(double size) {
    Icon icon(size);
    Canvas& c = icon.canvas;
    const double s = icon.scale, m = icon.middle;
    const Colour bulb = Colour::Hex("FFD54F");
    Shape(c, Canvas::EllipsePoints({m, m + 12 * s}, 40 * s, 40 * s, 48), bulb, 4 * s);
    // The socket's top edge at -22 lies above the bulb's lowest point at 12 - 40 = -28, so drawing
    // it second hides where the two meet.
    Shape(c, RoundRect(m - 20 * s, m - 46 * s, m + 20 * s, m - 22 * s, 6 * s), Colour::Hex("9E9E9E"), 3 * s);
    c.FillEllipse({m - 14 * s, m + 26 * s}, 9 * s, 12 * s, Colour{1, 1, 1, 0.7});
    // The filament is an open line: closing it would add a bar across its foot.
    c.StrokePolyline({{m - 10 * s, m - 16 * s}, {m - 6 * s, m + 10 * s}, {m + 6 * s, m + 10 * s}, {m + 10 * s, m - 16 * s}},
                     false, 4 * s, bulb.Darker(0.4));
    return c.Resolve();
}

// Builds the question mark from a single thick line, so the hook and its stem join without a seam,
// and adds the dot separately.
PngImage Help(double size) {
    Icon icon(size);
    Canvas& c = icon.canvas;
    const double s = icon.scale, m = icon.middle;
    const Colour blue = Colour::Hex("5B9BD5");
    icon.Badge(blue);
    std::vector<PixelPoint> hook;
    for (int i = 0; i <= 12; ++i) {
        // Turns clockwise from 180 degrees at the left, over the top, to -45 degrees at the lower
        // right, because 1 - 1.25 = -0.25; the two points after the loop lead back to the centre
        // line.
        const double a = std::numbers::pi * (1.0 - i * 1.25 / 12);
        hook.push_back({m + 20 * s * std::cos(a), m + 16 * s + 20 * s * std::sin(a)});
    }
    hook.push_back({m, m - 10 * s});
    hook.push_back({m, m - 18 * s});
    c.StrokePolyline(hook, false, 12 * s, Colour::Hex("FFFFFF"));
    c.FillEllipse({m, m - 36 * s}, 7 * s, 7 * s, Colour::Hex("FFFFFF"));
    return c.Resolve();
}

PngImage Wood(double size) {
    Icon icon(size);
    Canvas& c = icon.canvas;
    const double s = icon.scale, m = icon.middle;
    const Colour bark = Colour::Hex("9C6B3F"), cut = Colour::Hex("E8C48E");
    // Three logs in a pile, their cut ends towards the viewer.
    const double logs[][2] = {{-22, -18}, {22, -18}, {0, 18}};
    // The upper log is last in the list and therefore overlaps the two below it.
    for (const auto& at : logs) {
        const double x = m + at[0] * s, y = m + at[1] * s;
        // The body ends at x + 8, exactly where the cut face is centred, so the ellipse drawn next
        // covers the body's rounded right end.
        Shape(c, RoundRect(x - 40 * s, y - 16 * s, x + 8 * s, y + 16 * s, 14 * s), bark, 3 * s);
        Shape(c, Canvas::EllipsePoints({x + 8 * s, y}, 14 * s, 16 * s, 32), cut, 3 * s);
        c.StrokePolyline(Canvas::EllipsePoints({x + 8 * s, y}, 7 * s, 8 * s, 24), true, 2 * s, cut.Darker(0.25));
    }
    return c.Resolve();
}

PngImage Ticket(double size) {
    Icon icon(size);
    Canvas& c = icon.canvas;
    const double s = icon.scale, m = icon.middle;
    const Colour pink = Colour::Hex("E86A92");
    std::vector<PixelPoint> outline = RoundRect(m - 54 * s, m - 30 * s, m + 54 * s, m + 30 * s, 8 * s);
    Shape(c, outline, pink, 4 * s);
    c.FillEllipse({m - 54 * s, m}, 10 * s, 10 * s, Colour{0, 0, 0, 0});
    // Five dots 11 units apart, from -22 to 22 around the middle, form the tear line to the right
    // of the star.
    for (int i = 0; i < 5; ++i) c.FillEllipse({m + 22 * s, m - 22 * s + i * 11 * s}, 3 * s, 3 * s, pink.Lighter(0.5));
    Shape(c, Star(m - 12 * s, m, 20 * s, 9 * s), Colour::Hex("FFE082"), 2 * s);
    return c.Resolve();
}

// A paper sheet with two crossing ribbons and a seal. The vertical ribbon sits right of centre,
// between 14 and 26 units, which leaves the left half open for the seal.
PngImage Voucher(double size) {
    Icon icon(size);
    Canvas& c = icon.canvas;
    const double s = icon.scale, m = icon.middle;
    const Colour paper = Colour::Hex("F7E7C6"), ribbon = Colour::Hex("7E57C2");
    Shape(c, RoundRect(m - 50 * s, m - 36 * s, m + 50 * s, m + 36 * s, 6 * s), paper, 4 * s);
    c.FillPolygon({{m - 50 * s, m + 6 * s}, {m + 50 * s, m + 6 * s}, {m + 50 * s, m - 6 * s}, {m - 50 * s, m - 6 * s}}, ribbon);
    c.FillPolygon({{m + 14 * s, m + 36 * s}, {m + 26 * s, m + 36 * s}, {m + 26 * s, m - 36 * s}, {m + 14 * s, m - 36 * s}}, ribbon);
    c.FillEllipse({m - 22 * s, m + 18 * s}, 12 * s, 8 * s, Colour::Hex("C9A227"));
    return c.Resolve();
}

// Declared ahead of its definition because VoucherCard, which comes first, stamps finished images
// onto each other.
void StampAt(PngImage& target, const PngImage& picture, int left, int top);

// A voucher card's picture, 192 x 248, for tiers 0 (N) to 5 (HR) and -1 (no card). The rarer the tier,
// the richer the card: a deeper ground, more stars, then a metal frame, then rays behind the voucher.
PngImage VoucherCard(int tier) {
    constexpr int kW = 192, kH = 248;
    // Colours as hex text, and the letters printed on the card; the table below is indexed by
    // tier.
    struct Look {
        const char* ground;
        const char* frame;
        const char* label;
    };
    static const Look looks[] = {{"8DB87A", "6E9A5E", "N"},   {"5B9BD5", "4A82B5", "R"},
                                 {"9C6ADE", "C9CED6", "SR"},  {"F5B82E", "FFF1B8", "SSR"},
                                 {"E8607F", "FFE082", "UR"},  {"5E35B1", "FFD54F", "HR"}};
    Canvas c(kW, kH, 0, 0);
    const std::vector<PixelPoint> outline = RoundRect(2, 2, kW - 2, kH - 2, 22);
    // Has to come before the table lookup: -1 or anything above 5 would read outside looks.
    if (tier < 0 || tier > 5) {
        // No card: a faded slot with the voucher's ghost.
        const Colour slot = Colour::Hex("D9CDBB");
        Shape(c, outline, slot, 4);
        c.FillPolygon(RoundRect(54, 96, 138, 152, 6), slot.Darker(0.12));
        c.FillPolygon(RoundRect(54, 120, 138, 128, 1), slot.Darker(0.2));
        return c.Resolve();
    }
    const Look& look = looks[tier];
    const Colour ground = Colour::Hex(look.ground), frame = Colour::Hex(look.frame);
    // The voucher sits slightly above the middle: 0.56 * 248 = 138.88 from the bottom. The rays
    // and the glow share this centre.
    const double cx = kW * 0.5, cy = kH * 0.56;
    // The ground darkens downwards; from SSR on, twelve rays turn about the voucher.
    c.FillPolygon(outline, [&](const PixelPoint& p) {
        // Runs from the light tone at the top edge (weight 0) to the dark tone at the bottom
        // (weight 1).
        Colour colour = ground.Lighter(0.25).Mix(ground.Darker(0.18), 1 - p.y / kH);
        if (tier >= 3) {
            // Adding pi moves the angle to 0..2 pi before it is cut to a sector number. Without
            // it, truncation towards zero would merge the two sectors around angle 0 into one of
            // double width.
            const double a = std::atan2(p.y - cy, p.x - cx) + std::numbers::pi;
            // Sectors of 30 degrees; those with an even number are lightened, so six bright rays
            // alternate with six plain ones.
            if (int(a / (std::numbers::pi / 6)) % 2 == 0) colour = colour.Lighter(tier == 5 ? 0.16 : 0.22);
        }
        return colour;
    });
    c.StrokePolyline(outline, true, 4, ground.Darker(0.35));
    // From SR on, an inner frame of metal: silver, then gold.
    if (tier >= 2) c.StrokePolyline(RoundRect(12, 12, kW - 12, kH - 12, 14), true, tier >= 4 ? 6 : 4, frame);
    // A soft glow under the voucher, stronger with the tier.
    c.FillEllipse({cx, cy}, 70, 56, Colour::Hex("FFFFFF", 0.10 + 0.05 * tier));
    // The voucher itself, as the currency's icon draws it.
    const PngImage voucher = Voucher(124);
    // From here on the card is a finished image, so later layers are stamped as pixels and not
    // drawn on its canvas.
    PngImage out = c.Resolve();
    // Half of the 124 px voucher is 62, so its left is 96 - 62 = 34 and its top, with y flipped,
    // is 248 - 138.88 - 62, cut to 47.
    StampAt(out, voucher, int(cx - 62), int(kH - cy - 62));
    // Stars over it, one more per tier, and the tier's letters under it on a dark band.
    Canvas marks(kW, kH, 0, 0);
    // Tier 0 has one star and tier 5 has six, which span x = 19 to 173 and so still fit the 192 px
    // card.
    const int stars = tier + 1;
    const double step = 26;
    for (int i = 0; i < stars; ++i) {
        // Centres the row for odd and even counts alike: three stars sit at -26, 0 and 26 from the
        // middle, two at -13 and 13.
        const double x = cx + (i - (stars - 1) * 0.5) * step;
        // White on the gold card, where gold stars would not stand out.
        Shape(marks, Star(x, kH - 34, 12, 5.2), Colour::Hex(tier == 3 ? "FFFFFF" : "FFE082"), 2);
    }
    marks.FillPolygon(RoundRect(cx - 52, 22, cx + 52, 58, 12), ground.Darker(0.45).WithAlpha(0.85));
    const int scale = 3;
    const int width = BitmapFont::Width(look.label, scale);
    // The band's middle is 40 above the bottom, so 208 from the top. Subtracting 7 * 3 / 2 = 10 in
    // whole numbers and one more pixel puts the text at 197.
    BitmapFont::Draw(marks, int(cx) - width / 2, kH - 40 - 7 * scale / 2 - 1, look.label, Colour::Hex("FFFFFF"), scale);
    // The marks have their own canvas because they must lie above the voucher, which is already
    // part of the image.
    const PngImage top = marks.Resolve();
    StampAt(out, top, 0, 0);
    return out;
}

// The tier picks the box colour and wraps after six; it must not be negative, since the remainder
// is used as an index.
PngImage GiftBox(double size, int tier) {
    static const char* boxes[] = {"5DBB63", "5B9BD5", "E86A92", "F5B82E", "7E57C2", "E5604F"};
    Icon icon(size);
    Canvas& c = icon.canvas;
    const double s = icon.scale, m = icon.middle;
    // The ribbon is taken three places further on in the same list, so it never shares the box's
    // base colour: tier 0 pairs the first entry with the fourth, tier 4 the fifth with the second.
    const Colour box = Colour::Hex(boxes[tier % 6]), ribbon = Colour::Hex(boxes[(tier + 3) % 6]).Lighter(0.2);
    Shape(c, RoundRect(m - 44 * s, m - 50 * s, m + 44 * s, m + 18 * s, 6 * s), box, 4 * s);
    // The lid is wider than the box by 8 units on each side and overlaps its top by 6, which hides
    // the box's upper outline.
    Shape(c, RoundRect(m - 52 * s, m + 12 * s, m + 52 * s, m + 34 * s, 6 * s), box.Lighter(0.12), 4 * s);
    c.FillPolygon({{m - 9 * s, m + 34 * s}, {m + 9 * s, m + 34 * s}, {m + 9 * s, m - 50 * s}, {m - 9 * s, m - 50 * s}}, ribbon);
    Shape(c, Canvas::EllipsePoints({m - 18 * s, m + 44 * s}, 18 * s, 11 * s, 32), ribbon, 3 * s);
    Shape(c, Canvas::EllipsePoints({m + 18 * s, m + 44 * s}, 18 * s, 11 * s, 32), ribbon, 3 * s);
    // The knot covers the inner ends of both bow loops, so it must come after them.
    c.FillEllipse({m, m + 36 * s}, 8 * s, 8 * s, ribbon.Darker(0.2));
    return c.Resolve();
}

// The skin's glyphs are white over a grey outline, so the colour of the image that shows one tints it.
const Colour kGlyph = Colour::Hex("FFFFFF");
// Stays darker than the white when an image's colour is multiplied in, so the outline remains
// visible in the tinted glyph.
const Colour kGlyphLine = Colour::Hex("6E6E6E");
// For inner details that should show against the white without being as strong as the outline.
const Colour kGlyphShade = Colour::Hex("B4B4B4");
// Stroke width in pixels of the 128 px glyph; GlyphStroke adds the same amount to a band's width.
constexpr double kGlyphOutline = 6;

// The closed counterpart of GlyphStroke: fills a polygon and strokes its border. Overlapping two
// glyph shapes leaves the later one's outline visible between them.
void Glyph(Canvas& c, const std::vector<PixelPoint>& points) {
    c.FillPolygon(points, kGlyph);
    c.StrokePolyline(points, true, kGlyphOutline, kGlyphLine);
}

// A band along the polyline: the outline colour, then the white inside it.
void GlyphStroke(Canvas& c, const std::vector<PixelPoint>& points, double width) {
    // The wider grey line shows 3 px on each side of the white one, half of the 6 px added.
    c.StrokePolyline(points, false, width + kGlyphOutline, kGlyphLine);
    c.StrokePolyline(points, false, width, kGlyph);
}

// Points along an ellipse, both ends included, so there are steps + 1 of them. Angles are in
// radians, anticlockwise from the right; passing a `to` below `from` runs clockwise, which matters
// when arcs are joined into one outline.
std::vector<PixelPoint> Arc(double cx, double cy, double rx, double ry, double from, double to, int steps = 24) {
    std::vector<PixelPoint> out;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return out;
}

// Starting at 30 degrees puts one corner straight up and leaves the left and right sides vertical.
std::vector<PixelPoint> Hexagon(double cx, double cy, double r) {
    std::vector<PixelPoint> out;
    for (int i = 0; i < 6; ++i) {
        const double a = std::numbers::pi / 3 * i + std::numbers::pi / 6;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

// One seven-point outline makes roof and walls together, so no line separates them; the eaves
// stick out 16 px past each wall.
PngImage TabRoom() {
    Canvas c(kIcon, kIcon, 0, 0);
    Glyph(c, {{28, 14}, {28, 64}, {12, 64}, {64, 112}, {116, 64}, {100, 64}, {100, 14}});
    c.FillPolygon(RoundRect(54, 14, 76, 48, 3), kGlyphShade);
    c.FillPolygon(RoundRect(38, 52, 54, 66, 2), kGlyphShade);
    return c.Resolve();
}

// A framed picture: the grey mountains stay within the inner panel, whose edges run from 26 to
// 102, and the sun is a plain white disc.
PngImage TabTheme() {
    Canvas c(kIcon, kIcon, 0, 0);
    Glyph(c, RoundRect(12, 20, 116, 108, 8));
    c.FillPolygon(RoundRect(26, 34, 102, 94, 2), Colour::Hex("E2E2E2"));
    c.FillPolygon({{26, 34}, {50, 68}, {64, 52}, {82, 80}, {102, 50}, {102, 34}}, kGlyphShade);
    c.FillEllipse({46, 78}, 8, 8, kGlyph);
    return c.Resolve();
}

PngImage TabWonder() {
    Canvas c(kIcon, kIcon, 0, 0);
    // A monument: a tall column on a stepped base under a star.
    Glyph(c, {{22, 12}, {106, 12}, {106, 26}, {92, 26}, {92, 34}, {80, 34}, {76, 74}, {52, 74}, {48, 34},
              {36, 34}, {36, 26}, {22, 26}});
    // Drawn after the column, so the star's outline stays whole where its lower tips touch the
    // column's top.
    Glyph(c, Star(64, 94, 26, 11));
    return c.Resolve();
}

PngImage TabShop() {
    Canvas c(kIcon, kIcon, 0, 0);
    // The handle's ends sit at y = 80, below the bag's top edge at 84, so the bag drawn next
    // covers them.
    GlyphStroke(c, Arc(64, 80, 22, 26, 0, std::numbers::pi), 8);
    Glyph(c, {{20, 14}, {108, 14}, {100, 84}, {28, 84}});
    c.FillEllipse({46, 70}, 5, 5, kGlyphLine);
    c.FillEllipse({82, 70}, 5, 5, kGlyphLine);
    return c.Resolve();
}

// A large hexagon holds three small outlined cells. The upper cell is centred and the lower two
// sit 18 px to either side, so their facing sides stay a little apart.
PngImage TabHive() {
    Canvas c(kIcon, kIcon, 0, 0);
    Glyph(c, Hexagon(64, 64, 56));
    for (const auto& at : {PixelPoint{64, 84}, PixelPoint{46, 53}, PixelPoint{82, 53}})
        c.StrokePolyline(Hexagon(at.x, at.y, 17), true, 5, kGlyphShade);
    return c.Resolve();
}

PngImage TabChallenge() {
    Canvas c(kIcon, kIcon, 0, 0);
    GlyphStroke(c, Arc(34, 84, 16, 16, std::numbers::pi * 0.5, std::numbers::pi * 1.5), 7);
    // Goes from 90 down to -90 degrees, so this handle bulges to the right; the left one goes up
    // from 90 to 270 and bulges to the left.
    GlyphStroke(c, Arc(94, 84, 16, 16, std::numbers::pi * 0.5, -std::numbers::pi * 0.5), 7);
    Glyph(c, {{32, 110}, {96, 110}, {92, 74}, {76, 56}, {72, 38}, {88, 24}, {88, 14}, {40, 14}, {40, 24},
              {56, 38}, {52, 56}, {36, 74}});
    Glyph(c, Star(64, 86, 12, 5));
    return c.Resolve();
}

PngImage IconBack() {
    Canvas c(kIcon, kIcon, 0, 0);
    Glyph(c, {{12, 64}, {58, 110}, {58, 84}, {114, 84}, {114, 44}, {58, 44}, {58, 18}});
    return c.Resolve();
}

// Builds the gear as one closed outline of 32 points, four for each of the eight teeth.
PngImage IconSettings() {
    Canvas c(kIcon, kIcon, 0, 0);
    std::vector<PixelPoint> gear;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const double a = 2 * std::numbers::pi * i / kTeeth;
        // Half the angle between teeth, 22.5 degrees. The foot corners lie at 0.95 of it and the
        // tip corners at 0.45, so teeth narrow outwards and a short stretch of rim separates
        // neighbours.
        const double w = std::numbers::pi / kTeeth;
        for (const auto& [da, r] : {std::pair{-w * 0.95, 40.0}, {-w * 0.45, 56.0}, {w * 0.45, 56.0}, {w * 0.95, 40.0}})
            gear.push_back({64 + r * std::cos(a + da), 64 + r * std::sin(a + da)});
    }
    Glyph(c, gear);
    // The hub is painted grey, not cut out, so it stays opaque over a background.
    c.FillEllipse({64, 64}, 17, 17, kGlyphLine);
    return c.Resolve();
}

PngImage IconRotate() {
    Canvas c(kIcon, kIcon, 0, 0);
    // Runs from 27 to 279 degrees and leaves a gap of 108 degrees at the lower right, so the
    // circle reads as a turn.
    GlyphStroke(c, Arc(64, 60, 40, 40, std::numbers::pi * 0.15, std::numbers::pi * 1.55, 32), 14);
    // The head at the arc's upper end, pointing on round the circle.
    Glyph(c, {{82, 82}, {120, 82}, {101, 54}});
    return c.Resolve();
}

// Joins two shallow arcs into one almond outline, then adds iris, pupil and gleam from large to
// small.
PngImage IconPreview() {
    Canvas c(kIcon, kIcon, 0, 0);
    // The upper lid belongs to an ellipse centred low, at y = 30, and only its cap from 36 to 144
    // degrees is used. It runs right to left and the lower lid left to right, so the points go
    // round once without crossing.
    std::vector<PixelPoint> eye = Arc(64, 30, 62, 60, std::numbers::pi * 0.2, std::numbers::pi * 0.8, 16);
    for (const PixelPoint& p : Arc(64, 98, 62, 60, std::numbers::pi * 1.2, std::numbers::pi * 1.8, 16)) eye.push_back(p);
    Glyph(c, eye);
    c.FillEllipse({64, 64}, 22, 22, kGlyphShade);
    c.FillEllipse({64, 64}, 11, 11, kGlyphLine);
    c.FillEllipse({58, 70}, 5, 5, kGlyph);
    return c.Resolve();
}

PngImage IconHint() {
    Canvas c(kIcon, kIcon, 0, 0);
    Glyph(c, Canvas::EllipsePoints({64, 76}, 38, 38, 48));
    // Its top at 40 overlaps the bulb's lowest point at 38, so the two parts touch without a gap.
    Glyph(c, RoundRect(46, 14, 82, 40, 6));
    c.StrokePolyline({{52, 46}, {58, 72}, {70, 72}, {76, 46}}, false, 5, kGlyphShade);
    return c.Resolve();
}

PngImage IconHelp() {
    Canvas c(kIcon, kIcon, 0, 0);
    // Sweeps clockwise from the left over the top to -72 degrees, and the next two points bring
    // the line back to the middle for the stem.
    std::vector<PixelPoint> hook = Arc(64, 80, 22, 22, std::numbers::pi, -std::numbers::pi * 0.4, 16);
    hook.push_back({64, 56});
    hook.push_back({64, 44});
    GlyphStroke(c, hook, 16);
    // The dot is two discs, 13 and 9 px in radius, because a stroke cannot supply the grey ring
    // here; the ring is 4 px wide.
    c.FillEllipse({64, 20}, 13, 13, kGlyphLine);
    c.FillEllipse({64, 20}, 9, 9, kGlyph);
    return c.Resolve();
}

PngImage IconClose() {
    Canvas c(kIcon, kIcon, 0, 0);
    // Both grey bars come before both white ones. Finishing one bar at a time would lay the second
    // bar's grey edge across the first one's white.
    c.StrokePolyline({{26, 26}, {102, 102}}, false, 28, kGlyphLine);
    c.StrokePolyline({{26, 102}, {102, 26}}, false, 28, kGlyphLine);
    c.StrokePolyline({{26, 26}, {102, 102}}, false, 18, kGlyph);
    c.StrokePolyline({{26, 102}, {102, 26}}, false, 18, kGlyph);
    return c.Resolve();
}

// A padlock: a shackle over a rounded body.
PngImage IconLock() {
    Canvas c(kIcon, kIcon, 0, 0);
    std::vector<PixelPoint> shackle = Arc(64, 72, 24, 28, 0, std::numbers::pi, 16);
    // The arc runs from right to left, so the right leg's foot goes in front and the left one's at
    // the end. Both feet at y = 60 disappear behind the body, whose top is at 72.
    shackle.insert(shackle.begin(), {88, 60});
    shackle.push_back({40, 60});
    GlyphStroke(c, shackle, 14);
    Glyph(c, RoundRect(24, 12, 104, 72, 12));
    return c.Resolve();
}

// A screen with a play mark: a draw paid by watching a video.
PngImage IconVideo() {
    Canvas c(kIcon, kIcon, 0, 0);
    Glyph(c, RoundRect(10, 22, 118, 106, 18));
    // The triangle's tip points right; its upright side lies left of centre.
    c.FillPolygon({{50, 40}, {50, 88}, {90, 64}}, kGlyphShade);
    return c.Resolve();
}

// A chevron pointing down; the template turns it over for "open".
PngImage IconArrow() {
    Canvas c(kIcon, kIcon, 0, 0);
    // Six points trace both edges of the chevron, the lower edge first and then back along the
    // upper one.
    Glyph(c, {{12, 84}, {64, 32}, {116, 84}, {96, 104}, {64, 72}, {32, 104}});
    return c.Resolve();
}

// The settings' row glyphs, white over the grey outline like the others.
PngImage IconMusic() {
    Canvas c(kIcon, kIcon, 0, 0);
    // Both stems and the slanted beam are a single outline, so no line shows where they join. The
    // note heads follow and cover the feet of the stems.
    Glyph(c, {{44, 30}, {44, 104}, {108, 116}, {108, 42}, {100, 42}, {100, 96}, {52, 86}, {52, 30}});
    Glyph(c, Canvas::EllipsePoints({34, 30}, 18, 14, 32));
    Glyph(c, Canvas::EllipsePoints({90, 42}, 18, 14, 32));
    return c.Resolve();
}

PngImage IconSound() {
    Canvas c(kIcon, kIcon, 0, 0);
    Glyph(c, {{14, 46}, {38, 46}, {70, 18}, {70, 110}, {38, 82}, {14, 82}});
    // Both waves share the centre (74, 64) and open 63 degrees up and down, the second with the
    // larger radii.
    GlyphStroke(c, Arc(74, 64, 22, 26, -std::numbers::pi * 0.35, std::numbers::pi * 0.35, 12), 7);
    GlyphStroke(c, Arc(74, 64, 40, 44, -std::numbers::pi * 0.35, std::numbers::pi * 0.35, 16), 7);
    return c.Resolve();
}

// Starts along the rim, adds the dome as a half ellipse from right to left, and closes at the left
// flare. The order matters, because each point is joined to the one before it.
PngImage IconBell() {
    Canvas c(kIcon, kIcon, 0, 0);
    std::vector<PixelPoint> bell = {{16, 30}, {112, 30}, {98, 46}};
    for (const PixelPoint& p : Arc(64, 74, 34, 40, 0, std::numbers::pi, 16)) bell.push_back(p);
    bell.push_back({30, 46});
    Glyph(c, bell);
    // The clapper's top reaches y = 32 and so overlaps the rim at 30.
    Glyph(c, Canvas::EllipsePoints({64, 20}, 12, 12, 24));
    return c.Resolve();
}

// A clock face with its two hands at ten past twelve.
// A rating star in its own colours: lit in the stars' gold, unlit in a pale paper tone.
PngImage RatingStar(bool lit) {
    Canvas c(kIcon, kIcon, 0, 0);
    const Colour fill = lit ? Colour::Hex("FFD54F") : Colour::Hex("E9DCC6");
    // A five-pointed star reaches 58 up but only about 47 down, so a centre at 59 spreads it from
    // 12 to 117, nearly even in the square.
    Shape(c, Star(64, 59, 58, 25), fill, 5);
    // Only the lit star has a gleam, so the two states differ by more than their colour.
    if (lit) c.FillEllipse({50, 80}, 9, 6, Colour{1, 1, 1, 0.55});
    return c.Resolve();
}

PngImage IconClock() {
    Canvas c(kIcon, kIcon, 0, 0);
    Glyph(c, Canvas::EllipsePoints({64, 64}, 52, 52, 48));
    c.StrokePolyline({{64, 64}, {64, 100}}, false, 10, kGlyphLine);
    c.StrokePolyline({{64, 64}, {92, 52}}, false, 10, kGlyphLine);
    // The hub hides the joint where both hands start.
    c.FillEllipse({64, 64}, 8, 8, kGlyphLine);
    return c.Resolve();
}

PngImage IconGlobe() {
    Canvas c(kIcon, kIcon, 0, 0);
    Glyph(c, Canvas::EllipsePoints({64, 64}, 50, 50, 48));
    c.StrokePolyline(Canvas::EllipsePoints({64, 64}, 22, 50, 32), true, 5, kGlyphShade);
    c.StrokePolyline({{14, 64}, {114, 64}}, false, 5, kGlyphShade);
    // At 24 px from the centre the circle of radius 50 is about 44 px wide to each side. These
    // lines stop at 42, just inside it.
    c.StrokePolyline({{22, 88}, {106, 88}}, false, 5, kGlyphShade);
    c.StrokePolyline({{22, 40}, {106, 40}}, false, 5, kGlyphShade);
    return c.Resolve();
}

PngImage IconTick() {
    Canvas c(kIcon, kIcon, 0, 0);
    // An open line of three points with a wide band; the grey edge comes from the wider stroke
    // below it.
    GlyphStroke(c, {{20, 66}, {50, 36}, {108, 96}}, 20);
    return c.Resolve();
}

// Starts at the bottom tip, goes round the right lobe and then the left, both anticlockwise, and
// closes back to the tip.
PngImage IconHeart() {
    Canvas c(kIcon, kIcon, 0, 0);
    std::vector<PixelPoint> heart = {{64, 14}};
    // Begins at -45 degrees, so the straight line from the tip meets the lobe low on its outer
    // side; the left lobe mirrors this by ending at 225 degrees.
    for (const PixelPoint& p : Arc(88, 82, 28, 28, -std::numbers::pi * 0.25, std::numbers::pi, 16)) heart.push_back(p);
    for (const PixelPoint& p : Arc(40, 82, 28, 28, 0, std::numbers::pi * 1.25, 16)) heart.push_back(p);
    Glyph(c, heart);
    return c.Resolve();
}

PngImage IconGames() {
    Canvas c(kIcon, kIcon, 0, 0);
    Glyph(c, RoundRect(10, 34, 118, 94, 28));
    // Two overlapping bars in the same grey form the cross of the pad, so their overlap does not
    // show.
    c.FillPolygon(RoundRect(30, 60, 54, 68, 2), kGlyphShade);
    c.FillPolygon(RoundRect(38, 52, 46, 76, 2), kGlyphShade);
    c.FillEllipse({86, 72}, 7, 7, kGlyphShade);
    c.FillEllipse({98, 58}, 7, 7, kGlyphShade);
    return c.Resolve();
}

PngImage IconPage() {
    Canvas c(kIcon, kIcon, 0, 0);
    // The outline cuts the upper right corner off from (104, 92) to (80, 118), which suggests a
    // folded page.
    Glyph(c, {{24, 10}, {104, 10}, {104, 92}, {80, 118}, {24, 118}});
    for (double y : {88.0, 68.0, 48.0, 28.0}) c.StrokePolyline({{40, y}, {88, y}}, false, 6, kGlyphShade);
    return c.Resolve();
}

PngImage IconGift() {
    Canvas c(kIcon, kIcon, 0, 0);
    Glyph(c, RoundRect(18, 12, 110, 80, 6));
    // The lid overlaps the box by 4 px and is wider by 8 px on each side; the ribbon strip is then
    // laid over both.
    Glyph(c, RoundRect(10, 76, 118, 98, 6));
    c.FillPolygon(RoundRect(56, 12, 72, 98, 1), kGlyphShade);
    GlyphStroke(c, Arc(50, 108, 14, 10, -std::numbers::pi * 0.4, std::numbers::pi * 1.1, 12), 6);
    GlyphStroke(c, Arc(78, 108, 14, 10, -std::numbers::pi * 0.1, std::numbers::pi * 1.4, 12), 6);
    return c.Resolve();
}

PngImage IconCopy() {
    Canvas c(kIcon, kIcon, 0, 0);
    Glyph(c, RoundRect(14, 34, 78, 112, 8));
    // Drawn second, so the lower right sheet hides the corner of the one behind it.
    Glyph(c, RoundRect(50, 10, 114, 88, 8));
    return c.Resolve();
}

// The switch in its own colours: a rounded track and its white knob.
PngImage Switch(bool on) {
    Canvas c(176, 88, 0, 0);
    const Colour track = on ? Colour::Hex("5DBB63") : Colour::Hex("C9B8A4");
    Shape(c, RoundRect(2, 2, 174, 86, 42), track, 4);
    // The two positions mirror each other: 176 - 44 = 132. With a radius of 34 the knob stays 10
    // px away from the picture's edge.
    const double x = on ? 132 : 44;
    Shape(c, Canvas::EllipsePoints({x, 44}, 34, 34, 48), Colour::Hex("FFFFFF"), 4);
    return c.Resolve();
}

// The three networks' badges, in their own colours: a rounded square with a simple mark.
PngImage SocialBadge(const std::string& network) {
    // The name selects the badge by exact comparison, and any name other than the two tested gets
    // the third badge; there is no error for an unknown one.
    Canvas c(kIcon, kIcon, 0, 0);
    const Colour white = Colour::Hex("FFFFFF");
    if (network == "facebook") {
        Shape(c, RoundRect(6, 6, 122, 122, 26), Colour::Hex("3B5998"), 4);
        c.FillPolygon({{54, 12}, {76, 12}, {76, 60}, {96, 60}, {94, 78}, {76, 78}, {76, 92}, {80, 98}, {98, 98},
                       {98, 116}, {76, 116}, {58, 104}, {54, 92}, {54, 78}, {40, 78}, {40, 60}, {54, 60}},
                      white);
    } else if (network == "instagram") {
        Shape(c, RoundRect(6, 6, 122, 122, 30), Colour::Hex("D6497A"), 4);
        c.StrokePolyline(RoundRect(26, 26, 102, 102, 20), true, 9, white);
        c.StrokePolyline(Canvas::EllipsePoints({64, 64}, 18, 18, 32), true, 9, white);
        c.FillEllipse({88, 88}, 6, 6, white);
    } else {
        Shape(c, RoundRect(6, 6, 122, 122, 26), Colour::Hex("5865F2"), 4);
        c.FillPolygon(RoundRect(24, 34, 104, 96, 26), white);
        c.FillEllipse({48, 66}, 9, 11, Colour::Hex("5865F2"));
        c.FillEllipse({80, 66}, 9, 11, Colour::Hex("5865F2"));
    }
    return c.Resolve();
}

// A promoted game's banner: a sky, rolling ground and a few shapes of its world; the name is laid on it by
// the list entry.
PngImage Banner(const Colour& sky, const Colour& ground, const Colour& accent, int seed) {
    // The seed shifts the hill wave and the order of building heights, so banners differ while the
    // same arguments always give the same picture.
    constexpr int kWidth = 440, kHeight = 160;
    Canvas c(kWidth, kHeight, 0, 0);
    c.FillPolygon(RoundRect(0, 0, kWidth, kHeight, 18), sky);
    // The ground's wavy top, then back along the card's rounded bottom, so its corners stay round.
    std::vector<PixelPoint> hills;
    // The top edge runs left to right in steps of 20 px and stays between y = 38 and 66, that is
    // 52 plus or minus 14.
    for (int x = 0; x <= kWidth; x += 20)
        hills.push_back({double(x), 52 + 14 * std::sin(x / 60.0 + seed)});
    std::vector<PixelPoint> bottom;
    // Selects the two lower corner arcs only: with radius 18 their points reach up to y = 18,
    // while the upper ones start at 142.
    for (const PixelPoint& p : RoundRect(0, 0, kWidth, kHeight, 18))
        if (p.y < 30) bottom.push_back(p);
    // Right to left, so that the bottom continues where the hills ended at the right side and the
    // polygon does not cross itself.
    std::sort(bottom.begin(), bottom.end(), [](const PixelPoint& a, const PixelPoint& b) { return a.x > b.x; });
    hills.insert(hills.end(), bottom.begin(), bottom.end());
    c.FillPolygon(hills, ground);
    for (int i = 0; i < 4; ++i) {
        // Heights cycle through 30, 48 and 66: seed 0 gives 30, 48, 66, 30. The buildings stand in
        // the right part, from x = 250 to 414.
        const double x = 250 + i * 44.0, h = 30 + ((i + seed) % 3) * 18.0;
        Shape(c, RoundRect(x, 54, x + 32, 54 + h, 4), accent.Lighter(0.1 * i), 3);
        // The roof sticks out 4 px on both sides and rises 20 px above the wall, at most to y =
        // 140.
        c.FillPolygon({{x - 4, 54 + h}, {x + 36, 54 + h}, {x + 16, 74 + h}}, accent.Darker(0.2));
    }
    c.FillEllipse({60, 128}, 16, 16, Colour::Hex("FFF3B0"));
    // The frame is stroked last, so neither ground nor buildings cover it.
    c.StrokePolyline(RoundRect(2, 2, kWidth - 2, kHeight - 2, 18), true, 4, sky.Darker(0.3));
    return c.Resolve();
}

// The theme reward: a chest, closed, closed in a glow with sparkles, or open and empty.
PngImage RewardBox(bool ready, bool opened) {
    // Paints from back to front: glow, raised lid, body, closed lid with its lock, sparkles. Each
    // state skips layers; callers here never ask for ready and opened together.
    Canvas c(kIcon, kIcon, 0, 0);
    const Colour wood = Colour::Hex("D9A441"), lid = Colour::Hex("E8B955"), band = Colour::Hex("8A5A1E");
    if (ready) {
        // The eight-pointed burst reaches the edges of the canvas, and the chest drawn later
        // covers its centre.
        c.FillPolygon(Star(64, 64, 64, 30, 8), Colour::Hex("FFE082", 0.85));
        c.FillEllipse({64, 60}, 46, 40, Colour::Hex("FFF3B0", 0.9));
    }
    if (opened) {
        // The open lid leans behind the chest, so it and the dark interior must be painted before
        // the body, which hides their lower edges.
        Shape(c, {{18, 74}, {110, 74}, {100, 112}, {28, 112}}, lid.Darker(0.1), 4);
        c.FillPolygon(RoundRect(22, 62, 106, 78, 4), Colour::Hex("5A3A1E"));
    }
    Shape(c, RoundRect(18, 16, 110, 72, 8), wood, 4);
    c.FillPolygon(RoundRect(18, 40, 110, 48, 1), band.Lighter(0.25));
    if (!opened) {
        // The closed lid overlaps the body's top by 6 px, and the lock plate lies over the seam
        // between them.
        Shape(c, RoundRect(14, 66, 114, 98, 10), lid, 4);
        c.FillPolygon(RoundRect(14, 76, 114, 84, 1), band.Lighter(0.25));
        Shape(c, RoundRect(54, 52, 74, 80, 4), Colour::Hex("F5D27A"), 3);
        c.FillEllipse({64, 64}, 3.5, 3.5, band);
    }
    if (ready)
        for (const auto& at : {PixelPoint{20, 108}, PixelPoint{108, 110}, PixelPoint{112, 26}})
            c.FillPolygon(Star(at.x, at.y, 11, 3, 4), Colour::Hex("FFFFFF"));
    return c.Resolve();
}

// A milestone gift of the daily challenge: a wrapped box with a ribbon and a bow, drawn on a `size` px
// square (the bigger gifts come later on the slider); open, the lid stands tilted above the box.
PngImage MilestoneGift(int size, const Colour& paper, const Colour& ribbon, bool opened) {
    Canvas c(size, size, 0, 0);
    // Coordinates are written for a 128 px square, as with the icons. At 60 px the factor is
    // 0.46875, so a box side at 20 lands at about 9.4.
    const double k = size / 128.0;
    const auto box = [k](double x0, double y0, double x1, double y1, double r) {
        return RoundRect(x0 * k, y0 * k, x1 * k, y1 * k, r * k);
    };
    Shape(c, box(20, 8, 108, 74, 8), paper, 4 * k);
    c.FillPolygon(box(56, 8, 72, 74, 1), ribbon);
    if (opened) {
        // The dark strip stands for the open inside of the box and covers its upper outline.
        c.FillPolygon(box(24, 66, 104, 76, 3), paper.Darker(0.45));
        // The left end lies 20 units lower than the right over a width of 94, a tilt of about 12
        // degrees.
        Shape(c, {{10 * k, 96 * k}, {104 * k, 116 * k}, {108 * k, 96 * k}, {14 * k, 76 * k}}, paper.Lighter(0.1), 4 * k);
        for (const auto& at : {PixelPoint{40 * k, 86 * k}, PixelPoint{88 * k, 88 * k}})
            c.FillPolygon(Star(at.x, at.y, 9 * k, 3 * k, 4), Colour::Hex("FFF3B0"));
        // Returns here so that the closed lid, its ribbon and the bow are left out of the open
        // picture.
        return c.Resolve();
    }
    Shape(c, box(12, 68, 116, 92, 8), paper.Lighter(0.1), 4 * k);
    c.FillPolygon(box(56, 68, 72, 92, 1), ribbon);
    Shape(c, Canvas::EllipsePoints({48 * k, 104 * k}, 16 * k, 11 * k, 24), ribbon, 3 * k);
    Shape(c, Canvas::EllipsePoints({80 * k, 104 * k}, 16 * k, 11 * k, 24), ribbon, 3 * k);
    c.FillEllipse({64 * k, 96 * k}, 8 * k, 8 * k, ribbon.Darker(0.15));
    return c.Resolve();
}

// A button face of one role: the main colour over a 2 px edge of its pressed colour at the bottom.
PngImage ButtonFace(const Colour& face, const Colour& edge) {
    Canvas c(48, 48, 0, 0);
    // The half-pixel inset keeps the shape's edge just inside the picture on every side.
    c.FillPolygon(RoundRect(0.5, 0.5, 47.5, 47.5, 12), edge);
    // Same top and sides as the shape below but starting 2 px higher, so the pressed colour shows
    // only along the bottom.
    c.FillPolygon(RoundRect(0.5, 2.5, 47.5, 47.5, 12), face);
    c.FillPolygon(RoundRect(6, 30, 42, 43, 6), face.Lighter(0.1));
    return c.Resolve();
}

// The toast's box: a small panel over a soft shadow that falls below it.
PngImage AlertBox() {
    Canvas c(80, 80, 0, 0);
    // Six nested shapes, each one pixel smaller on every side, with 5 percent black. Where all
    // overlap they add up to about 26 percent, and towards the rim they fade out in steps.
    for (int k = 0; k < 6; ++k)
        c.FillPolygon(RoundRect(1 + k, 0.5 + k, 79 - k, 70 - k, 18 - k), Colour{0, 0, 0, 0.05});
    c.FillPolygon(RoundRect(4, 8, 76, 76, 16), Colour::Hex("C9A27A"));
    c.FillPolygon(RoundRect(6, 10, 74, 74, 14), Colour::Hex("FFF8EC"));
    return c.Resolve();
}

// Blends the picture over the target pixel by pixel, with left and top counted from the target's
// upper left corner. It does not clip; coordinates outside the target go to ImageBlend::Over as
// they are.
void StampAt(PngImage& target, const PngImage& picture, int left, int top) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ImageBlend::Over(target, left + x, top + y, picture.pixel(x, y));
}

SpriteSettings Centred() { return {}; }

// The same border on all four sides, in pixels: corners keep their size while the middle
// stretches. It should be at least the corner radius, or the rounding gets stretched, and less
// than half the picture, or no middle is left. Radius 18 with border 24 in 64 px leaves 16 px to
// stretch.
SpriteSettings Sliced(int border) {
    SpriteSettings settings;
    settings.border = {border, border, border, border};
    return settings;
}

// Fills the whole shape in the edge colour and lays a smaller one over it. Taking the edge width
// off the inner radius keeps the rim equally wide round the corners. A width of 0 leaves a single
// colour, as panel_white uses it.
PngImage Panel(int size, const Colour& fill, const Colour& edge, double radius, double edgeWidth) {
    Canvas c(size, size, 0, 0);
    c.FillPolygon(RoundRect(0.5, 0.5, size - 0.5, size - 0.5, radius), edge);
    c.FillPolygon(RoundRect(0.5 + edgeWidth, 0.5 + edgeWidth, size - 0.5 - edgeWidth, size - 0.5 - edgeWidth,
                            radius - edgeWidth),
                  fill);
    return c.Resolve();
}

}  // namespace

// The same drawing functions serve CommonIcons, so a change to one of them alters both sets.
std::vector<NamedSprite> UiArt::CurrencyIcons() {
    return {{"Coin", Coin(kIcon), Centred()},
            {"Gem", Gem(kIcon), Centred()},
            {"Energy", Energy(kIcon), Centred()},
            {"HintPoint", HintPoint(kIcon), Centred()},
            {"Help", Help(kIcon), Centred()}};
}

// The sprites are named by number as text; a gap in the numbering means that no picture is made
// for it here.
std::vector<NamedSprite> UiArt::CommonIcons() {
    return {{"1", Coin(kIcon), Centred()},     {"2", Gem(kIcon), Centred()},    {"3", Energy(kIcon), Centred()},
            {"4", HintPoint(kIcon), Centred()}, {"5", Wood(kIcon), Centred()},   {"6", Ticket(kIcon), Centred()},
            {"7", Help(kIcon), Centred()},      {"13", Voucher(kIcon), Centred()}};
}

// Draws an offer's picture, with a tier counted from 0. A known kind yields a drawing function and
// a heap of its pieces; any other kind leaves the pointer null and becomes a gift box.
NamedSprite UiArt::ShopIcon(const std::string& name, const std::string& kind, int tier) {
    PngImage (*draw)(double) = kind == "Coin" ? Coin : kind == "Gem" ? Gem : kind == "Energy" ? Energy
                             : kind == "Hint" ? HintPoint : kind == "Help" ? Help : nullptr;
    if (!draw) return {name, GiftBox(kIcon, tier), Centred()};
    // A heap that grows with the offer: rows of 1, 2, 3 and 4 pieces, bottom row widest; the two largest
    // offers stand their heap before a chest.
    const int base = std::min(tier, 3) + 1;
    // Pieces overlap sideways, each adding 0.78 of its width, so the size shrinks as the base row
    // grows: one piece is about 108 px, a row of four about 36 px each.
    const double piece = kIcon / (0.78 * base + 0.4);
    PngImage icon(kIcon, kIcon);
    // Replaces the blank picture before any piece is stamped, so the heap ends up in front of the
    // chest.
    if (tier >= 4) {
        Canvas c(kIcon, kIcon, 0, 0);
        const Colour wood = Colour::Hex(tier == 4 ? "A0704C" : "7A4E2D"), band = Colour::Hex("C9A227");
        Shape(c, RoundRect(10, 34, 118, 112, 10), wood, 4);
        c.FillPolygon(RoundRect(10, 78, 118, 86, 2), band);
        c.FillPolygon(RoundRect(58, 64, 70, 92, 3), band.Darker(0.2));
        icon = c.Resolve();
    }
    // Drawn once and stamped repeatedly; with a base of four that makes 4 + 3 + 2 + 1 = 10 copies.
    const PngImage one = draw(piece);
    for (int row = 0; row < base; ++row) {
        const int inRow = base - row;
        // The last piece counts in full and those before it by 0.78. Four pieces of 36.36 px come
        // to about 121 px, which leaves about 3 px at each side.
        const double width = (inRow - 1) * piece * 0.78 + piece;
        for (int i = 0; i < inRow; ++i) {
            const int x = int(kIcon * 0.5 - width * 0.5 + i * piece * 0.78);
            // Counted from the top, so higher rows subtract more: each row rises by 0.62 of a
            // piece and overlaps the one below. A single piece is lifted 8 px from the bottom, a
            // heap 2 px.
            const int y = int(kIcon - piece - row * piece * 0.62 - (base == 1 ? 8 : 2));
            StampAt(icon, one, x, y);
        }
    }
    return {name, std::move(icon), Centred()};
}

// Centres the picture on a full-size badge. When the difference in size is odd, the division
// rounds and the spare pixel falls on the right and bottom.
PngImage UiArt::Badge(const PngImage& picture, const Colour& fill) {
    Icon icon(kIcon);
    icon.Badge(fill);
    PngImage out = icon.canvas.Resolve();
    StampAt(out, picture, (kIcon - picture.width()) / 2, (kIcon - picture.height()) / 2);
    return out;
}

// Drawn at 48 px directly and not shrunk from the large icons; line widths scale along, so a
// 4-unit outline becomes 1.5 px.
std::vector<NamedSprite> UiArt::JumpTokens() {
    return {{"jump_coin", Coin(48), Centred()}, {"jump_gem", Gem(48), Centred()}, {"jump_energy", Energy(48), Centred()}};
}

std::vector<NamedSprite> UiArt::Widgets() {
    std::vector<NamedSprite> out;
    out.push_back({"panel", Panel(64, Colour::Hex("FFF8EC"), Colour::Hex("C9A27A"), 18, 3), Sliced(24)});
    {
        // The button: a lighter face over a darker lip, so it reads as pressable.
        Canvas c(64, 64, 0, 0);
        const Colour green = Colour::Hex("5DBB63");
        c.FillPolygon(RoundRect(0.5, 0.5, 63.5, 63.5, 18), Colour::Hex("4A9E50"));
        // Starts 6 px higher than the shape below it, which leaves the lip visible along the
        // bottom.
        c.FillPolygon(RoundRect(0.5, 6.5, 63.5, 63.5, 18), green);
        c.FillPolygon(RoundRect(8, 36, 56, 56, 10), green.Lighter(0.15));
        out.push_back({"button", c.Resolve(), Sliced(24)});
    }
    {
        Canvas c(64, 64, 0, 0);
        c.FillPolygon(RoundRect(0.5, 0.5, 63.5, 63.5, 14), Colour::Hex("C9A27A"));
        // The margin is 4 px at the top but only 2 px at the sides and bottom. With the next layer
        // doing the same, the slot looks sunk in, the opposite of the button.
        c.FillPolygon(RoundRect(2.5, 2.5, 61.5, 59.5, 12), Colour::Hex("F3E3C7"));
        c.FillPolygon(RoundRect(4.5, 4.5, 59.5, 55.5, 10), Colour::Hex("EAD5B3"));
        out.push_back({"tray_slot", c.Resolve(), Sliced(20)});
    }
    out.push_back({"progress_back", Panel(32, Colour::Hex("EAD5B3"), Colour::Hex("C9A27A"), 12, 2), Sliced(14)});
    {
        Canvas c(32, 32, 0, 0);
        // Built like the button but with a 3 px lip, as the bar is only half as large.
        c.FillPolygon(RoundRect(0.5, 0.5, 31.5, 31.5, 12), Colour::Hex("4A9E50"));
        c.FillPolygon(RoundRect(0.5, 3.5, 31.5, 31.5, 12), Colour::Hex("5DBB63"));
        c.FillPolygon(RoundRect(6, 18, 26, 27, 4), Colour::Hex("5DBB63").Lighter(0.25));
        out.push_back({"progress_fill", c.Resolve(), Sliced(14)});
    }
    return out;
}

std::vector<NamedSprite> UiArt::Skin() {
    std::vector<NamedSprite> out;
    out.push_back({"panel", Panel(64, Colour::Hex("FFF8EC"), Colour::Hex("C9A27A"), 18, 3), Sliced(24)});
    out.push_back({"alert", AlertBox(), Sliced(28)});
    // White shapes the palettes tint: a whole rounded card, and a band with only its top corners rounded.
    out.push_back({"panel_white", Panel(64, Colour::Hex("FFFFFF"), Colour::Hex("FFFFFF"), 18, 0), Sliced(24)});
    {
        Canvas c(64, 64, 0, 0);
        // The rectangle starts 30 px below the canvas, so its lower rounding ends at y = -12 and
        // is never seen; the visible bottom edge is straight.
        c.FillPolygon(RoundRect(0.5, -30, 63.5, 63.5, 18), Colour::Hex("FFFFFF"));
        out.push_back({"panel_top", c.Resolve(), Sliced(24)});
    }
    // The shared tooltip's bubbles and arrows; an arrow is a diamond whose inner half the bubble covers.
    out.push_back({"tooltip_light", Panel(48, Colour::Hex("FFF8EC"), Colour::Hex("C9A27A"), 14, 3), Sliced(18)});
    // Same size and border as the light bubble, so the two can be exchanged without changing a
    // layout.
    out.push_back({"tooltip_dark", Panel(48, Colour::Hex("4A3426"), Colour::Hex("2E1F16"), 14, 3), Sliced(18)});
    for (const auto& [name, fill, edge] : {std::tuple{"tooltip_arrow_light", "FFF8EC", "C9A27A"},
                                           std::tuple{"tooltip_arrow_dark", "4A3426", "2E1F16"}}) {
        Canvas c(32, 32, 0, 0);
        c.FillPolygon({{16, 0.5}, {31.5, 16}, {16, 31.5}, {0.5, 16}}, Colour::Hex(edge));
        // The inner diamond is 4 px smaller along the axes, about 2.8 px measured across a slanted
        // side, close to the bubbles' 3 px edge.
        c.FillPolygon({{16, 4.5}, {27.5, 16}, {16, 27.5}, {4.5, 16}}, Colour::Hex(fill));
        out.push_back({name, c.Resolve(), Centred()});
    }
    // All button faces share a border of 16 px, enough for their 12 px corners.
    out.push_back({"button_primary", ButtonFace(Colour::Hex("5DBB63"), Colour::Hex("4A9E50")), Sliced(16)});
    out.push_back({"button_secondary", ButtonFace(Colour::Hex("5B9BD5"), Colour::Hex("4A82B5")), Sliced(16)});
    out.push_back({"button_warning", ButtonFace(Colour::Hex("E5604F"), Colour::Hex("C44B3B")), Sliced(16)});
    // Two more faces for plates that are no buttons of a role: a muted one and the gold of a finished thing.
    out.push_back({"button_grey", ButtonFace(Colour::Hex("8C6F5A"), Colour::Hex("6F5645")), Sliced(16)});
    out.push_back({"button_gold", ButtonFace(Colour::Hex("B7791F"), Colour::Hex("935F14")), Sliced(16)});
    const std::pair<const char*, PngImage (*)()> glyphs[] = {
        {"tab_room", TabRoom},         {"tab_theme", TabTheme},         {"tab_wonder", TabWonder},
        {"tab_shop", TabShop},         {"tab_hive", TabHive},           {"tab_challenge", TabChallenge},
        {"icon_back", IconBack},       {"icon_settings", IconSettings}, {"icon_rotate", IconRotate},
        {"icon_preview", IconPreview}, {"icon_hint", IconHint},         {"icon_help", IconHelp},
        {"icon_close", IconClose},     {"icon_arrow", IconArrow},       {"icon_music", IconMusic},
        {"icon_sound", IconSound},     {"icon_bell", IconBell},         {"icon_globe", IconGlobe},
        {"icon_tick", IconTick},       {"icon_heart", IconHeart},       {"icon_games", IconGames},
        {"icon_page", IconPage},       {"icon_gift", IconGift},         {"icon_copy", IconCopy},
        {"icon_lock", IconLock},       {"icon_clock", IconClock},       {"icon_video", IconVideo}};
    // The table pairs a sprite name with a function, so a new glyph needs just its drawing
    // function and an entry above.
    for (const auto& [name, draw] : glyphs) out.push_back({name, draw(), Centred()});
    out.push_back({"reward_closed", RewardBox(false, false), Centred()});
    out.push_back({"reward_ready", RewardBox(true, false), Centred()});
    out.push_back({"reward_opened", RewardBox(false, true), Centred()});
    // The challenge's milestone gifts: ordinary, second-to-last and last, each closed and open.
    const struct {
        // The open and closed names are both formed from this by adding a suffix.
        const char* name;
        int size;
        const char* paper;
        const char* ribbon;
    } gifts[] = {{"gift", 60, "5DBB63", "FFE082"}, {"gift_big", 68, "5B9BD5", "FFE082"}, {"gift_grand", 76, "B8507A", "FFD54F"}};
    // Both pictures of a gift have the same size, so switching from closed to open does not move
    // it.
    for (const auto& gift : gifts) {
        out.push_back({std::string(gift.name) + "_closed",
                       MilestoneGift(gift.size, Colour::Hex(gift.paper), Colour::Hex(gift.ribbon), false), Centred()});
        out.push_back({std::string(gift.name) + "_open",
                       MilestoneGift(gift.size, Colour::Hex(gift.paper), Colour::Hex(gift.ribbon), true), Centred()});
    }
    // In their own colours, on the price buttons: a template builds them at once, never waiting on an atlas.
    out.push_back({"price_gem", Gem(48), Centred()});
    // Rendered separately at 48 px; the full-size voucher in CommonIcons is a different sprite.
    out.push_back({"price_voucher", Voucher(48), Centred()});
    // The voucher gacha's card pictures, by tier, and the picture of no card.
    for (const auto& [name, tier] : {std::pair{"voucher_card_n", 0}, std::pair{"voucher_card_r", 1},
                                     std::pair{"voucher_card_sr", 2}, std::pair{"voucher_card_ssr", 3},
                                     std::pair{"voucher_card_ur", 4}, std::pair{"voucher_card_hr", 5},
                                     std::pair{"voucher_card_none", -1}})
        out.push_back({name, VoucherCard(tier), Centred()});
    out.push_back({"star_on", RatingStar(true), Centred()});
    out.push_back({"star_off", RatingStar(false), Centred()});
    // The two states differ in track colour and knob position within the same frame, so one can
    // replace the other in place.
    out.push_back({"switch_off", Switch(false), Centred()});
    out.push_back({"switch_on", Switch(true), Centred()});
    for (const char* network : {"facebook", "instagram", "discord"})
        out.push_back({std::string("social_") + network, SocialBadge(network), Centred()});
    // The sample cross-promotion's banners (content/resources/GameLinks names them).
    out.push_back({"banner_town", Banner(Colour::Hex("8FC8EA"), Colour::Hex("7DBB6A"), Colour::Hex("E0875A"), 0),
                   Centred()});
    // The seed of 2 gives building heights 66, 30, 48, 66, where the banner before it starts from
    // 30.
    out.push_back({"banner_garden", Banner(Colour::Hex("F2C7A5"), Colour::Hex("5FA55A"), Colour::Hex("C76BB0"), 2),
                   Centred()});
    return out;
}

}  // namespace content::generator

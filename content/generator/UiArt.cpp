#include "content/generator/UiArt.h"

#include <cmath>
#include <numbers>

#include "content/generator/Canvas.h"
#include "content/generator/ImageBlend.h"

namespace content::generator {

namespace {

constexpr int kIcon = 128;

// A rounded rectangle from (x0, y0) to (x1, y1), y up.
std::vector<PixelPoint> RoundRect(double x0, double y0, double x1, double y1, double radius) {
    std::vector<PixelPoint> points;
    const double cx[] = {x1 - radius, x0 + radius, x0 + radius, x1 - radius};
    const double cy[] = {y1 - radius, y1 - radius, y0 + radius, y0 + radius};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= 8; ++i) {
            const double a = std::numbers::pi * 0.5 * (corner + i / 8.0);
            points.push_back({cx[corner] + radius * std::cos(a), cy[corner] + radius * std::sin(a)});
        }
    return points;
}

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
    c.FillPolygon(points, fill);
    c.StrokePolyline(points, true, outline, fill.Darker(0.35));
}

// A square icon canvas of `size` pixels, drawn in the coordinates of a 128 px icon scaled by `scale`.
struct Icon {
    explicit Icon(double size) : scale(size / kIcon), middle(size * 0.5), canvas(int(size), int(size), 0, 0) {}
    // The round badge most icons stand on.
    void Badge(const Colour& fill) {
        Shape(canvas, Canvas::EllipsePoints({middle, middle}, 56 * scale, 56 * scale, 64), fill, 4 * scale);
    }

    double scale;
    double middle;
    Canvas canvas;
};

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
    c.StrokePolyline(outline, true, 4 * s, gem.Darker(0.35));
    return c.Resolve();
}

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
    Shape(c, RoundRect(m - 20 * s, m - 46 * s, m + 20 * s, m - 22 * s, 6 * s), Colour::Hex("9E9E9E"), 3 * s);
    c.FillEllipse({m - 14 * s, m + 26 * s}, 9 * s, 12 * s, Colour{1, 1, 1, 0.7});
    c.StrokePolyline({{m - 10 * s, m - 16 * s}, {m - 6 * s, m + 10 * s}, {m + 6 * s, m + 10 * s}, {m + 10 * s, m - 16 * s}},
                     false, 4 * s, bulb.Darker(0.4));
    return c.Resolve();
}

PngImage Help(double size) {
    Icon icon(size);
    Canvas& c = icon.canvas;
    const double s = icon.scale, m = icon.middle;
    const Colour blue = Colour::Hex("5B9BD5");
    icon.Badge(blue);
    std::vector<PixelPoint> hook;
    for (int i = 0; i <= 12; ++i) {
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
    for (const auto& at : logs) {
        const double x = m + at[0] * s, y = m + at[1] * s;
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
    for (int i = 0; i < 5; ++i) c.FillEllipse({m + 22 * s, m - 22 * s + i * 11 * s}, 3 * s, 3 * s, pink.Lighter(0.5));
    Shape(c, Star(m - 12 * s, m, 20 * s, 9 * s), Colour::Hex("FFE082"), 2 * s);
    return c.Resolve();
}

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

PngImage GiftBox(double size, int tier) {
    static const char* boxes[] = {"5DBB63", "5B9BD5", "E86A92", "F5B82E", "7E57C2", "E5604F"};
    Icon icon(size);
    Canvas& c = icon.canvas;
    const double s = icon.scale, m = icon.middle;
    const Colour box = Colour::Hex(boxes[tier % 6]), ribbon = Colour::Hex(boxes[(tier + 3) % 6]).Lighter(0.2);
    Shape(c, RoundRect(m - 44 * s, m - 50 * s, m + 44 * s, m + 18 * s, 6 * s), box, 4 * s);
    Shape(c, RoundRect(m - 52 * s, m + 12 * s, m + 52 * s, m + 34 * s, 6 * s), box.Lighter(0.12), 4 * s);
    c.FillPolygon({{m - 9 * s, m + 34 * s}, {m + 9 * s, m + 34 * s}, {m + 9 * s, m - 50 * s}, {m - 9 * s, m - 50 * s}}, ribbon);
    Shape(c, Canvas::EllipsePoints({m - 18 * s, m + 44 * s}, 18 * s, 11 * s, 32), ribbon, 3 * s);
    Shape(c, Canvas::EllipsePoints({m + 18 * s, m + 44 * s}, 18 * s, 11 * s, 32), ribbon, 3 * s);
    c.FillEllipse({m, m + 36 * s}, 8 * s, 8 * s, ribbon.Darker(0.2));
    return c.Resolve();
}

void StampAt(PngImage& target, const PngImage& picture, int left, int top) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ImageBlend::Over(target, left + x, top + y, picture.pixel(x, y));
}

SpriteSettings Centred() { return {}; }

SpriteSettings Sliced(int border) {
    SpriteSettings settings;
    settings.border = {border, border, border, border};
    return settings;
}

PngImage Panel(int size, const Colour& fill, const Colour& edge, double radius, double edgeWidth) {
    Canvas c(size, size, 0, 0);
    c.FillPolygon(RoundRect(0.5, 0.5, size - 0.5, size - 0.5, radius), edge);
    c.FillPolygon(RoundRect(0.5 + edgeWidth, 0.5 + edgeWidth, size - 0.5 - edgeWidth, size - 0.5 - edgeWidth,
                            radius - edgeWidth),
                  fill);
    return c.Resolve();
}

}  // namespace

std::vector<NamedSprite> UiArt::CurrencyIcons() {
    return {{"Coin", Coin(kIcon), Centred()},
            {"Gem", Gem(kIcon), Centred()},
            {"Energy", Energy(kIcon), Centred()},
            {"HintPoint", HintPoint(kIcon), Centred()},
            {"Help", Help(kIcon), Centred()}};
}

std::vector<NamedSprite> UiArt::CommonIcons() {
    return {{"1", Coin(kIcon), Centred()},     {"2", Gem(kIcon), Centred()},    {"3", Energy(kIcon), Centred()},
            {"4", HintPoint(kIcon), Centred()}, {"5", Wood(kIcon), Centred()},   {"6", Ticket(kIcon), Centred()},
            {"7", Help(kIcon), Centred()},      {"13", Voucher(kIcon), Centred()}};
}

NamedSprite UiArt::ShopIcon(const std::string& name, const std::string& kind, int tier) {
    PngImage (*draw)(double) = kind == "Coin" ? Coin : kind == "Gem" ? Gem : kind == "Energy" ? Energy
                             : kind == "Hint" ? HintPoint : nullptr;
    if (!draw) return {name, GiftBox(kIcon, tier), Centred()};
    // A heap that grows with the offer: rows of 1, 2, 3 and 4 pieces, bottom row widest; the two largest
    // offers stand their heap before a chest.
    const int base = std::min(tier, 3) + 1;
    const double piece = kIcon / (0.78 * base + 0.4);
    PngImage icon(kIcon, kIcon);
    if (tier >= 4) {
        Canvas c(kIcon, kIcon, 0, 0);
        const Colour wood = Colour::Hex(tier == 4 ? "A0704C" : "7A4E2D"), band = Colour::Hex("C9A227");
        Shape(c, RoundRect(10, 34, 118, 112, 10), wood, 4);
        c.FillPolygon(RoundRect(10, 78, 118, 86, 2), band);
        c.FillPolygon(RoundRect(58, 64, 70, 92, 3), band.Darker(0.2));
        icon = c.Resolve();
    }
    const PngImage one = draw(piece);
    for (int row = 0; row < base; ++row) {
        const int inRow = base - row;
        const double width = (inRow - 1) * piece * 0.78 + piece;
        for (int i = 0; i < inRow; ++i) {
            const int x = int(kIcon * 0.5 - width * 0.5 + i * piece * 0.78);
            const int y = int(kIcon - piece - row * piece * 0.62 - (base == 1 ? 8 : 2));
            StampAt(icon, one, x, y);
        }
    }
    return {name, std::move(icon), Centred()};
}

PngImage UiArt::Badge(const PngImage& picture, const Colour& fill) {
    Icon icon(kIcon);
    icon.Badge(fill);
    PngImage out = icon.canvas.Resolve();
    StampAt(out, picture, (kIcon - picture.width()) / 2, (kIcon - picture.height()) / 2);
    return out;
}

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
        c.FillPolygon(RoundRect(0.5, 6.5, 63.5, 63.5, 18), green);
        c.FillPolygon(RoundRect(8, 36, 56, 56, 10), green.Lighter(0.15));
        out.push_back({"button", c.Resolve(), Sliced(24)});
    }
    {
        Canvas c(64, 64, 0, 0);
        c.FillPolygon(RoundRect(0.5, 0.5, 63.5, 63.5, 14), Colour::Hex("C9A27A"));
        c.FillPolygon(RoundRect(2.5, 2.5, 61.5, 59.5, 12), Colour::Hex("F3E3C7"));
        c.FillPolygon(RoundRect(4.5, 4.5, 59.5, 55.5, 10), Colour::Hex("EAD5B3"));
        out.push_back({"tray_slot", c.Resolve(), Sliced(20)});
    }
    out.push_back({"progress_back", Panel(32, Colour::Hex("EAD5B3"), Colour::Hex("C9A27A"), 12, 2), Sliced(14)});
    {
        Canvas c(32, 32, 0, 0);
        c.FillPolygon(RoundRect(0.5, 0.5, 31.5, 31.5, 12), Colour::Hex("4A9E50"));
        c.FillPolygon(RoundRect(0.5, 3.5, 31.5, 31.5, 12), Colour::Hex("5DBB63"));
        c.FillPolygon(RoundRect(6, 18, 26, 27, 4), Colour::Hex("5DBB63").Lighter(0.25));
        out.push_back({"progress_fill", c.Resolve(), Sliced(14)});
    }
    return out;
}

}  // namespace content::generator

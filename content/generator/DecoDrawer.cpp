/*
 * Paints one decoration from boxes, cylinders, blobs and flat shapes handed to an IsoPainter.
 * Draw, at the bottom, converts the row's size from cells to units, packs it with the painter,
 * palette and main colour into a Sketch, looks up the shape for the row's deco type and calls the
 * matching function. Those functions keep no state; they read box and colours from the Sketch. x
 * grows from front to back, y across and z upwards. Flat details sit a few thousandths off the
 * surface they decorate, in steps, so that stacked layers do not share a plane.
 */
#include "content/generator/DecoDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/generator/DecoKind.h"

namespace content::generator {

namespace {

// Shared state of one drawing: the box (X deep, Y wide, Z high; the front faces -x), the painter and
// the materials.
struct Sketch {
    IsoPainter& p;
    double X, Y, Z;
    const ThemePalette& t;
    Colour main;
    int type;

    // Raises each side to at least 0.01, so a size that a formula brings to zero or below on a
    // small decoration still gives a thin box. The start point is not moved to make up for it.
    void Box(double x, double y, double z, double dx, double dy, double dz, const Colour& c) const {
        p.Box({x, y, z}, {std::max(dx, 0.01), std::max(dy, 0.01), std::max(dz, 0.01)}, c);
    }
    // Takes the height last, whereas the painter wants it before the two radii. They are all
    // doubles, so swapped arguments still compile; check the order when adding a call.
    void Cylinder(double cx, double cy, double z, double bottom, double top, const Colour& c, double h) const {
        p.Cylinder({cx, cy, z}, h, bottom, top, c);
    }
    // A flat rectangle on the front plane x = `at` (a little in front of the face it decorates).
    void Front(double y0, double z0, double y1, double z1, const Colour& c, double at = -0.004) const {
        // The corners run round the rectangle in order. A smaller `at` lies nearer the viewer, so
        // stacked details use -0.004, -0.005, -0.006 and so on. For a face that does not start at
        // x = 0, callers pass that face's x minus a little.
        p.Flat({{at, y0, z0}, {at, y1, z0}, {at, y1, z1}, {at, y0, z1}}, c);
    }
    // Approximates the ellipse with 28 points, since Flat takes a polygon. The two radii are
    // separate, so the result is a circle only when ry equals rz.
    void FrontEllipse(double cy, double cz, double ry, double rz, const Colour& c, double at = -0.004) const {
        std::vector<IsoPoint> points;
        for (int i = 0; i < 28; ++i) {
            const double a = 2 * std::numbers::pi * i / 28;
            points.push_back({at, cy + ry * std::cos(a), cz + rz * std::sin(a)});
        }
        p.Flat(points, c);
    }
    // A flat shape on a horizontal plane at height z.
    void Top(double x0, double y0, double x1, double y1, double z, const Colour& c) const {
        p.Flat({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}, c);
    }
    // A shell tone (floor, wall) turned towards the colour variant, so variants of tiles and wallpaper
    // differ as much as the furniture's do; the plain colour keeps the theme's tone.
    Colour Shell(const Colour& tone) const {
        // A variant is recognised by comparing the three channels with the theme's plain colour;
        // alpha plays no part. A tone channel of 0.8 with a main channel of 0.2 becomes 0.8 + (0.2
        // - 0.8) * 0.35 = 0.59.
        const bool variant = main.r != t.main.r || main.g != t.main.g || main.b != t.main.b;
        return variant ? tone.Mix(main, 0.35) : tone;
    }
    // Stands four square legs `inset` away from the edges, from z0 up to z1, the underside of what
    // they carry. With X = 1, inset 0.05 and thick 0.08 the far pair runs from x = 0.87 to 0.95,
    // which leaves the same 0.05 at the back.
    void Legs(double z0, double z1, double inset, double thick, const Colour& c) const {
        const double xs[] = {inset, X - inset - thick};
        const double ys[] = {inset, Y - inset - thick};
        // Far legs first keeps the order obvious; the painter sorts anyway.
        for (double x : {xs[1], xs[0]})
            for (double y : {ys[1], ys[0]}) Box(x, y, z0, thick, thick, z1 - z0, c);
    }
};

// Picks one of seven fixed colours that do not depend on the theme and starts over after the
// seventh, so 9 gives the same colour as 2. `i` must not be negative: % keeps the sign and would
// index before the array.
Colour Spine(int i) {
    static const char* colours[] = {"C8553D", "2A9D8F", "E9C46A", "457B9D", "8E5572", "F4A261", "6A994E"};
    return Colour::Hex(colours[i % 7]);
}

void Bed(const Sketch& s) {
    // The frame takes 0.3 of the height but at most 0.3 units: Z = 0.8 gives 0.24 and Z = 1.2
    // gives 0.3.
    const double frameH = std::min(0.3, s.Z * 0.3);
    s.Box(0, 0, 0, s.X, s.Y, frameH, s.t.wood);
    const double headD = std::min(0.18, s.X * 0.1);
    s.Box(s.X - headD, 0, 0, headD, s.Y, s.Z, s.t.wood);
    s.Box(0, 0, 0, headD * 0.8, s.Y, frameH + 0.15, s.t.wood);  // footboard
    // The mattress fills the space between footboard and headboard: it starts at 0.8 headD, and
    // its length of X - 1.8 headD ends it at X - headD. Its top is at frameH + 0.18, where the
    // pillows start.
    s.Box(headD * 0.8, 0.05, frameH, s.X - headD * 1.8, s.Y - 0.1, 0.18, s.t.fabric.Lighter(0.5));
    // Blanket over the front two thirds, hanging a little over the mattress sides.
    s.Box(headD * 0.8, 0.03, frameH + 0.02, (s.X - headD * 1.8) * 0.65, s.Y - 0.06, 0.2, s.main);
    // The blanket's top is at frameH + 0.02 + 0.2, so this lighter band lies 0.001 above it. If
    // the blanket's height changes, this height must follow or the band sinks into it.
    s.Top(headD * 0.8 + 0.1, 0.03, (s.X - headD) * 0.6, s.Y - 0.03, frameH + 0.221, s.main.Lighter(0.3));
    const int pillows = s.Y >= 1.6 ? 2 : 1;
    // Splits the width between the pillows after taking off 0.1 at each side and the gap between
    // them. Y = 1.6 gives two pillows of (1.6 - 0.2 - 0.1) / 2 = 0.65, at y = 0.1 and 0.85.
    const double gap = 0.1, w = (s.Y - 0.2 - gap * (pillows - 1)) / pillows;
    for (int i = 0; i < pillows; ++i)
        s.Box(s.X - headD - 0.45, 0.1 + i * (w + gap), frameH + 0.18, 0.4, w, 0.14, s.t.fabric.Lighter(0.75));
}

void Cradle(const Sketch& s) {
    s.Box(0, 0, 0.1, s.X, s.Y, s.Z * 0.25, s.t.wood);
    s.Box(0.08, 0.08, 0.1 + s.Z * 0.25, s.X - 0.16, s.Y - 0.16, 0.08, s.t.fabric.Lighter(0.6));
    // Six bars across the front, spread so that both ends keep the same margin: the first starts
    // at y = 0.05 and the last, 0.05 wide, starts at Y - 0.1. Dividing by 5 counts the gaps, not
    // the bars.
    for (int i = 0; i < 6; ++i) s.Box(0, 0.05 + i * (s.Y - 0.15) / 5, 0.1, 0.05, 0.05, s.Z - 0.1, s.t.wood);
    s.Box(s.X - 0.06, 0, 0.1, 0.06, s.Y, s.Z - 0.1, s.main);
    s.Box(0, 0, s.Z - 0.06, s.X, 0.05, 0.06, s.t.wood);
    // Fills the lowest 0.1, on which the body, bars and back panel stand.
    s.Box(0.1, 0, 0, s.X - 0.2, s.Y, 0.1, s.t.wood.Darker(0.2));
}

// Draws both the table and the desk; they share legs and top. The legs stop at Z - top, so the
// board resting on them ends exactly at the box's height.
void Table(const Sketch& s, bool desk) {
    const double top = 0.1;
    s.Legs(0, s.Z - top, 0.06, 0.1, s.t.wood.Darker(0.1));
    if (desk) {
        // The drawer block hangs under the board: it starts at 0.35 Z and is 0.65 Z - top high,
        // which ends it at Z - top. It begins at x = 0.1 X, so the dark seam below is drawn just
        // in front of that plane instead of the box's front.
        s.Box(s.X * 0.1, 0.04, s.Z * 0.35, s.X * 0.85, std::min(0.5, s.Y * 0.4), s.Z * 0.65 - top, s.t.wood);
        s.Front(0.1, s.Z * 0.55, std::min(0.5, s.Y * 0.4) - 0.02, s.Z * 0.55 + 0.03, s.t.wood.Darker(0.35),
                s.X * 0.1 - 0.004);
    }
    s.Box(0, 0, s.Z - top, s.X, s.Y, top, s.main);
    // Only a table of 1.5 square units or more carries this accent piece, and it rises 0.3 above
    // the decoration's own box. A 1.5 by 1 table gets one, a 1 by 1 table does not.
    if (!desk && s.X * s.Y >= 1.5)
        s.Cylinder(s.X * 0.5, s.Y * 0.5, s.Z, 0.1, 0.14, s.t.accent, 0.3);
}

void Chair(const Sketch& s) {
    const double seat = s.Z * 0.45;
    s.Legs(0, seat, 0.05, 0.08, s.t.wood);
    s.Box(s.X - 0.12, 0.05, seat, 0.1, s.Y - 0.1, s.Z - seat, s.t.wood);
    // The panel lies on the front of the backrest, which starts at X - 0.12, so its plane is X -
    // 0.124. Moving the backrest means moving this too.
    s.Front(0.15, seat + (s.Z - seat) * 0.35, s.Y - 0.15, s.Z - 0.1, s.main, s.X - 0.124);
    s.Box(0, 0, seat, s.X, s.Y, 0.08, s.t.wood);
    // The seat cushion ends at 0.04 + X - 0.18 = X - 0.14, just short of the backrest.
    s.Box(0.04, 0.04, seat + 0.08, s.X - 0.18, s.Y - 0.08, 0.06, s.main);
}

void Bench(const Sketch& s) {
    s.Legs(0, s.Z * 0.8, 0.05, 0.1, s.t.wood.Darker(0.1));
    s.Box(0, 0, s.Z * 0.8, s.X, s.Y, s.Z * 0.2, s.main);
    // Three dark lines at a quarter, half and three quarters of the width make the seat look like
    // four planks. They lie 0.001 above the seat so they are not level with it.
    for (int i = 1; i < 4; ++i) s.Top(0, i * s.Y / 4 - 0.01, s.X, i * s.Y / 4 + 0.01, s.Z + 0.001, s.main.Darker(0.2));
}

void Stool(const Sketch& s) {
    s.Legs(0, s.Z * 0.6, 0.08, 0.08, s.t.wood);
    // The pad covers the top 0.4 of the height, resting on legs that end at 0.6 Z.
    s.Box(0.02, 0.02, s.Z * 0.6, s.X - 0.04, s.Y - 0.04, s.Z * 0.4, s.main);
    s.Top(0.1, 0.1, s.X - 0.1, s.Y - 0.1, s.Z + 0.001, s.main.Lighter(0.25));
}

void Swing(const Sketch& s) {
    s.Box(s.X * 0.5 - 0.05, 0, 0, 0.1, 0.1, s.Z, s.t.wood);
    s.Box(s.X * 0.5 - 0.05, s.Y - 0.1, 0, 0.1, 0.1, s.Z, s.t.wood);
    s.Box(s.X * 0.5 - 0.05, 0, s.Z - 0.1, 0.1, s.Y, 0.1, s.t.wood);
    // The two hanging rods stand at 0.3 and 0.7 of the width, within the seat, which spans 0.25 to
    // 0.75.
    s.Box(s.X * 0.5 - 0.01, s.Y * 0.3, s.Z * 0.3, 0.02, 0.02, s.Z * 0.6, s.t.metal);
    s.Box(s.X * 0.5 - 0.01, s.Y * 0.7, s.Z * 0.3, 0.02, 0.02, s.Z * 0.6, s.t.metal);
    s.Box(s.X * 0.3, s.Y * 0.25, s.Z * 0.25, s.X * 0.4, s.Y * 0.5, 0.06, s.main);
}

void Sofa(const Sketch& s, bool armchair) {
    const double seat = s.Z * 0.42, arm = std::min(0.25, s.Y * 0.18), back = std::min(0.3, s.X * 0.3);
    s.Legs(0, 0.1, 0.05, 0.08, s.t.wood.Darker(0.3));
    s.Box(0, 0, 0.1, s.X, s.Y, seat - 0.1, s.main);
    s.Box(s.X - back, 0, seat, back, s.Y, s.Z - seat, s.main);
    // A sofa gets about one cushion per 0.9 units between the arms, an armchair exactly one. Y = 2
    // has arms of 0.25, so 1.5 / 0.9 rounds to 2 cushions of 0.75 each. The minimum of 1 keeps the
    // division on the next line from dividing by zero on a narrow sofa.
    const int cushions = armchair ? 1 : std::max(1, int(std::lround((s.Y - 2 * arm) / 0.9)));
    const double w = (s.Y - 2 * arm) / cushions;
    for (int i = 0; i < cushions; ++i) {
        s.Box(0.02, arm + i * w + 0.02, seat, s.X - back - 0.02, w - 0.04, 0.12, s.main.Lighter(0.12));
        s.Box(s.X - back - 0.12, arm + i * w + 0.04, seat + 0.1, 0.12, w - 0.08, (s.Z - seat) * 0.7,
              s.main.Lighter(0.12));
    }
    // The arms start at 0.1 and end at seat + 0.22, while the seat cushions end at seat + 0.12, so
    // the arms stand 0.1 above them.
    s.Box(0, 0, 0.1, s.X, arm, seat + 0.12, s.main.Darker(0.05));
    s.Box(0, s.Y - arm, 0.1, s.X, arm, seat + 0.12, s.main.Darker(0.05));
}

// Also serves as the cabinet under a sink. `doors` must be at least 1, as the width is divided by
// it.
void Wardrobe(const Sketch& s, int doors) {
    s.Box(0, 0, 0.08, s.X, s.Y, s.Z - 0.08, s.main);
    s.Box(0.03, 0.03, 0, s.X - 0.06, s.Y - 0.06, 0.08, s.t.wood.Darker(0.3));
    // The top board starts 0.03 outside the front and the low-y side. Its sizes grow by the same
    // 0.03, so it ends flush with the box at the back and at Y.
    s.Box(-0.03, -0.03, s.Z - 0.08, s.X + 0.03, s.Y + 0.03, 0.08, s.main.Darker(0.1));
    const double w = (s.Y - 0.1) / doors;
    for (int i = 0; i < doors; ++i) {
        const double y0 = 0.05 + i * w;
        // A dark gap around each door and a raised panel inside it, so the doors read at tray size.
        s.Front(y0 + 0.01, 0.12, y0 + w - 0.01, s.Z - 0.12, s.main.Darker(0.35));
        s.Front(y0 + 0.04, 0.15, y0 + w - 0.04, s.Z - 0.15, s.main.Lighter(0.04), -0.005);
        s.Front(y0 + 0.12, 0.25, y0 + w - 0.12, s.Z - 0.25, s.main.Darker(0.1), -0.006);
        // Even doors have the handle near their high-y edge and odd ones near their low-y edge, so
        // a pair meets in the middle. With Y = 2 and two doors, w is 0.95 and the handles start at
        // y = 0.9 and 1.06.
        const double handle = i % 2 == 0 ? y0 + w - 0.1 : y0 + 0.06;
        s.Box(-0.05, handle, s.Z * 0.45, 0.05, 0.05, s.Z * 0.14, s.t.metal.Darker(0.2));
    }
}

void Bedside(const Sketch& s) {
    s.Legs(0, 0.1, 0.03, 0.07, s.t.wood.Darker(0.3));
    s.Box(0, 0, 0.1, s.X, s.Y, s.Z - 0.1, s.main);
    const int drawers = s.Z > 1.2 ? 3 : 2;
    // Shares out the front above the base. Z = 1 gives two drawers with a step of 0.39, starting
    // at z = 0.16 and 0.55; each face is 0.05 lower than the step, which leaves the gap between
    // drawers.
    const double h = (s.Z - 0.22) / drawers;
    for (int i = 0; i < drawers; ++i) {
        const double z0 = 0.16 + i * h;
        s.Front(0.06, z0, s.Y - 0.06, z0 + h - 0.05, s.main.Lighter(0.1));
        s.Box(-0.04, s.Y * 0.5 - 0.08, z0 + h * 0.45, 0.04, 0.16, 0.04, s.t.metal);
    }
}

// The case is one solid box; the inside is a dark rectangle on its front, and shelves and books
// are flat shapes before it. The depths are -0.004 for the dark back, -0.006 for books, -0.007 for
// the bands on them and -0.008 for the shelf edges.
void Bookcase(const Sketch& s, bool wall) {
    s.Box(0, 0, 0, s.X, s.Y, s.Z, s.t.wood);
    // About one shelf per 0.55 units of height, rounded down: Z = 2 gives 3 shelves, each (2 -
    // 0.1) / 3 = 0.633 high. A low case still gets one.
    const int shelves = std::max(1, int(s.Z / 0.55));
    const double h = (s.Z - 0.1) / shelves;
    s.Front(0.06, wall ? 0.06 : 0.1, s.Y - 0.06, s.Z - 0.06, s.t.wood.Darker(0.45));
    // The running number chooses each book's width, height and colour. It starts from the case's
    // width and deco type, so the same case always gets the same books while other widths or types
    // can differ. The cycles of 3 widths, 4 heights and 7 colours line up again only after 84
    // books.
    int book = int(s.Y * 7) + s.type;
    for (int i = 0; i < shelves; ++i) {
        const double z0 = (wall ? 0.06 : 0.1) + i * h;
        s.Front(0.06, z0 - 0.03, s.Y - 0.06, z0 + 0.01, s.t.wood.Lighter(0.15), -0.008);
        double y = 0.1;
        while (y < s.Y - 0.16) {
            const double w = 0.07 + 0.03 * (book % 3);
            const double top = z0 + h * (0.55 + 0.08 * (book % 4));
            // Ends this shelf when the next book would pass the right margin. `book` is not
            // advanced, so the book that did not fit comes first on the next shelf.
            if (y + w > s.Y - 0.1) break;
            s.Front(y, z0 + 0.01, y + w, top, Spine(book), -0.006);
            s.Front(y, top - 0.05, y + w, top - 0.03, Spine(book).Lighter(0.4), -0.007);
            y += w + 0.015;
            ++book;
        }
    }
    if (!wall) s.Box(-0.02, 0, s.Z - 0.06, s.X + 0.02, s.Y, 0.06, s.main);
}

void WallShelf(const Sketch& s) {
    const double board = 0.06;
    s.Box(0, 0, 0, s.X, s.Y, board, s.t.wood);
    s.Box(0, 0, s.Z * 0.55, s.X, s.Y, board, s.t.wood);
    s.Box(0, 0, 0, s.X, 0.06, s.Z * 0.55, s.t.wood.Darker(0.1));
    s.Box(0, s.Y - 0.06, 0, s.X, 0.06, s.Z * 0.55, s.t.wood.Darker(0.1));
    // A few things standing on the boards.
    for (int i = 0; i < 3; ++i) {
        // Divides the width less its margins into three places. With Y = 1.2 they start at y =
        // 0.15, 0.45 and 0.75; the block stands on the lower board and the round piece on the
        // upper one. Only the middle round piece takes the main colour.
        const double y = 0.15 + i * (s.Y - 0.3) / 3;
        s.Box(s.X * 0.25, y, board, s.X * 0.5, 0.12, s.Z * 0.3, Spine(i + s.type));
        s.Cylinder(s.X * 0.5, y + 0.1 + (s.Y - 0.3) / 6, s.Z * 0.55 + board, 0.08, 0.1, i == 1 ? s.main : s.t.accent,
                   s.Z * 0.25);
    }
}

void Appliance(const Sketch& s, Shape shape) {
    // The body is a pale tint of the main colour, so a variant shows more strongly in small
    // details such as the fridge's badge or the washer's knob, which use the main colour itself.
    const Colour body = s.main.Lighter(0.55);
    s.Box(0, 0, 0.04, s.X, s.Y, s.Z - 0.04, body);
    s.Box(0.03, 0.03, 0, s.X - 0.06, s.Y - 0.06, 0.04, s.t.metal.Darker(0.4));
    switch (shape) {
    case Shape::Fridge:
        s.Front(0.04, s.Z * 0.62, s.Y - 0.04, s.Z * 0.64, body.Darker(0.35));
        // One handle above the door seam and one below it. The seam lies between 0.62 and 0.64 of
        // the height; the handles span 0.68 to 0.88 and 0.3 to 0.52.
        s.Box(-0.05, s.Y - 0.14, s.Z * 0.68, 0.05, 0.05, s.Z * 0.2, s.t.metal);
        s.Box(-0.05, s.Y - 0.14, s.Z * 0.3, 0.05, 0.05, s.Z * 0.22, s.t.metal);
        s.Front(0.1, s.Z - 0.12, 0.35, s.Z - 0.08, s.main);
        break;
    case Shape::Cooker:
        s.Front(0.1, 0.15, s.Y - 0.1, s.Z * 0.65, s.t.metal.Darker(0.5));
        // The oven glass is the darkened accent with 30 percent orange mixed in, and it lies
        // nearer the viewer than the oven's dark surround.
        s.Front(0.16, 0.22, s.Y - 0.16, s.Z * 0.58, s.t.accent.Darker(0.4).Mix(Colour::Hex("FFB347"), 0.3), -0.006);
        s.Front(0.1, s.Z * 0.75, s.Y - 0.1, s.Z * 0.78, s.t.metal);
        for (int i = 0; i < 4; ++i)
            s.FrontEllipse(0.15 + i * (s.Y - 0.3) / 3, s.Z * 0.86, 0.04, 0.04, s.t.metal.Darker(0.3));
        // Four hot plates on the top, at 0.3 and 0.7 of both depth and width.
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) s.Cylinder(s.X * (0.3 + 0.4 * i), s.Y * (0.3 + 0.4 * j), s.Z, 0.14, 0.14, s.t.metal.Darker(0.5), 0.02);
        break;
    case Shape::Washer:
        s.Front(0.05, s.Z * 0.82, s.Y - 0.05, s.Z * 0.84, body.Darker(0.3));
        // Both radii come from the smaller of width and height, which keeps the door round and on
        // the front. On a 1 by 1 front it reaches from 0.42 - 0.32 = 0.1 up to 0.74, below the
        // seam at 0.82.
        s.FrontEllipse(s.Y * 0.5, s.Z * 0.42, std::min(s.Y, s.Z) * 0.32, std::min(s.Y, s.Z) * 0.32, s.t.metal);
        s.FrontEllipse(s.Y * 0.5, s.Z * 0.42, std::min(s.Y, s.Z) * 0.24, std::min(s.Y, s.Z) * 0.24,
                       Colour::Hex("7FB8D8"), -0.006);
        s.FrontEllipse(s.Y * 0.78, s.Z * 0.9, 0.05, 0.05, s.main, -0.006);
        break;
    default:
        s.Front(0.08, s.Z * 0.35, s.Y - 0.08, s.Z * 0.85, s.t.metal.Darker(0.55));
        s.Front(0.12, s.Z * 0.6, s.Y * 0.5, s.Z * 0.8, Colour::Hex("9AD1F5"), -0.006);
        for (int i = 0; i < 3; ++i) s.FrontEllipse(0.2 + i * 0.15, s.Z * 0.2, 0.04, 0.04, Spine(i), -0.006);
        break;
    }
}

void WallCabinet(const Sketch& s) {
    s.Box(0, 0, 0, s.X, s.Y, s.Z, s.main);
    // One door up to a width of 1.2, two beyond it. As on the wardrobe, the handles of a pair sit
    // side by side at the middle.
    const int doors = s.Y > 1.2 ? 2 : 1;
    const double w = (s.Y - 0.08) / doors;
    for (int i = 0; i < doors; ++i) {
        const double y0 = 0.04 + i * w;
        s.Front(y0 + 0.03, 0.05, y0 + w - 0.03, s.Z - 0.05, s.main.Lighter(0.1));
        s.Box(-0.04, i % 2 == 0 ? y0 + w - 0.1 : y0 + 0.06, 0.1, 0.04, 0.04, s.Z * 0.25, s.t.metal);
    }
}

void Sink(const Sketch& s) {
    // The cupboard below is a wardrobe of the full box, so its top is at Z, and the basin and tap
    // are added above that.
    Wardrobe(s, s.Y > 1.2 ? 2 : 1);
    // The bowl is only two flat rectangles, the inner one darker, which reads as depth. They need
    // different heights, 0.001 and 0.002 above the top, to stay apart.
    s.Top(0.15, 0.2, s.X - 0.15, s.Y - 0.2, s.Z + 0.001, s.t.metal.Darker(0.2));
    s.Top(0.2, 0.25, s.X - 0.2, s.Y - 0.25, s.Z + 0.002, s.t.metal.Darker(0.45));
    s.Box(s.X - 0.15, s.Y * 0.5 - 0.03, s.Z, 0.06, 0.06, 0.3, s.t.metal);
    // The spout runs from X - 0.35 to X - 0.13 and so enters the post, which starts at X - 0.15.
    // Both end 0.3 above the cabinet.
    s.Box(s.X - 0.35, s.Y * 0.5 - 0.03, s.Z + 0.24, 0.22, 0.06, 0.06, s.t.metal);
}

// Builds a clump from seven blobs at fixed offsets, alternating between two shades of the theme's
// leaf colour; `main` has no part in it. `spread` scales the offsets but not the blobs. The
// highest blob sits 1.1 spreads above z, so the clump ends at z + 1.1 * spread + radius, which
// callers must keep within their box.
void Leaves(const Sketch& s, double cx, double cy, double z, double spread, double radius) {
    const Colour leaf = s.t.leaf;
    const double offsets[][3] = {{0.5, 0.5, 0.2}, {-0.5, 0.4, 0.5}, {0.4, -0.5, 0.5}, {0, 0, 1.1},
                                 {-0.4, -0.4, 0.3}, {0.1, 0.6, 0.9}, {0.6, 0, 0.9}};
    int i = 0;
    for (const auto& o : offsets) {
        s.p.Blob({cx + o[0] * spread, cy + o[1] * spread, z + o[2] * spread}, radius,
                 i % 2 ? leaf : leaf.Lighter(0.12));
        ++i;
    }
}

void PlantFloor(const Sketch& s) {
    // The pot takes 0.3 of the height but at most 0.6 units, and the rest of the height is left to
    // the plant.
    const double r = std::min(s.X, s.Y) * 0.32, potH = std::min(s.Z * 0.3, 0.6);
    s.Cylinder(s.X * 0.5, s.Y * 0.5, 0, r * 0.75, r, s.main, potH);
    s.Cylinder(s.X * 0.5, s.Y * 0.5, potH, r * 0.9, r * 0.9, s.t.wood.Darker(0.5), 0.02);
    s.Box(s.X * 0.5 - 0.03, s.Y * 0.5 - 0.03, potH, 0.06, 0.06, (s.Z - potH) * 0.5, s.t.wood.Darker(0.3));
    const double crown = s.Z - potH;
    // The clump starts at 0.35 of the space above the pot. Its highest point is at most 0.35 + 1.1
    // * 0.3 + 0.28 = 0.96 of that space, so the leaves stay below Z.
    Leaves(s, s.X * 0.5, s.Y * 0.5, potH + crown * 0.35, crown * 0.3, std::min(std::min(s.X, s.Y) * 0.25, crown * 0.28));
}

void PlantWall(const Sketch& s) {
    s.Box(0, s.Y * 0.2, s.Z * 0.2, s.X, s.Y * 0.6, s.Z * 0.3, s.main);
    s.Front(s.Y * 0.2, s.Z * 0.3, s.Y * 0.8, s.Z * 0.35, s.main.Darker(0.2));
    // On a square box the leaves end at 0.55 + 1.1 * 0.22 + 0.17 = 0.962 of the height, just
    // inside it.
    Leaves(s, s.X * 0.5, s.Y * 0.5, s.Z * 0.55, std::min(s.Y, s.Z) * 0.22, std::min(s.Y, s.Z) * 0.17);
}

void LampFloor(const Sketch& s) {
    // The shade takes 0.3 of the height, at most 0.6 units. With Z = 2 the foot ends at 0.08, the
    // pole is 1.32 long and the shade fills the last 0.6, so the three parts meet without gaps.
    const double r = std::min(s.X, s.Y) * 0.4, shadeH = std::min(0.6, s.Z * 0.3);
    s.Cylinder(s.X * 0.5, s.Y * 0.5, 0, r * 0.6, r * 0.55, s.t.metal, 0.08);
    s.Cylinder(s.X * 0.5, s.Y * 0.5, 0.08, 0.035, 0.035, s.t.metal.Darker(0.2), s.Z - shadeH - 0.08);
    s.Cylinder(s.X * 0.5, s.Y * 0.5, s.Z - shadeH, r, r * 0.6, s.main.Lighter(0.35), shadeH);
}

void LampWall(const Sketch& s) {
    s.Box(0, s.Y * 0.5 - 0.08, s.Z * 0.2, s.X * 0.3, 0.16, s.Z * 0.25, s.t.metal);
    s.Box(0, s.Y * 0.5 - 0.02, s.Z * 0.35, s.X * 0.6, 0.04, 0.04, s.t.metal);
    // The shade's lower radius follows the smaller of the two limits, so a narrow or a low lamp
    // both keep it inside the box's width.
    const double r = std::min(s.Y * 0.38, s.Z * 0.3);
    s.Cylinder(s.X * 0.5, s.Y * 0.5, s.Z * 0.4, r, r * 0.6, s.main.Lighter(0.35), s.Z * 0.5);
}

void Fence(const Sketch& s) {
    // Y = 2 gives int(5.71) + 1 = 6 posts. At least two are needed, because the spacing divides by
    // posts - 1. The last post starts at Y - 0.1 and ends flush with the edge.
    const int posts = std::max(2, int(s.Y / 0.35) + 1);
    for (int i = 0; i < posts; ++i)
        s.Box(s.X * 0.5 - 0.05, i * (s.Y - 0.1) / (posts - 1), 0, 0.1, 0.1, s.Z, s.main);
    s.Box(s.X * 0.5 - 0.03, 0, s.Z * 0.3, 0.06, s.Y, 0.08, s.main.Darker(0.1));
    s.Box(s.X * 0.5 - 0.03, 0, s.Z * 0.7, 0.06, s.Y, 0.08, s.main.Darker(0.1));
}

void Rug(const Sketch& s) {
    // The rug is at most 0.04 thick whatever its box says. Border, field and diamonds then lie
    // 0.001, 0.002 and 0.003 above it, in that order.
    const double h = std::min(0.04, s.Z);
    s.Box(0, 0, 0, s.X, s.Y, h, s.main);
    const double b = std::min(s.X, s.Y) * 0.1;
    s.Top(b, b, s.X - b, s.Y - b, h + 0.001, s.t.fabric.Lighter(0.6));
    s.Top(b * 1.6, b * 1.6, s.X - b * 1.6, s.Y - b * 1.6, h + 0.002, s.main.Lighter(0.15));
    // A row of diamonds along the middle.
    const int diamonds = std::max(1, int(std::lround(s.X / 0.7)));
    // The diamonds share the length inside the inner border, which takes 1.6 b at each end, hence
    // 3.2 b. A rug of 2 by 1.4 has b = 0.14 and 3 diamonds, each with a step of (2 - 0.448) / 3 =
    // 0.517.
    const double step = (s.X - 3.2 * b) / diamonds, cy = s.Y * 0.5, ry = (s.Y - 3.2 * b) * 0.35;
    for (int i = 0; i < diamonds; ++i) {
        const double cx = 1.6 * b + step * (i + 0.5), rx = step * 0.4;
        s.p.Flat({{cx - rx, cy, h + 0.003}, {cx, cy - ry, h + 0.003}, {cx + rx, cy, h + 0.003}, {cx, cy + ry, h + 0.003}},
                 i % 2 ? s.t.accent : s.t.fabric.Lighter(0.6));
    }
}

void Statue(const Sketch& s) {
    s.Box(0.05, 0.05, 0, s.X - 0.1, s.Y - 0.1, s.Z * 0.35, s.t.fabric.Lighter(0.6));
    s.Box(0, 0, s.Z * 0.35, s.X, s.Y, 0.06, s.t.fabric.Lighter(0.7));
    // The figure starts at 0.41 Z and ends at 0.76 Z. The head's centre is at 0.88 Z with a radius
    // of at most 0.1 Z, so it stays below the top of the box.
    s.Cylinder(s.X * 0.5, s.Y * 0.5, s.Z * 0.41, std::min(s.X, s.Y) * 0.25, std::min(s.X, s.Y) * 0.15, s.main,
               s.Z * 0.35);
    s.p.Blob({s.X * 0.5, s.Y * 0.5, s.Z * 0.88}, std::min(std::min(s.X, s.Y) * 0.22, s.Z * 0.1), s.main.Lighter(0.1));
}

void Picture(const Sketch& s) {
    s.Box(0, 0, 0, s.X, s.Y, s.Z, s.t.wood);
    // The frame is 0.12 of the shorter side all round. Sky, far hills and then the near hill with
    // the sun lie one step further forward each. The far hills use the main colour, so a variant
    // changes the picture itself and not the frame.
    const double b = std::min(s.Y, s.Z) * 0.12;
    s.Front(b, b, s.Y - b, s.Z - b, Colour::Hex("BFE3F2"));
    // A small landscape: far hills, a near hill, a sun.
    s.p.Flat({{-0.005, b, b}, {-0.005, s.Y - b, b}, {-0.005, s.Y - b, s.Z * 0.45}, {-0.005, s.Y * 0.65, s.Z * 0.6},
              {-0.005, s.Y * 0.35, s.Z * 0.4}, {-0.005, b, s.Z * 0.5}},
             s.main);
    s.p.Flat({{-0.006, b, b}, {-0.006, s.Y - b, b}, {-0.006, s.Y - b, s.Z * 0.3}, {-0.006, s.Y * 0.3, s.Z * 0.35},
              {-0.006, b, s.Z * 0.25}},
             s.t.leaf);
    s.FrontEllipse(s.Y * 0.72, s.Z * 0.72, std::min(s.Y, s.Z) * 0.09, std::min(s.Y, s.Z) * 0.09,
                   Colour::Hex("FFD54F"), -0.006);
}

// The order from back to front is glass at -0.004, the paler light on it at -0.005, greenery at
// -0.006, glazing bars at -0.008 and curtains at -0.01. A new detail needs a depth that fits in
// this row.
void Window(const Sketch& s) {
    const Colour frame = s.main.Lighter(0.6);
    s.Box(0, 0, 0, s.X, s.Y, s.Z, frame);
    const double b = 0.1;
    s.p.Flat({{-0.004, b, b}, {-0.004, s.Y - b, b}, {-0.004, s.Y - b, s.Z - b}, {-0.004, b, s.Z - b}},
             Colour::Hex("A8D8F0"));
    s.p.Flat({{-0.005, b, s.Z * 0.55}, {-0.005, s.Y - b, s.Z * 0.75}, {-0.005, s.Y - b, s.Z - b},
              {-0.005, b, s.Z - b}},
             Colour::Hex("CDEBFA"));
    s.p.Flat({{-0.006, b, b}, {-0.006, s.Y * 0.45, b}, {-0.006, s.Y * 0.3, s.Z * 0.25}, {-0.006, b, s.Z * 0.22}},
             s.t.leaf.Lighter(0.2));
    s.Front(s.Y * 0.5 - 0.03, b, s.Y * 0.5 + 0.03, s.Z - b, frame, -0.008);
    s.Front(b, s.Z * 0.5 - 0.03, s.Y - b, s.Z * 0.5 + 0.03, frame, -0.008);
    // The sill stands out 0.12 in front and 0.04 beyond each side, so its width is Y + 0.08.
    s.Box(-0.12, -0.04, 0, 0.12, s.Y + 0.08, 0.07, frame.Darker(0.05));
    // Curtains at both sides.
    s.Front(-0.02, s.Z * 0.15, b + 0.12, s.Z + 0.02, s.t.fabric, -0.01);
    s.Front(s.Y - b - 0.12, s.Z * 0.15, s.Y + 0.02, s.Z + 0.02, s.t.fabric, -0.01);
}

void Door(const Sketch& s) {
    s.Box(0, 0, 0, s.X, s.Y, s.Z, s.t.wood.Darker(0.15));
    // The leaf starts at z = 0 while the darker frame shows at both sides and at the top, so there
    // is no frame strip along the floor.
    s.Front(0.08, 0, s.Y - 0.08, s.Z - 0.08, s.main);
    s.Front(0.18, s.Z * 0.55, s.Y - 0.18, s.Z - 0.2, s.main.Lighter(0.12), -0.006);
    s.Front(0.18, 0.15, s.Y - 0.18, s.Z * 0.48, s.main.Lighter(0.12), -0.006);
    s.Box(-0.05, s.Y - 0.22, s.Z * 0.45, 0.05, 0.08, 0.08, s.t.metal);
}

void OuterWall(const Sketch& s) {
    s.Box(0, 0, 0, s.X, s.Y, s.Z, s.main);
    // The box itself is the mortar: each brick is drawn 0.02 smaller all round, which leaves
    // joints of 0.04. Odd rows start 0.25 later, half a brick, so upright joints are staggered,
    // and bricks are cut off at Y and Z.
    const double rowH = 0.25, brick = 0.5;
    // The 0.01 keeps rounding in row * rowH from starting an extra, nearly flat row at the top
    // edge.
    for (int row = 0; row * rowH < s.Z - 0.01; ++row)
        for (double y = (row % 2) * brick * 0.5; y < s.Y; y += brick)
            s.Front(y + 0.02, row * rowH + 0.02, std::min(s.Y, y + brick) - 0.02, std::min(s.Z, (row + 1) * rowH) - 0.02,
                    s.main.Lighter(row % 3 == 0 ? 0.12 : 0.06));
}

void Roof(const Sketch& s) {
    s.Box(0, 0, 0, s.X, s.Y, s.Z * 0.4, s.main.Darker(0.1));
    // Four layers of 0.15 Z on a base of 0.4 Z add up to exactly Z. Each layer is 0.12 X shorter
    // at the front and at the back, so the last one starts at 0.36 X and is 0.28 X deep, and the
    // ridge runs along y.
    for (int i = 0; i < 4; ++i)
        s.Box(i * s.X * 0.12, 0, s.Z * 0.4 + i * s.Z * 0.15, s.X - i * s.X * 0.24, s.Y, s.Z * 0.15, s.main);
}

// Uses only the theme's leaf colour, so the main colour changes nothing here.
void Grass(const Sketch& s) {
    s.Box(0, 0, 0, s.X, s.Y, std::min(0.1, s.Z), s.t.leaf);
    // Three tufts per square unit, rounded down: a 2 by 2 lawn gets 12. The positions come from
    // fixed multiples wrapped by fmod, not from random numbers, so the same box always gives the
    // same lawn. x stays below X - 0.1, so a tuft 0.08 wide ends inside the box.
    for (int i = 0; i < int(s.X * s.Y * 3); ++i) {
        const double x = std::fmod(i * 0.618 * s.X + 0.1, s.X - 0.1), y = std::fmod(i * 0.382 * s.Y * 1.7 + 0.1, s.Y - 0.1);
        s.Top(x, y, x + 0.08, y + 0.04, std::min(0.1, s.Z) + 0.001, s.t.leaf.Lighter(0.25));
    }
}

void Bush(const Sketch& s) {
    // Spread and radius follow the footprint, and the height only lifts the clump. In a box of 1
    // by 1 by 1 it starts at 0.3 and ends at 0.3 + 1.1 * 0.28 + 0.25 = 0.858.
    Leaves(s, s.X * 0.5, s.Y * 0.5, std::min(s.Z, std::min(s.X, s.Y)) * 0.3, std::min(s.X, s.Y) * 0.28,
           std::min(s.X, s.Y) * 0.25);
}

void BathTub(const Sketch& s) {
    const Colour body = s.main.Lighter(0.7);
    for (double x : {0.1, s.X - 0.2})
        for (double y : {0.1, s.Y - 0.2}) s.Box(x, y, 0, 0.1, 0.1, 0.1, s.t.metal);
    // The tub stands on four feet 0.1 high, so it starts there and ends at Z. The water is a flat
    // shape on top of the solid body, over a slightly larger, darker rectangle that serves as its
    // edge.
    s.Box(0, 0, 0.1, s.X, s.Y, s.Z - 0.1, body);
    s.Top(0.1, 0.1, s.X - 0.1, s.Y - 0.1, s.Z + 0.001, body.Darker(0.15));
    s.Top(0.15, 0.15, s.X - 0.15, s.Y - 0.15, s.Z + 0.002, Colour::Hex("8CCFE8"));
    s.Front(0.1, s.Z * 0.55, s.Y - 0.1, s.Z * 0.62, s.main);
    s.Box(s.X - 0.1, s.Y * 0.5 - 0.03, s.Z, 0.06, 0.06, 0.25, s.t.metal);
}

void Basin(const Sketch& s) {
    s.Cylinder(s.X * 0.5, s.Y * 0.5, 0, std::min(s.X, s.Y) * 0.18, std::min(s.X, s.Y) * 0.14, s.main.Lighter(0.7), s.Z * 0.7);
    s.Box(0, 0, s.Z * 0.7, s.X, s.Y, s.Z * 0.2, s.main.Lighter(0.7));
    // The water leaves 0.15 free at the back instead of 0.1, which makes room for the tap at X -
    // 0.12. It lies just above the bowl, which ends at 0.7 Z + 0.2 Z.
    s.Top(0.1, 0.1, s.X - 0.15, s.Y - 0.1, s.Z * 0.9 + 0.001, Colour::Hex("B5DCEB"));
    s.Box(s.X - 0.12, s.Y * 0.5 - 0.03, s.Z * 0.9, 0.06, 0.06, s.Z * 0.1, s.t.metal);
}

void Toilet(const Sketch& s) {
    const Colour body = s.main.Lighter(0.7);
    s.Box(s.X - 0.3, 0.1, 0, 0.3, s.Y - 0.2, s.Z, body);
    s.Cylinder(s.X * 0.45, s.Y * 0.5, 0, std::min(s.X, s.Y) * 0.18, std::min(s.X, s.Y) * 0.2, body, s.Z * 0.35);
    // The seat starts where the foot ends, at 0.35 Z, and is wider than it. Together they reach
    // 0.47 Z, while the tank at the back takes the full height.
    s.Cylinder(s.X * 0.42, s.Y * 0.5, s.Z * 0.35, std::min(s.X, s.Y) * 0.32, std::min(s.X, s.Y) * 0.34, body, s.Z * 0.12);
    s.Box(s.X - 0.31, 0.1, s.Z - 0.06, 0.31, s.Y - 0.2, 0.06, s.main);
}

void Cushion(const Sketch& s) {
    // A plump square pillow: a soft body narrower than its footprint, a lighter crown and a button.
    const double inset = std::min(s.X, s.Y) * 0.15;
    s.Box(inset, inset, 0, s.X - 2 * inset, s.Y - 2 * inset, s.Z * 0.85, s.main);
    s.Top(inset + 0.1, inset + 0.1, s.X - inset - 0.1, s.Y - inset - 0.1, s.Z * 0.85 + 0.001, s.main.Lighter(0.25));
    // The body starts at x = inset, so the seam is placed against that face and not against the
    // box's front.
    s.Front(inset + 0.08, s.Z * 0.35, s.Y - inset - 0.08, s.Z * 0.45, s.main.Darker(0.15), inset - 0.004);
    s.p.Blob({s.X * 0.5, s.Y * 0.5, s.Z * 0.85 + 0.05}, 0.05, s.t.accent);
}

// The wall set fills the height from z = 0 with its back part at x = 0. The floor set stands on a
// cabinet of 0.35 Z with a short foot above it, and its screen starts at 0.4 Z.
void Tv(const Sketch& s, bool wall) {
    double z0 = 0;
    if (!wall) {
        s.Box(0, 0, 0, s.X, s.Y, s.Z * 0.35, s.t.wood);
        s.Front(0.08, 0.06, s.Y - 0.08, s.Z * 0.3, s.t.wood.Darker(0.3));
        s.Box(s.X * 0.4, s.Y * 0.45, s.Z * 0.35, 0.1, s.Y * 0.1, 0.06, s.t.metal.Darker(0.4));
        z0 = s.Z * 0.4;
    }
    const double depth = std::min(0.1, s.X * 0.3), x0 = wall ? 0 : s.X * 0.35;
    s.Box(x0, 0.05, z0, depth, s.Y - 0.1, s.Z - z0, Colour::Hex("2B2B33"));
    // Screen and glare are placed relative to x0, the front of the set, so they follow it in both
    // versions. The glare is a slanted shape 0.002 in front of the screen.
    s.Front(0.12, z0 + 0.07, s.Y - 0.12, s.Z - 0.07, Colour::Hex("3E4A6B"), x0 - 0.004);
    s.p.Flat({{x0 - 0.006, 0.2, s.Z - 0.1}, {x0 - 0.006, 0.45, s.Z - 0.1}, {x0 - 0.006, 0.25, z0 + 0.12},
              {x0 - 0.006, 0.14, z0 + 0.12}},
             Colour::Hex("5C6D96"));
}

void SmallDevice(const Sketch& s, Shape shape) {
    // Small items stand on tables and shelves: each fills its own box.
    const double m = std::min(s.X, s.Y);
    switch (shape) {
    case Shape::Phone:
        s.Box(s.X * 0.15, s.Y * 0.15, 0, s.X * 0.7, s.Y * 0.7, s.Z * 0.35, s.main);
        s.Box(s.X * 0.3, s.Y * 0.2, s.Z * 0.35, s.X * 0.3, s.Y * 0.6, s.Z * 0.25, s.main.Darker(0.1));
        break;
    case Shape::Computer: {
        // A monitor at the back with its screen towards the front, on a foot, and a keyboard before it.
        const double depth = s.X * 0.18, x0 = s.X * 0.62;
        s.Box(x0 + depth * 0.2, s.Y * 0.4, 0, depth * 0.6, s.Y * 0.2, s.Z * 0.25, s.t.metal.Darker(0.3));
        s.Box(x0, s.Y * 0.05, s.Z * 0.22, depth, s.Y * 0.9, s.Z * 0.78, Colour::Hex("2B2B33"));
        // The screen is measured from the monitor's own front at x0, which lies at 0.62 of the
        // depth. The keyboard ends at half the depth, so it stays clear in front.
        s.Front(s.Y * 0.12, s.Z * 0.3, s.Y * 0.88, s.Z * 0.92, Colour::Hex("6FA8DC"), x0 - 0.004);
        s.p.Flat({{x0 - 0.006, s.Y * 0.2, s.Z * 0.85}, {x0 - 0.006, s.Y * 0.45, s.Z * 0.85},
                  {x0 - 0.006, s.Y * 0.3, s.Z * 0.4}, {x0 - 0.006, s.Y * 0.18, s.Z * 0.4}},
                 Colour::Hex("A9CCEB"));
        s.Box(s.X * 0.05, s.Y * 0.12, 0, s.X * 0.45, s.Y * 0.76, s.Z * 0.08, s.t.metal.Lighter(0.2));
        s.Top(s.X * 0.1, s.Y * 0.18, s.X * 0.45, s.Y * 0.82, s.Z * 0.08 + 0.001, s.t.metal.Darker(0.15));
        break;
    }
    case Shape::Radio: {
        // A box with a round speaker, a tuning window, knobs and an aerial.
        s.Box(s.X * 0.1, 0, 0, s.X * 0.8, s.Y, s.Z * 0.75, s.main);
        s.Box(s.X * 0.1, 0, s.Z * 0.75, s.X * 0.8, s.Y, s.Z * 0.08, s.main.Darker(0.2));
        // The speaker's radii are fractions of the width and the height separately, so it is
        // stretched when the two differ. The case starts at 0.1 X, and the details on it are
        // placed against that plane.
        s.FrontEllipse(s.Y * 0.3, s.Z * 0.38, s.Y * 0.2, s.Z * 0.28, s.t.metal.Darker(0.45), s.X * 0.1 - 0.004);
        s.Front(s.Y * 0.58, s.Z * 0.42, s.Y * 0.9, s.Z * 0.62, Colour::Hex("F4E3B2"), s.X * 0.1 - 0.004);
        s.FrontEllipse(s.Y * 0.66, s.Z * 0.2, s.Y * 0.06, s.Z * 0.09, s.t.accent, s.X * 0.1 - 0.006);
        s.FrontEllipse(s.Y * 0.84, s.Z * 0.2, s.Y * 0.06, s.Z * 0.09, s.t.accent, s.X * 0.1 - 0.006);
        // The aerial starts on the lid at 0.83 Z and is 0.9 Z long, so it ends at 1.73 Z, well
        // above the decoration's box.
        s.Box(s.X * 0.5, s.Y * 0.85, s.Z * 0.83, 0.015, 0.015, s.Z * 0.9, s.t.metal);
        break;
    }
    case Shape::Food:
        s.Cylinder(s.X * 0.5, s.Y * 0.5, 0, m * 0.35, m * 0.4, Colour::Hex("F7F3EC"), 0.04);
        // Blobs rest on the plate: their centres sit one radius above it.
        s.p.Blob({s.X * 0.45, s.Y * 0.45, 0.04 + m * 0.24}, m * 0.24, s.main);
        s.p.Blob({s.X * 0.62, s.Y * 0.62, 0.04 + m * 0.17}, m * 0.17, s.t.accent);
        break;
    case Shape::Drink: {
        // A teapot: a round body, a lid with a knob, a spout towards the front-left and a handle behind.
        const double r = m * 0.36, body = s.Z * 0.55;
        // The spout starts 0.2 m outside the body and is 0.22 m long, so its end enters the pot by
        // 0.02 m and leaves no gap. The handle on the other side overlaps in the same way.
        s.Box(s.X * 0.5 - m * 0.05, s.Y * 0.5 - r - m * 0.2, body * 0.3, m * 0.1, m * 0.22, m * 0.08, s.main.Darker(0.1));
        s.Cylinder(s.X * 0.5, s.Y * 0.5, 0, r * 0.8, r * 0.75, s.main, body * 0.25);
        s.Cylinder(s.X * 0.5, s.Y * 0.5, body * 0.25, r, r * 0.8, s.main, body * 0.75);
        s.Cylinder(s.X * 0.5, s.Y * 0.5, body, r * 0.55, r * 0.45, s.main.Lighter(0.1), s.Z * 0.12);
        s.p.Blob({s.X * 0.5, s.Y * 0.5, body + s.Z * 0.12 + m * 0.06}, m * 0.07, s.t.accent);
        s.Box(s.X * 0.5 - m * 0.04, s.Y * 0.5 + r - m * 0.02, body * 0.35, m * 0.08, m * 0.14, body * 0.5, s.main.Darker(0.15));
        break;
    }
    default:
        s.Box(s.X * 0.2, s.Y * 0.15, 0, s.X * 0.6, s.Y * 0.35, s.Z * 0.7, s.main);
        s.Cylinder(s.X * 0.5, s.Y * 0.72, 0, m * 0.15, m * 0.12, s.t.accent, s.Z * 0.5);
        break;
    }
}

void Vase(const Sketch& s) {
    // A round-bellied vase with a narrow neck and a few flowers in it.
    const double m = std::min(s.X, s.Y), cx = s.X * 0.5, cy = s.Y * 0.5, belly = s.Z * 0.45;
    // Three stacked cylinders, each starting where the one below ends. The first two share the
    // radius 0.36 m at their joint, which makes the belly look continuous. With Z = 1 the belly
    // ends at 0.45 and the neck at 0.57, the value of `stem`.
    s.Cylinder(cx, cy, 0, m * 0.22, m * 0.36, s.main, belly * 0.6);
    s.Cylinder(cx, cy, belly * 0.6, m * 0.36, m * 0.16, s.main, belly * 0.4);
    s.Cylinder(cx, cy, belly, m * 0.14, m * 0.18, s.main.Lighter(0.1), s.Z * 0.12);
    const double stem = belly + s.Z * 0.12;
    s.Box(cx - 0.004, cy - 0.004, stem, 0.008, 0.008, s.Z * 0.25, s.t.leaf.Darker(0.2));
    const Colour petals[] = {s.t.accent, s.t.accent.Lighter(0.3), s.main.Lighter(0.4)};
    const double spots[][2] = {{-0.18, 0.05}, {0.15, -0.12}, {0.02, 0.2}};
    // Each flower sits 0.06 Z higher than the one before. With Z = 1 the centres are at 0.85, 0.91
    // and 0.97.
    for (int i = 0; i < 3; ++i)
        s.p.Blob({cx + spots[i][0] * m, cy + spots[i][1] * m, stem + s.Z * (0.28 + 0.06 * i)}, m * 0.14, petals[i]);
    s.p.Blob({cx, cy - m * 0.1, stem + s.Z * 0.16}, m * 0.12, s.t.leaf);
}

void Speaker(const Sketch& s) {
    // The cabinet stays dark in any variant, because only 20 percent of the main colour is mixed
    // in; the centre of the large cone shows it in full.
    s.Box(0, 0, 0, s.X, s.Y, s.Z, Colour::Hex("3A3A44").Mix(s.main, 0.2));
    const double r = std::min(s.Y, s.Z) * 0.28;
    s.FrontEllipse(s.Y * 0.5, s.Z * 0.32, r, r, s.t.metal.Darker(0.5));
    s.FrontEllipse(s.Y * 0.5, s.Z * 0.32, r * 0.4, r * 0.4, s.main, -0.006);
    s.FrontEllipse(s.Y * 0.5, s.Z * 0.75, r * 0.5, r * 0.5, s.t.metal.Darker(0.5));
}

// The wall clock has no body, only flat discs around the middle of its box. The floor clock is a
// full box with its face at 0.75 of the height and a pendulum below. Both then share the code for
// face and hands.
void Clock(const Sketch& s, bool wall) {
    double face = s.Z * 0.75, radius = std::min(s.Y, s.Z) * 0.3;
    if (wall) {
        face = s.Z * 0.5;
        radius = std::min(s.Y, s.Z) * 0.45;
        // The rim reaches 0.45 * 1.08 = 0.486 of the shorter side, so it stays inside the box. It
        // lies at -0.003, behind the coloured disc at -0.005.
        s.FrontEllipse(s.Y * 0.5, face, radius * 1.08, radius * 1.08, s.t.wood.Darker(0.2), -0.003);
    } else {
        s.Box(0, 0, 0, s.X, s.Y, s.Z, s.main);
        s.Front(s.Y * 0.3, s.Z * 0.15, s.Y * 0.7, s.Z * 0.55, s.main.Darker(0.25));
        s.Box(-0.04, s.Y * 0.5 - 0.02, s.Z * 0.25, 0.02, 0.04, s.Z * 0.25, s.t.metal);
        // The pendulum rod stands out to x = -0.04, so its disc needs -0.05; the usual small
        // offset would leave it behind the rod.
        s.FrontEllipse(s.Y * 0.5, s.Z * 0.25, 0.07, 0.07, Colour::Hex("E9C46A"), -0.05);
    }
    s.FrontEllipse(s.Y * 0.5, face, radius, radius, wall ? s.main : s.t.wood.Darker(0.2), -0.005);
    s.FrontEllipse(s.Y * 0.5, face, radius * 0.8, radius * 0.8, Colour::Hex("FBF6EC"), -0.007);
    // The longer hand points straight up and the shorter one towards high y. Both overlap the
    // centre by 0.015 so that they join.
    s.Front(s.Y * 0.5 - 0.015, face, s.Y * 0.5 + 0.015, face + radius * 0.6, Colour::Hex("333333"), -0.009);
    s.Front(s.Y * 0.5 - 0.015, face - 0.015, s.Y * 0.5 + radius * 0.45, face + 0.015, Colour::Hex("333333"), -0.009);
}

void Vacuum(const Sketch& s) {
    // The body covers only the lower 0.3 of the height, while the tube beside it takes the full
    // height up to the grip.
    s.Cylinder(s.X * 0.55, s.Y * 0.5, 0, std::min(s.X, s.Y) * 0.3, std::min(s.X, s.Y) * 0.28, s.main, s.Z * 0.3);
    s.Box(s.X * 0.15, s.Y * 0.45, 0, 0.06, 0.06, s.Z, s.t.metal);
    s.Box(0, s.Y * 0.2, 0, 0.25, s.Y * 0.6, 0.05, s.t.metal.Darker(0.3));
    s.Box(s.X * 0.1, s.Y * 0.35, s.Z - 0.06, 0.15, s.Y * 0.3, 0.06, s.main.Darker(0.2));
}

void Toy(const Sketch& s) {
    // The cube's side comes from the footprint alone, so the pile's height follows from it and not
    // from Z. With a 1 by 1 footprint the side is 0.35 and the ball's top reaches 2.85 * 0.35,
    // just under 1.
    const double c = std::min(s.X, s.Y) * 0.35;
    s.Box(0.05, 0.05, 0, c, c, c, Spine(0));
    s.Box(0.05, s.Y - c - 0.05, 0, c, c, c, Spine(1));
    s.Box(s.X - c - 0.05, s.Y * 0.5 - c * 0.5, 0, c, c, c, Spine(2));
    s.Box(s.X * 0.3, s.Y * 0.3, c, c, c, c, Spine(3));
    // The top cubes end at 2 c and the ball's lowest point is 2.4 c - 0.45 c = 1.95 c, so it sinks
    // in slightly.
    s.p.Blob({s.X * 0.3, s.Y * 0.5, c * 2.4}, c * 0.45, s.main);
}

void Piano(const Sketch& s) {
    s.Box(s.X * 0.4, 0, 0, s.X * 0.6, s.Y, s.Z, s.main.Darker(0.5));
    // The keyboard ledge spans the front 0.4 of the depth and ends at 0.53 Z. The pale key surface
    // lies 0.001 above that and the dark keys 0.002 above.
    s.Box(0, 0.05, s.Z * 0.45, s.X * 0.4, s.Y - 0.1, s.Z * 0.08, s.main.Darker(0.5));
    s.Top(0.02, 0.08, s.X * 0.38, s.Y - 0.08, s.Z * 0.53 + 0.001, Colour::Hex("FAFAF5"));
    for (double y = 0.15; y < s.Y - 0.15; y += 0.12)
        s.Top(0.15, y, s.X * 0.38, y + 0.05, s.Z * 0.53 + 0.002, Colour::Hex("222222"));
    // The legs are spaced over the whole depth, so the front pair carries the ledge while the rear
    // pair normally disappears inside the body.
    s.Legs(0, s.Z * 0.45, 0.05, 0.07, s.main.Darker(0.5));
    s.Front(0.2, s.Z * 0.7, s.Y - 0.2, s.Z * 0.9, s.t.wood, s.X * 0.4 - 0.004);
}

void Guitar(const Sketch& s) {
    s.Box(0, s.Y * 0.5 - 0.1, s.Z * 0.05, s.X * 0.6, 0.2, s.Z * 0.02, s.t.wood.Darker(0.3));
    // The two ellipses overlap to form the body. Their half-widths are capped by fractions of the
    // width, so a narrow box does not let them spill over the sides. Hole and neck follow at
    // -0.006 and -0.007, which puts the neck in front.
    s.FrontEllipse(s.Y * 0.5, s.Z * 0.3, std::min(s.Y * 0.42, s.Z * 0.2), s.Z * 0.2, s.main, -0.004);
    s.FrontEllipse(s.Y * 0.5, s.Z * 0.52, std::min(s.Y * 0.32, s.Z * 0.15), s.Z * 0.14, s.main, -0.005);
    s.FrontEllipse(s.Y * 0.5, s.Z * 0.35, s.Z * 0.05, s.Z * 0.05, Colour::Hex("2B2119"), -0.006);
    s.Front(s.Y * 0.5 - 0.04, s.Z * 0.45, s.Y * 0.5 + 0.04, s.Z * 0.95, s.t.wood.Darker(0.35), -0.007);
}

void Heater(const Sketch& s) {
    s.Box(0, 0, 0.1, s.X, s.Y, s.Z - 0.1, s.main.Lighter(0.6));
    // Ribs 0.07 wide repeat every 0.14, so rib and gap are equally wide.
    for (double y = 0.08; y < s.Y - 0.08; y += 0.14) s.Front(y, 0.2, y + 0.07, s.Z - 0.1, s.main.Lighter(0.35));
    s.Box(0.05, 0.05, 0, 0.08, 0.08, 0.1, s.t.metal);
    s.Box(0.05, s.Y - 0.13, 0, 0.08, 0.08, 0.1, s.t.metal);
}

// The standing mirror's feet reach 0.15 Z and its frame starts at 0.1 Z, so they overlap and hold
// together. A hanging one fills the box from z = 0 and starts at the front plane.
void Mirror(const Sketch& s, bool wall) {
    double z0 = 0;
    if (!wall) {
        s.Box(s.X * 0.3, 0, 0, 0.12, 0.12, s.Z * 0.15, s.t.wood);
        s.Box(s.X * 0.3, s.Y - 0.12, 0, 0.12, 0.12, s.Z * 0.15, s.t.wood);
        z0 = s.Z * 0.1;
    }
    const double x0 = wall ? 0 : s.X * 0.3;
    s.Box(x0, 0, z0, std::min(0.12, s.X), s.Y, s.Z - z0, s.main);
    // The glass and the glint both take their depth from x0, so they stay on the frame in either
    // version.
    s.Front(0.1, z0 + 0.1, s.Y - 0.1, s.Z - 0.1, Colour::Hex("CFE6EE"), x0 - 0.004);
    s.p.Flat({{x0 - 0.006, 0.2, s.Z * 0.6}, {x0 - 0.006, 0.35, s.Z * 0.75}, {x0 - 0.006, 0.35, s.Z * 0.85},
              {x0 - 0.006, 0.2, s.Z * 0.7}},
             Colour::Hex("F4FAFC"));
}

void Sport(const Sketch& s) {
    // The ball's centre is one radius above the floor, so it just touches it.
    s.p.Blob({s.X * 0.5, s.Y * 0.35, std::min(s.X, s.Y) * 0.22}, std::min(s.X, s.Y) * 0.22, s.main);
    // The bar runs from 0.04 to 0.1 in height, with its middle at 0.07, which is also half the
    // height of the 0.14 weights at its ends.
    s.Box(s.X * 0.4, s.Y * 0.55, 0.04, 0.06, s.Y * 0.35, 0.06, s.t.metal);
    s.Cylinder(s.X * 0.43, s.Y * 0.6, 0, 0.1, 0.1, s.t.metal.Darker(0.4), 0.14);
    s.Cylinder(s.X * 0.43, s.Y * 0.88, 0, 0.1, 0.1, s.t.metal.Darker(0.4), 0.14);
}

void Bottles(const Sketch& s) {
    const int count = 3;
    for (int i = 0; i < count; ++i) {
        // The middle bottle is taller: 0.7 Z against 0.55 Z for the others. With the neck of 0.15
        // Z it ends at 0.85 Z, inside the box.
        const double h = s.Z * (0.55 + 0.15 * (i % 2));
        const double cx = s.X * (0.35 + 0.15 * (i % 2)), cy = s.Y * (0.25 + 0.25 * i);
        const double r = std::min(s.X, s.Y) * 0.11;
        s.Cylinder(cx, cy, 0, r, r, i == 1 ? s.main : Spine(i + 2), h);
        s.Cylinder(cx, cy, h, r * 0.4, r * 0.4, s.t.metal, s.Z * 0.15);
    }
}

void Books(const Sketch& s) {
    const int count = 4;
    double z = 0;
    for (int i = 0; i < count; ++i) {
        // Each book gets a quarter of the height but fills only 0.9 of it, which leaves a thin
        // gap. Odd books are set back 0.04, and the sideways shift is at most 0.08, so the widest
        // reach is 0.05 + 0.08 + Y - 0.14 = Y - 0.01.
        const double h = s.Z / count, inset = 0.04 * (i % 2);
        s.Box(0.05 + inset, 0.05 + 0.04 * (i % 3), z, s.X - 0.1 - inset, s.Y - 0.14, h * 0.9, i == 0 ? s.main : Spine(i));
        // The pale pages must follow the inset of their own book, or they would float in front of
        // the ones set back.
        s.Front(0.1, z + h * 0.2, s.Y - 0.2, z + h * 0.35, Colour::Hex("FAF5EA"), 0.05 + inset - 0.004);
        z += h;
    }
}

void Stuff(const Sketch& s) {
    s.Box(0.05, 0.05, 0, s.X - 0.1, s.Y - 0.1, s.Z * 0.5, s.t.wood.Lighter(0.2));
    // The strip lies at 0.046 because the box it marks starts at x = 0.05.
    s.Front(0.05, s.Z * 0.2, s.Y - 0.05, s.Z * 0.28, s.t.wood.Darker(0.15), 0.046);
    s.Box(0.15, 0.15, s.Z * 0.5, s.X * 0.4, s.Y * 0.4, s.Z * 0.3, s.main);
    s.p.Blob({s.X * 0.6, s.Y * 0.65, s.Z * 0.65}, std::min(std::min(s.X, s.Y) * 0.18, s.Z * 0.2), s.t.accent);
}

void Shower(const Sketch& s) {
    s.Box(0, 0, 0, s.X, s.Y, 0.1, s.main.Lighter(0.7));
    s.Top(0.1, 0.1, s.X - 0.1, s.Y - 0.1, 0.101, Colour::Hex("B5DCEB"));
    s.Box(s.X - 0.12, s.Y * 0.5 - 0.03, 0.1, 0.06, 0.06, s.Z - 0.1, s.t.metal);
    // The arm runs from the middle of the depth to X - 0.06, the back of the upright pole, so the
    // two overlap at the corner.
    s.Box(s.X * 0.5, s.Y * 0.5 - 0.03, s.Z - 0.06, s.X * 0.5 - 0.06, 0.06, 0.06, s.t.metal);
    s.Cylinder(s.X * 0.5, s.Y * 0.5, s.Z - 0.16, 0.05, 0.15, s.t.metal, 0.1);
    s.Box(0, 0, 0.1, 0.03, 0.03, s.Z - 0.1, s.t.metal);
    // The curtain is partly see-through, so what is painted behind it still shows.
    s.Front(0.03, s.Z * 0.3, s.Y * 0.4, s.Z - 0.05, s.t.fabric.WithAlpha(0.8), -0.004);
}

void Towel(const Sketch& s) {
    s.Box(0, 0.05, s.Z * 0.85, s.X * 0.3, 0.05, 0.05, s.t.metal);
    s.Box(0, s.Y - 0.1, s.Z * 0.85, s.X * 0.3, 0.05, 0.05, s.t.metal);
    s.Box(s.X * 0.25, 0.05, s.Z * 0.85, 0.05, s.Y - 0.1, 0.05, s.t.metal);
    // The cloth hangs from 0.2 Z to 0.9 Z, just in front of the rail, whose bottom is at 0.85 Z.
    s.Box(s.X * 0.15, 0.12, s.Z * 0.2, 0.1, s.Y - 0.24, s.Z * 0.7, s.main);
    s.Front(0.12, s.Z * 0.3, s.Y - 0.12, s.Z * 0.36, s.main.Lighter(0.35), s.X * 0.15 - 0.004);
    // Deco type 210 also gets two posts from the floor up to the rail, so it stands by itself;
    // other types drawn here have the rail only.
    if (s.type == 210) {
        s.Box(s.X * 0.2, 0.05, 0, 0.05, 0.05, s.Z * 0.85, s.t.metal);
        s.Box(s.X * 0.2, s.Y - 0.1, 0, 0.05, 0.05, s.Z * 0.85, s.t.metal);
    }
}

void Slipper(const Sketch& s) {
    for (int i = 0; i < 2; ++i) {
        // The two slippers start at 0.15 and 0.6 of the width and are 0.3 wide each. The lighter
        // upper covers the front 0.4 of the sole.
        const double y = s.Y * (0.15 + 0.45 * i);
        s.Box(0.1, y, 0, s.X - 0.2, s.Y * 0.3, s.Z * 0.3, s.main);
        s.Box(0.1, y, s.Z * 0.3, (s.X - 0.2) * 0.4, s.Y * 0.3, s.Z * 0.3, s.main.Lighter(0.2));
    }
}

void Screen(const Sketch& s) {
    const int panels = 3;
    const double w = s.Y / panels;
    for (int i = 0; i < panels; ++i) {
        // The middle panel stands 0.2 X further back than the outer two, which gives the folded
        // look. Its cloth and stripe use the same x, so they move with it.
        const double x = i % 2 ? s.X * 0.2 : 0;
        s.Box(x, i * w, 0.05, 0.06, w - 0.02, s.Z - 0.05, s.t.wood);
        s.Front(i * w + 0.06, 0.15, (i + 1) * w - 0.08, s.Z - 0.1, s.main, x - 0.004);
        s.Front(i * w + 0.1, s.Z * 0.5, (i + 1) * w - 0.12, s.Z * 0.55, s.t.accent, x - 0.006);
    }
}

void Arch(const Sketch& s) {
    // The posts are a fifth of the width each, at most 0.25: Y = 1 gives 0.2 and Y = 2 gives 0.25.
    const double post = std::min(0.25, s.Y * 0.2);
    s.Box(0, 0, 0, s.X, post, s.Z, s.main);
    s.Box(0, s.Y - post, 0, s.X, post, s.Z, s.main);
    s.Box(0, 0, s.Z - 0.25, s.X, s.Y, 0.25, s.main.Lighter(0.08));
    // The greenery grows on the low-y post only, centred on its width and at three quarters of its
    // height.
    Leaves(s, s.X * 0.5, post * 0.5, s.Z * 0.75, 0.15, 0.12);
}

void Sign(const Sketch& s) {
    s.Box(s.X * 0.5 - 0.04, s.Y * 0.5 - 0.04, 0, 0.08, 0.08, s.Z * 0.5, s.t.wood);
    s.Box(s.X * 0.5 - 0.04, 0, s.Z * 0.45, 0.08, s.Y, s.Z * 0.55, s.t.wood.Lighter(0.2));
    // Three bars stand for lines of writing. They start at the same y, and each higher one ends
    // 0.15 Y earlier. Their plane is 0.004 in front of the board, which starts at 0.5 X - 0.04.
    for (int i = 0; i < 3; ++i)
        s.Front(0.15, s.Z * (0.55 + i * 0.13), s.Y * (0.85 - 0.15 * i), s.Z * (0.6 + i * 0.13), s.main.Darker(0.3),
                s.X * 0.5 - 0.044);
}

void Stair(const Sketch& s) {
    // About one step per 0.3 units of height, but at least two: Z = 1 gives 3 steps, each a third
    // of the height.
    const int steps = std::max(2, int(s.Z / 0.3));
    for (int i = 0; i < steps; ++i) {
        const double x0 = s.X * i / steps;
        // Each step is a block from the floor to its own height that runs all the way to the back,
        // so no gaps show under the higher steps. The last one ends exactly at Z.
        s.Box(x0, 0, 0, s.X - x0, s.Y, s.Z * (i + 1) / steps, i % 2 ? s.main : s.main.Lighter(0.06));
    }
}

void Stand(const Sketch& s) {
    s.Box(0, 0, 0, s.X, s.Y, s.Z * 0.5, s.main);
    s.Front(0.05, 0.05, s.Y - 0.05, s.Z * 0.45, s.main.Lighter(0.12));
    s.Box(0.05, 0.05, s.Z * 0.5, 0.06, 0.06, s.Z * 0.35, s.t.wood);
    s.Box(0.05, s.Y - 0.11, s.Z * 0.5, 0.06, 0.06, s.Z * 0.35, s.t.wood);
    // The awning starts 0.05 outside the front and the low-y side. Its width of Y + 0.1 makes it
    // overhang both sides equally, while its depth of X + 0.05 ends it flush with the back.
    s.Box(-0.05, -0.05, s.Z * 0.85, s.X + 0.05, s.Y + 0.1, s.Z * 0.15, s.t.accent);
    // Pale stripes 0.15 wide repeat every 0.3 and are cut at the awning's edge. They lie at -0.054
    // because the awning's front is at -0.05.
    for (int i = 0; i * 0.3 < s.Y - 0.1; ++i)
        s.Front(i * 0.3, s.Z * 0.85, std::min(s.Y + 0.05, i * 0.3 + 0.15), s.Z, s.t.fabric.Lighter(0.6), -0.054);
    s.p.Blob({s.X * 0.5, s.Y * 0.35, s.Z * 0.58}, std::min(s.X, s.Y) * 0.12, Spine(1));
    s.p.Blob({s.X * 0.5, s.Y * 0.65, s.Z * 0.58}, std::min(s.X, s.Y) * 0.12, Spine(3));
}

void Tile(const Sketch& s) {
    // A slab whose top is the floor the furniture stands on, checkered two by two so that neighbouring
    // tiles continue the pattern.
    s.Box(0, 0, 0, s.X, s.Y, s.Z, s.Shell(s.t.floorA).Darker(0.2));
    const double hx = s.X / 2, hy = s.Y / 2;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) {
            // Fields whose indices add up to an odd number take the second floor tone, so equal
            // tones touch only at corners.
            const Colour c = (x + y) % 2 ? s.Shell(s.t.floorB) : s.Shell(s.t.floorA);
            const double x0 = x * hx, y0 = y * hy;
            // The margin of 0.02 around each field leaves the darker slab visible as a joint 0.04
            // wide. The second, smaller rectangle brightens the field's middle.
            s.Top(x0 + 0.02, y0 + 0.02, x0 + hx - 0.02, y0 + hy - 0.02, s.Z + 0.001, c.Lighter(0.1));
            s.Top(x0 + 0.1, y0 + 0.1, x0 + hx - 0.1, y0 + hy - 0.1, s.Z + 0.002, c.Lighter(0.16));
        }
}

void Wallpaper(const Sketch& s) {
    const double thick = std::min(0.2, s.X);
    s.Box(0, 0, 0, thick, s.Y, s.Z, s.Shell(s.t.wallA));
    // Stripes, a dado rail and dots above it, a skirting board at the floor and the wall's top edge.
    // Periods that divide the piece, so neighbouring pieces continue the pattern.
    const double period = s.Y / std::max(1.0, std::round(s.Y / 0.75));
    // Adding up periods can land a hair below Y, and the 1e-6 keeps that from starting another
    // stripe there.
    for (double y = 0; y < s.Y - 1e-6; y += period)
        s.Front(y + period * 0.35, 0, std::min(s.Y, y + period * 0.65), s.Z, s.Shell(s.t.wallB));
    // The dots sit at half a period, the middle of each stripe, which spans 0.35 to 0.65. With Z =
    // 3 they come at heights 1.35 and 2.15; the next, 2.95, is past the limit of 2.7.
    for (double y = period * 0.5; y < s.Y; y += period)
        for (double z = s.Z * 0.45; z < s.Z - 0.3; z += 0.8)
            s.FrontEllipse(y, z, 0.08, 0.08, s.Shell(s.t.wallA).Lighter(0.25), -0.005);
    s.Front(0, s.Z * 0.33, s.Y, s.Z * 0.33 + 0.06, s.t.wood.Lighter(0.2), -0.006);
    s.Box(-0.06, 0, 0, 0.06, s.Y, 0.3, s.t.wood);
    s.Box(0, 0, s.Z - 0.03, thick, s.Y, 0.03, s.Shell(s.t.wallA).Lighter(0.4));
}

}  // namespace

// `main` comes separately from the theme because it may be one of its variants, and Shell compares
// the two to tell. The Sketch only refers to the painter and the theme, so it must not outlive
// this call.
void DecoDrawer::Draw(IsoPainter& painter, const DecorationRow& row, const ThemePalette& theme, const Colour& main) {
    const double k = kCellsPerUnit;
    // Sizes are divided here once; the functions above work in units and must not divide again.
    const Sketch s{painter, row.size.x / k, row.size.y / k, row.size.z / k, theme, main, row.type()};
    const Shape shape = DecoKind::Of(row.type()).shape;
    // There is no default, so a shape without a case here paints nothing. A new shape needs both
    // its own function and a case.
    switch (shape) {
    case Shape::Bed: Bed(s); break;
    case Shape::Cradle: Cradle(s); break;
    case Shape::Table: Table(s, false); break;
    case Shape::Desk: Table(s, true); break;
    case Shape::Chair: Chair(s); break;
    case Shape::Bench: Bench(s); break;
    case Shape::Stool: Stool(s); break;
    case Shape::Swing: Swing(s); break;
    case Shape::Sofa: Sofa(s, false); break;
    case Shape::Armchair: Sofa(s, true); break;
    // A second door from a width above 1.4; the sink, which draws its cupboard with the same
    // function, switches at 1.2.
    case Shape::Wardrobe: Wardrobe(s, s.Y > 1.4 ? 2 : 1); break;
    case Shape::Bedside: Bedside(s); break;
    case Shape::Bookcase: Bookcase(s, false); break;
    case Shape::WallShelf: WallShelf(s); break;
    case Shape::Fridge:
    case Shape::Cooker:
    case Shape::Washer:
    case Shape::Appliance: Appliance(s, shape); break;
    case Shape::WallCabinet: WallCabinet(s); break;
    case Shape::Sink: Sink(s); break;
    case Shape::PlantFloor: PlantFloor(s); break;
    case Shape::PlantWall: PlantWall(s); break;
    case Shape::LampFloor: LampFloor(s); break;
    case Shape::LampWall: LampWall(s); break;
    case Shape::Fence: Fence(s); break;
    case Shape::Rug: Rug(s); break;
    case Shape::Statue: Statue(s); break;
    case Shape::Picture: Picture(s); break;
    case Shape::Window: Window(s); break;
    case Shape::Door: Door(s); break;
    case Shape::OuterWall: OuterWall(s); break;
    case Shape::Roof: Roof(s); break;
    case Shape::Grass: Grass(s); break;
    case Shape::Bush: Bush(s); break;
    case Shape::BathTub: BathTub(s); break;
    case Shape::Basin: Basin(s); break;
    case Shape::Toilet: Toilet(s); break;
    case Shape::Cushion: Cushion(s); break;
    case Shape::TvFloor: Tv(s, false); break;
    case Shape::TvWall: Tv(s, true); break;
    case Shape::Phone:
    case Shape::Computer:
    case Shape::Radio:
    case Shape::Food:
    case Shape::Drink: SmallDevice(s, shape); break;
    case Shape::Speaker: Speaker(s); break;
    case Shape::ClockFloor: Clock(s, false); break;
    case Shape::ClockWall: Clock(s, true); break;
    case Shape::Vacuum: Vacuum(s); break;
    case Shape::Toy: Toy(s); break;
    case Shape::Piano: Piano(s); break;
    case Shape::Guitar: Guitar(s); break;
    case Shape::Heater: Heater(s); break;
    // Whether a mirror hangs comes from the row itself, unlike television and clock, which have a
    // separate shape for the wall.
    case Shape::Mirror: Mirror(s, row.wall); break;
    case Shape::Sport: Sport(s); break;
    case Shape::Bottles: Bottles(s); break;
    case Shape::Books: Books(s); break;
    case Shape::Stuff: Stuff(s); break;
    case Shape::Shower: Shower(s); break;
    case Shape::Towel: Towel(s); break;
    case Shape::Slipper: Slipper(s); break;
    case Shape::Screen: Screen(s); break;
    case Shape::Arch: Arch(s); break;
    case Shape::Sign: Sign(s); break;
    case Shape::Stair: Stair(s); break;
    case Shape::Stand: Stand(s); break;
    case Shape::Vase: Vase(s); break;
    case Shape::Tile: Tile(s); break;
    case Shape::Wallpaper: Wallpaper(s); break;
    }
}

}  // namespace content::generator

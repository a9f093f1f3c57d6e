/*
 * Collects simple solids and paints them back to front as shaded, outlined shapes. The shape
 * methods record a solid with its bounding box, and Add turns it round for the back view, so
 * drawing code describes the front only. Render then sorts the solids by their boxes with InFront
 * and DrawSolid projects each one. The viewer looks from low x and low y, which decides both the
 * order and the faces that are drawn.
 */
#include "content/generator/IsoPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/generator/DrawOrder.h"

namespace content::generator {

IsoPainter::IsoPainter(const IsoPoint& footprint, bool backView, double scale)
    : footprint_(footprint), backView_(backView), scale_(scale) {}

// The only place where points are scaled; footprint and solids stay in the caller's units until
// here.
PixelPoint IsoPainter::Px(const IsoPoint& p) const {
    return IsoProjection::ToPixels({p.x * scale_, p.y * scale_, p.z * scale_});
}

std::vector<PixelPoint> IsoPainter::Project(const std::vector<IsoPoint>& points) const {
    std::vector<PixelPoint> out;
    out.reserve(points.size());
    for (const IsoPoint& p : points) out.push_back(Px(p));
    return out;
}

void IsoPainter::Face(Canvas& canvas, const std::vector<IsoPoint>& points, const Colour& colour) const {
    const std::vector<PixelPoint> pixels = Project(points);
    canvas.FillPolygon(pixels, colour);
    canvas.StrokePolyline(pixels, true, kOutlineWidth, OutlineOf(colour));
}

// Half a turn about the middle of the footprint. In a 4 x 2 footprint the point (1, 0.5) goes to
// (3, 1.5), and its height stays.
IsoPoint IsoPainter::Turn(const IsoPoint& p) const {
    return backView_ ? IsoPoint{footprint_.x - p.x, footprint_.y - p.y, p.z} : p;
}

void IsoPainter::Add(Solid solid) {
    if (backView_) {
        // The turn swaps the near and far corners, so the size is taken off as well: in a
        // footprint 4 wide, a box from 0.5 to 1.5 moves to 4 - 0.5 - 1 = 2.5 and ends at 3.5.
        solid.min = {footprint_.x - solid.min.x - solid.size.x, footprint_.y - solid.min.y - solid.size.y, solid.min.z};
        for (IsoPoint& p : solid.points) p = Turn(p);
    }
    solids_.push_back(std::move(solid));
}

IsoPainter::Solid IsoPainter::Make(Kind kind, const IsoPoint& min, const IsoPoint& size, const Colour& colour) {
    Solid solid;
    solid.kind = kind;
    solid.min = min;
    solid.size = size;
    solid.colour = colour;
    return solid;
}

void IsoPainter::Box(const IsoPoint& min, const IsoPoint& size, const Colour& colour) {
    Add(Make(Kind::Box, min, size, colour));
}

void IsoPainter::Cylinder(const IsoPoint& centre, double height, double bottomRadius, double topRadius,
                          const Colour& colour) {
    // The wider end sets the box, so the draw order counts the whole solid. The given centre is
    // that of the base, whereas a blob's is its true middle.
    const double r = std::max(bottomRadius, topRadius);
    Solid solid = Make(Kind::Cylinder, {centre.x - r, centre.y - r, centre.z}, {2 * r, 2 * r, height}, colour);
    solid.bottomRadius = bottomRadius;
    solid.topRadius = topRadius;
    Add(std::move(solid));
}

void IsoPainter::Blob(const IsoPoint& centre, double radius, const Colour& colour) {
    Add(Make(Kind::Blob, {centre.x - radius, centre.y - radius, centre.z - radius},
             {2 * radius, 2 * radius, 2 * radius}, colour));
}

void IsoPainter::Flat(const std::vector<IsoPoint>& points, const Colour& colour) {
    if (points.empty()) return;
    IsoPoint low = points.front(), high = points.front();
    for (const IsoPoint& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // Flat marks never win the draw order against the solid they lie on: they keep insertion order.
    Solid solid = Make(Kind::Flat, low, {high.x - low.x, high.y - low.y, high.z - low.z}, colour);
    solid.points = points;
    Add(std::move(solid));
}

// Whether a must be drawn after b: the front test of the iso world, with heights compared when the
// footprints overlap.
bool IsoPainter::InFront(const Solid& a, const Solid& b) {
    // Lets solids that merely touch count as apart in spite of rounding.
    const double eps = 1e-9;
    // A solid wholly behind in x or y is never in front. Two solids side by side, each ahead in
    // one direction, thus give false both ways and leave the order open.
    if (a.min.x >= b.min.x + b.size.x - eps) return false;
    if (a.min.y >= b.min.y + b.size.y - eps) return false;
    if (b.min.x >= a.min.x + a.size.x - eps) return true;
    if (b.min.y >= a.min.y + a.size.y - eps) return true;
    // With overlapping footprints, a comes later if it starts at or above the top of b. Without
    // the height check, two flat marks at one level would each count as in front of the other.
    return a.min.z >= b.min.z + b.size.z - eps && b.size.z > eps;
}

void IsoPainter::Render(Canvas& canvas) const {
    for (const Solid* solid : DrawOrder::BackToFront(solids_, InFront)) DrawSolid(canvas, *solid);
}

void IsoPainter::DrawSolid(Canvas& canvas, const Solid& s) const {
    const IsoPoint& a = s.min;
    const IsoPoint b{a.x + s.size.x, a.y + s.size.y, a.z + s.size.z};
    switch (s.kind) {
    case Kind::Box:
        // Only the low x side, the low y side and the top can be seen.
        Face(canvas, {{a.x, a.y, a.z}, {a.x, b.y, a.z}, {a.x, b.y, b.z}, {a.x, a.y, b.z}}, LeftShade(s.colour));
        Face(canvas, {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}}, RightShade(s.colour));
        Face(canvas, {{a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}}, TopShade(s.colour));
        break;
    case Kind::Cylinder: {
        const double cx = a.x + s.size.x * 0.5, cy = a.y + s.size.y * 0.5;
        constexpr int steps = 32;
        auto ring = [&](double radius, double z, int i) {
            const double t = 2.0 * std::numbers::pi * i / steps;
            return IsoPoint{cx + radius * std::cos(t), cy + radius * std::sin(t), z};
        };
        // Side strips facing the viewer, shaded between the left and the right tone by their normal.
        std::vector<PixelPoint> outline;
        for (int i = 0; i < steps; ++i) {
            const double t = 2.0 * std::numbers::pi * (i + 0.5) / steps;
            const double nx = std::cos(t), ny = std::sin(t);
            // Strips whose normal points away from the viewer are hidden by the near side and the
            // top.
            if (nx + ny >= 0) continue;
            // A normal along -x gives 1, the left tone; one along -y gives 0, the right tone;
            // halfway between gives 0.5. Strips beyond these directions are clamped.
            const double towardsLeft = std::clamp(-nx / (-nx - ny + 1e-9), 0.0, 1.0);
            const Colour tone = RightShade(s.colour).Mix(LeftShade(s.colour).Lighter(0.06), towardsLeft);
            canvas.FillPolygon(Project({ring(s.bottomRadius, a.z, i), ring(s.bottomRadius, a.z, i + 1),
                                        ring(s.topRadius, b.z, i + 1), ring(s.topRadius, b.z, i)}),
                               tone);
        }
        // The front half of the circle runs from 3/8 to 7/8 of a turn.
        constexpr int firstVisible = steps * 3 / 8, lastVisible = steps * 7 / 8;
        // With 32 steps this runs from 12 to 28, both ends included, to close the last strip.
        for (int i = firstVisible; i <= lastVisible; ++i)
            outline.push_back(Px(ring(s.bottomRadius, a.z, i)));
        std::vector<PixelPoint> top;
        for (int i = 0; i < steps; ++i) top.push_back(Px(ring(s.topRadius, b.z, i)));
        // Painted after the strips, so that it covers their upper edge.
        canvas.FillPolygon(top, TopShade(s.colour));
        const Colour line = OutlineOf(s.colour);
        canvas.StrokePolyline(top, true, kOutlineWidth, line);
        canvas.StrokePolyline(outline, false, kOutlineWidth, line);
        // The two upright edges where the side turns away.
        for (int i : {firstVisible, lastVisible}) {
            canvas.StrokePolyline({Px(ring(s.bottomRadius, a.z, i)),
                                   Px(ring(s.topRadius, b.z, i))},
                                  false, kOutlineWidth, line);
        }
        break;
    }
    case Kind::Blob: {
        const PixelPoint centre = Px({a.x + s.size.x * 0.5, a.y + s.size.y * 0.5, a.z + s.size.z * 0.5});
        // A blob is drawn straight in pixels, so the units are converted here by hand. The factor
        // 1.2 widens only the drawing, not the box used for the order.
        const double radius = s.size.x * 0.5 * scale_ * IsoProjection::kTileSize * IsoProjection::kPixelsPerUnit * 1.2;
        canvas.FillEllipse(centre, radius, radius * 0.9, s.colour);
        canvas.StrokePolyline(Canvas::EllipsePoints(centre, radius, radius * 0.9), true, kOutlineWidth,
                              OutlineOf(s.colour));
        // A highlight off the middle; reaching 0.3 + 0.45 = 0.75 of the radius sideways, it stays
        // inside the blob.
        canvas.FillEllipse({centre.x - radius * 0.3, centre.y + radius * 0.3}, radius * 0.45, radius * 0.35,
                           TopShade(s.colour).Lighter(0.1));
        break;
    }
    case Kind::Flat:
        // Flat marks get no outline, unlike the other kinds.
        canvas.FillPolygon(Project(s.points), s.colour);
        break;
    }
}

}  // namespace content::generator

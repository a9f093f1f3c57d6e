#pragma once

#include <vector>

#include "content/generator/Canvas.h"
#include "content/generator/Colour.h"
#include "content/generator/IsoProjection.h"

namespace content::generator {

// Builds a decoration out of shaded solids in its own iso space (origin at the front-left-bottom corner
// of its box, its front facing -x) and draws them back to front. Light comes from the upper left: a top
// face is its colour lightened, a face towards -x the colour itself, a face towards -y the colour
// darkened, and every face has a thin outline a third darker. With `backView` every solid is turned half
// a circle inside the footprint, so the same description gives the view from behind.
//
// Drawings are described in their own units, `scale` cells each (a drawing of a bed is written once and
// fits any bed's box); only the outline width stays one pixel at every scale.
class IsoPainter {
public:
    IsoPainter(const IsoPoint& footprint, bool backView, double scale = 1.0);

    // A box from `min` extending by `size`.
    void Box(const IsoPoint& min, const IsoPoint& size, const Colour& colour);
    // An upright cylinder or cone frustum standing on (centre.x, centre.y, centre.z).
    void Cylinder(const IsoPoint& centre, double height, double bottomRadius, double topRadius, const Colour& colour);
    // A round soft shape (a leaf cluster, a cushion end) of `radius` tiles around `centre`.
    void Blob(const IsoPoint& centre, double radius, const Colour& colour);
    // A flat polygon lying in one plane, drawn in its colour without shading (patterns on faces).
    void Flat(const std::vector<IsoPoint>& points, const Colour& colour);

    // Draws every solid onto the canvas, whose origin is the decoration's pivot.
    void Render(Canvas& canvas) const;

    static Colour TopShade(const Colour& c) { return c.Lighter(0.18); }
    static Colour LeftShade(const Colour& c) { return c; }
    static Colour RightShade(const Colour& c) { return c.Darker(0.22); }
    static Colour OutlineOf(const Colour& c) { return c.Darker(0.33); }
    static constexpr double kOutlineWidth = 1.0;

private:
    enum class Kind { Box, Cylinder, Blob, Flat };
    struct Solid {
        Kind kind = Kind::Box;
        IsoPoint min;   // bounding box, used for the draw order
        IsoPoint size;
        Colour colour;
        double bottomRadius = 0;
        double topRadius = 0;
        std::vector<IsoPoint> points;
    };

    static Solid Make(Kind kind, const IsoPoint& min, const IsoPoint& size, const Colour& colour);
    IsoPoint Turn(const IsoPoint& p) const;
    PixelPoint Px(const IsoPoint& p) const;
    std::vector<PixelPoint> Project(const std::vector<IsoPoint>& points) const;
    void Face(Canvas& canvas, const std::vector<IsoPoint>& points, const Colour& colour) const;
    void Add(Solid solid);
    void DrawSolid(Canvas& canvas, const Solid& solid) const;
    static bool InFront(const Solid& a, const Solid& b);

    IsoPoint footprint_;
    bool backView_;
    double scale_;
    std::vector<Solid> solids_;
};

}  // namespace content::generator

#pragma once

#include <functional>
#include <vector>

#include "content/generator/Colour.h"
#include "content/generator/IsoProjection.h"
#include "content/tool/PngImage.h"

namespace content::generator {

// A picture being drawn: shapes are filled at `samples` x `samples` points per pixel and averaged when
// the picture is resolved, which gives every edge its anti-aliasing. Points are in pixels from an
// origin (a sprite's pivot) with y up, so iso drawing code never thinks about image rows.
class Canvas {
public:
    using Paint = std::function<Colour(const PixelPoint&)>;

    // A transparent picture of `width` x `height` pixels whose origin lies `originX` pixels from its
    // left edge and `originY` pixels above its bottom edge.
    Canvas(int width, int height, double originX, double originY, int samples = 4);
    // A canvas for a sprite frame: the origin is the frame's pivot.
    explicit Canvas(const SpriteFrame& frame, int samples = 4);

    int width() const { return width_; }
    int height() const { return height_; }

    // Fills the polygon (even-odd rule) with one colour, or with a colour computed per sample point.
    void FillPolygon(const std::vector<PixelPoint>& points, const Colour& colour);
    void FillPolygon(const std::vector<PixelPoint>& points, const Paint& paint);
    void FillEllipse(const PixelPoint& centre, double radiusX, double radiusY, const Colour& colour);
    // Draws each edge of the polyline as a band `width` pixels wide.
    void StrokePolyline(const std::vector<PixelPoint>& points, bool closed, double width, const Colour& colour);
    // Sets whole pixels, unblended and without supersampling (for bitmap text).
    void FillPixelRect(int left, int top, int width, int height, const Colour& colour);

    // The averaged picture, 8 bits per channel, straight alpha.
    PngImage Resolve() const;

    // The convex polygon moved `distance` pixels inwards on every edge; empty when it would vanish.
    static std::vector<PixelPoint> InsetPolygon(const std::vector<PixelPoint>& points, double distance);
    // The polygon's area in square pixels, whichever way it winds.
    static double Area(const std::vector<PixelPoint>& points);

    // The points of an ellipse, counter-clockwise from the right, `steps` of them.
    static std::vector<PixelPoint> EllipsePoints(const PixelPoint& centre, double radiusX, double radiusY,
                                                 int steps = 40);

private:
    void Blend(int sampleX, int sampleY, const Colour& colour);
    // Calls span(row, firstColumn, lastColumn) for every run of samples inside the polygon.
    template <class Span>
    void ForEachSpan(const std::vector<PixelPoint>& points, const Span& span) const;

    int width_;
    int height_;
    double originX_;
    double originY_;
    int samples_;
    // Premultiplied RGBA per sample, rows from the top.
    std::vector<float> data_;
};

}  // namespace content::generator

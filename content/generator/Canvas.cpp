/*
 * Rasterises polygons into a grid of colour samples finer than the pixels, then averages that grid
 * into an image. Ellipses and strokes are reduced to polygons, and both polygon fills share
 * ForEachSpan, which finds the runs of samples to colour. Later shapes are blended over earlier
 * ones, so the order of drawing calls decides what is on top. Resolve only reads the samples, so
 * drawing can go on after it.
 */
#include "content/generator/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::generator {

// All samples start at zero, which is fully transparent. Memory grows with the square of
// `samples`: 100 x 100 pixels at 4 samples need 100 * 100 * 16 * 4 = 640,000 floats. The cast
// comes first so that the product is not computed in int.
Canvas::Canvas(int width, int height, double originX, double originY, int samples)
    : width_(width), height_(height), originX_(originX), originY_(originY), samples_(samples),
      data_(std::size_t(width) * height * samples * samples * 4, 0.0f) {}

Canvas::Canvas(const SpriteFrame& frame, int samples)
    : Canvas(frame.width(), frame.height(), frame.left, frame.below, samples) {}

// Lays a straight-alpha colour over a premultiplied sample. Red at alpha 0.5 over opaque blue
// leaves (0.5, 0, 0.5, 1). The position is not checked, so callers must clip first.
void Canvas::Blend(int sampleX, int sampleY, const Colour& colour) {
    float* at = &data_[(std::size_t(sampleY) * width_ * samples_ + sampleX) * 4];
    const float alpha = float(std::clamp(colour.a, 0.0, 1.0));
    const float keep = 1.0f - alpha;
    at[0] = float(colour.r) * alpha + at[0] * keep;
    at[1] = float(colour.g) * alpha + at[1] * keep;
    at[2] = float(colour.b) * alpha + at[2] * keep;
    at[3] = alpha + at[3] * keep;
}

// Scan conversion: for each row of samples it collects where the outline crosses the row's centre
// line, sorts the crossings and fills between pairs. Rows and columns are clipped here, so `span`
// may index the samples directly. Fewer than three points draw nothing.
template <class Span>
void Canvas::ForEachSpan(const std::vector<PixelPoint>& points, const Span& span) const {
    if (points.size() < 3) return;
    const int rows = height_ * samples_;
    const int columns = width_ * samples_;
    const double scale = samples_;
    // Sample space: x from the left edge, y from the top, in samples.
    std::vector<PixelPoint> sample(points.size());
    double top = 1e300, bottom = -1e300;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Moves the origin to the top-left corner and flips y. With height 100, originY 20 and 4
        // samples, a point at y = 30 lies 50 pixels from the top, at sample height 200.
        sample[i] = {(originX_ + points[i].x) * scale, (height_ - originY_ - points[i].y) * scale};
        top = std::min(top, sample[i].y);
        bottom = std::max(bottom, sample[i].y);
    }
    const int firstRow = std::max(0, int(std::floor(top)));
    const int lastRow = std::min(rows - 1, int(std::ceil(bottom)));
    std::vector<double> crossings;
    for (int row = firstRow; row <= lastRow; ++row) {
        const double y = row + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < sample.size(); ++i) {
            const PixelPoint& a = sample[i];
            const PixelPoint& b = sample[(i + 1) % sample.size()];
            // Each edge includes its lower end in y and excludes the other, so a corner lying
            // exactly on the line is not counted twice where the outline passes through.
            // Horizontal edges never match, which also keeps the division below from dividing by
            // zero.
            if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y))
                crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A sample belongs to the run if its centre is at or after the left crossing and
            // before the right one. Crossings at 2.3 and 5.5 give columns 2 to 4, as column 5 has
            // its centre exactly on 5.5. Shapes sharing an edge therefore do not both cover a
            // sample on it.
            const int from = std::max(0, int(std::ceil(crossings[i] - 0.5)));
            const int to = std::min(columns - 1, int(std::ceil(crossings[i + 1] - 0.5)) - 1);
            if (from <= to) span(row, from, to);
        }
    }
}

void Canvas::FillPolygon(const std::vector<PixelPoint>& points, const Colour& colour) {
    // One colour: the blend factors are the same for every sample.
    const float alpha = float(std::clamp(colour.a, 0.0, 1.0)), keep = 1.0f - alpha;
    const float r = float(colour.r) * alpha, g = float(colour.g) * alpha, b = float(colour.b) * alpha;
    ForEachSpan(points, [&](int row, int from, int to) {
        // The same arithmetic as Blend, walking the row by pointer; a change to the blending must
        // be made in both places.
        float* at = &data_[(std::size_t(row) * width_ * samples_ + from) * 4];
        for (int column = from; column <= to; ++column, at += 4) {
            at[0] = r + at[0] * keep;
            at[1] = g + at[1] * keep;
            at[2] = b + at[2] * keep;
            at[3] = alpha + at[3] * keep;
        }
    });
}

void Canvas::FillPolygon(const std::vector<PixelPoint>& points, const Paint& paint) {
    const double scale = samples_;
    ForEachSpan(points, [&](int row, int from, int to) {
        const double y = row + 0.5;
        for (int column = from; column <= to; ++column) {
            // Undoes the mapping in ForEachSpan, so the paint function receives the sample's
            // centre in the same y-up pixel coordinates as the polygon's points.
            const PixelPoint at{(column + 0.5) / scale - originX_, height_ - originY_ - y / scale};
            Blend(column, row, paint(at));
        }
    });
}

std::vector<PixelPoint> Canvas::EllipsePoints(const PixelPoint& centre, double radiusX, double radiusY, int steps) {
    std::vector<PixelPoint> points;
    points.reserve(steps);
    for (int i = 0; i < steps; ++i) {
        // The first point is not repeated at the end, since filling joins the last point to the
        // first. The default 40 steps put a point every 9 degrees.
        const double angle = 2.0 * std::numbers::pi * i / steps;
        points.push_back({centre.x + radiusX * std::cos(angle), centre.y + radiusY * std::sin(angle)});
    }
    return points;
}

void Canvas::FillEllipse(const PixelPoint& centre, double radiusX, double radiusY, const Colour& colour) {
    FillPolygon(EllipsePoints(centre, radiusX, radiusY), colour);
}

// Every edge is filled as its own four-cornered band, so a translucent colour comes out denser
// where bands overlap at the corners.
void Canvas::StrokePolyline(const std::vector<PixelPoint>& points, bool closed, double width, const Colour& colour) {
    const std::size_t count = points.size();
    if (count < 2) return;
    const std::size_t edges = closed ? count : count - 1;
    const double half = width * 0.5;
    for (std::size_t i = 0; i < edges; ++i) {
        const PixelPoint& a = points[i];
        const PixelPoint& b = points[(i + 1) % count];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        // An edge between coinciding points has no direction, and dividing by its length would
        // fail.
        if (length < 1e-9) continue;
        // The band reaches half a width past each end so that corners close without gaps.
        const double ux = dx / length * half, uy = dy / length * half;
        const double nx = -uy, ny = ux;
        FillPolygon({{a.x - ux + nx, a.y - uy + ny}, {b.x + ux + nx, b.y + uy + ny},
                     {b.x + ux - nx, b.y + uy - ny}, {a.x - ux - nx, a.y - uy - ny}},
                    colour);
    }
}

void Canvas::FillPixelRect(int left, int top, int width, int height, const Colour& colour) {
    // Clipping is done here because Blend does not check its position. Rows count from the top,
    // and every sample of a pixel gets the same colour, so the edges stay sharp.
    for (int y = std::max(0, top); y < std::min(height_, top + height); ++y)
        for (int x = std::max(0, left); x < std::min(width_, left + width); ++x)
            for (int sy = 0; sy < samples_; ++sy)
                for (int sx = 0; sx < samples_; ++sx) Blend(x * samples_ + sx, y * samples_ + sy, colour);
}

double Canvas::Area(const std::vector<PixelPoint>& points) {
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PixelPoint& a = points[i];
        const PixelPoint& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5;
}

// Shifts the line of each edge inwards and takes the crossings of neighbouring lines as the new
// corners. The square from (0, 0) to (4, 4) moved by 1 becomes the one from (1, 1) to (3, 3).
// Either winding is accepted. Outlines with no area, repeated points or neighbouring edges in line
// with each other give an empty result.
std::vector<PixelPoint> Canvas::InsetPolygon(const std::vector<PixelPoint>& points, double distance) {
    const std::size_t count = points.size();
    if (count < 3) return {};
    double twice = 0;
    for (std::size_t i = 0; i < count; ++i)
        twice += points[i].x * points[(i + 1) % count].y - points[(i + 1) % count].x * points[i].y;
    if (std::fabs(twice) < 1e-9) return {};
    const double inward = twice > 0 ? 1 : -1;  // the left of each edge is inside a counter-clockwise polygon
    // Each edge as a point and a direction, moved along its inner normal.
    std::vector<PixelPoint> base(count), along(count);
    for (std::size_t i = 0; i < count; ++i) {
        const PixelPoint& a = points[i];
        const PixelPoint& b = points[(i + 1) % count];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length < 1e-9) return {};
        along[i] = {(b.x - a.x) / length, (b.y - a.y) / length};
        base[i] = {a.x - along[i].y * distance * inward, a.y + along[i].x * distance * inward};
    }
    std::vector<PixelPoint> inset(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t prev = (i + count - 1) % count;
        const PixelPoint &p = base[prev], &r = along[prev], &q = base[i], &s = along[i];
        const double cross = r.x * s.y - r.y * s.x;
        if (std::fabs(cross) < 1e-9) return {};
        // How far along the previous edge's shifted line the current one crosses it; the parallel
        // case has already returned.
        const double t = ((q.x - p.x) * s.y - (q.y - p.y) * s.x) / cross;
        inset[i] = {p.x + r.x * t, p.y + r.y * t};
    }
    // Moved past its own middle, the polygon turns inside out.
    double turned = 0;
    for (std::size_t i = 0; i < count; ++i)
        turned += inset[i].x * inset[(i + 1) % count].y - inset[(i + 1) % count].x * inset[i].y;
    if (turned * twice <= 0) return {};
    return inset;
}

// Averages premultiplied values and only then divides by alpha, so empty samples do not darken an
// edge. A pixel with 8 of its 16 samples in opaque red resolves to full red with alpha 128.
PngImage Canvas::Resolve() const {
    PngImage image(width_, height_);
    const int per = samples_ * samples_;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            double sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < samples_; ++sy) {
                const float* row = &data_[((std::size_t(y) * samples_ + sy) * width_ * samples_ + x * samples_) * 4];
                for (int sx = 0; sx < samples_; ++sx, row += 4)
                    for (int c = 0; c < 4; ++c) sum[c] += row[c];
            }
            const double alpha = sum[3] / per;
            PngImage::Rgba out{0, 0, 0, 0};
            // Pixels with practically no coverage stay transparent black, which also avoids
            // dividing by zero.
            if (alpha > 1e-6) {
                for (int c = 0; c < 3; ++c)
                    out[c] = std::uint8_t(std::clamp(sum[c] / per / alpha, 0.0, 1.0) * 255.0 + 0.5);
                out[3] = std::uint8_t(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
            }
            image.SetPixel(x, y, out);
        }
    }
    return image;
}

}  // namespace content::generator

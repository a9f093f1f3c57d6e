#pragma once
// Rect: an axis-aligned 2D rectangle given by its corner (x, y) and its size. The min edges are inside it,
// the max edges are not, so rects that share an edge never both contain a point on it.

#include <iosfwd>

#include "host/math/Vector2.h"

namespace host {

class Rect {
public:
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}

    static constexpr Rect zero() { return {}; }
    // The smallest rect around points (anything with x and y); zero for none.
    template <class Points>
    static Rect Enclosing(const Points& points) {
        bool first = true;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (const auto& p : points) {
            x0 = first || p.x < x0 ? p.x : x0;
            y0 = first || p.y < y0 ? p.y : y0;
            x1 = first || p.x > x1 ? p.x : x1;
            y1 = first || p.y > y1 ? p.y : y1;
            first = false;
        }
        return MinMaxRect(x0, y0, x1, y1);
    }

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Moving a min edge keeps the max edge where it is; moving a max edge keeps the min edge.
    constexpr void SetXMin(float value) {
        float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    constexpr void SetYMin(float value) {
        float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr void SetPosition(Vector2 value) {
        x = value.x;
        y = value.y;
    }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr void SetSize(Vector2 value) {
        width = value.x;
        height = value.y;
    }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Moves the rect, keeping its size.
    constexpr void SetCenter(Vector2 value) {
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr void SetMin(Vector2 value) {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr void SetMax(Vector2 value) {
        SetXMax(value.x);
        SetYMax(value.y);
    }

    // Inside when min <= point < max on both axes.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // True when the interiors intersect; rects that only touch do not overlap.
    constexpr bool Overlaps(Rect other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }

    friend constexpr bool operator==(Rect a, Rect b) = default;
};

std::ostream& operator<<(std::ostream& out, Rect r);

}  // namespace host

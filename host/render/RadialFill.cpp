#include "host/render/RadialFill.h"

#include <algorithm>
#include <cmath>

#include "host/math/Mathf.h"

namespace host {

namespace {

// Where the ray from c at angle a (radians) leaves the rect.
Vector2 Exit(Rect r, Vector2 c, float a) {
    const float dx = std::cos(a), dy = std::sin(a);
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    if (t > 1e29f) t = 0;
    // On the border exactly: rounding of the angle must not leave a point a hair outside.
    return {std::clamp(c.x + dx * t, r.xMin(), r.xMax()), std::clamp(c.y + dy * t, r.yMin(), r.yMax())};
}

}  // namespace

std::vector<Vector2> RadialFill::Triangles(Rect r, Sweep sweep, int origin, bool clockwise, float amount) {
    std::vector<Vector2> out;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return out;
    constexpr float kPi = Mathf::PI;
    Vector2 center;
    float start = 0.0f, total = 2 * kPi;
    const int o = ((origin % 4) + 4) % 4;
    const float dir = clockwise ? -1.0f : 1.0f;
    if (sweep == Sweep::Quarter) {
        const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        center = corners[o];
        // The quarter inside the rect, entered from its counter-clockwise end when filling clockwise.
        const float base[4] = {0.0f, -kPi / 2, kPi, kPi / 2};
        total = kPi / 2;
        start = clockwise ? base[o] + total : base[o];
    } else if (sweep == Sweep::Half) {
        const Vector2 edges[4] = {{r.center().x, r.yMin()},
                                  {r.xMin(), r.center().y},
                                  {r.center().x, r.yMax()},
                                  {r.xMax(), r.center().y}};
        center = edges[o];
        const float base[4] = {0.0f, -kPi / 2, kPi, kPi / 2};
        total = kPi;
        start = clockwise ? base[o] + total : base[o];
    } else {
        center = r.center();
        const float base[4] = {-kPi / 2, kPi, kPi / 2, 0.0f};
        start = base[o];
    }
    const float swept = total * amount;
    std::vector<float> breaks{0.0f, swept};
    const Vector2 rectCorners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    for (const Vector2& k : rectCorners) {
        const Vector2 d = k - center;
        if (d.sqrMagnitude() < 1e-8f) continue;
        float rel = (std::atan2(d.y, d.x) - start) * dir;
        rel = std::fmod(std::fmod(rel, 2 * kPi) + 2 * kPi, 2 * kPi);
        if (rel > 0.0f && rel < swept) breaks.push_back(rel);
    }
    std::sort(breaks.begin(), breaks.end());
    // A corner that lies on the sweep's end would only add a triangle of no area.
    breaks.erase(std::unique(breaks.begin(), breaks.end(), [](float a, float b) { return b - a < 1e-5f; }),
                 breaks.end());
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        out.push_back(center);
        out.push_back(Exit(r, center, start + dir * breaks[i]));
        out.push_back(Exit(r, center, start + dir * breaks[i + 1]));
    }
    return out;
}

}  // namespace host

/*
 * Number helpers for UI code: wrapping of indices and angles, hex and colour packing, rectangle
 * conversion, springs, and distances on screen. Nothing is kept between calls; the velocity of a
 * dampened spring belongs to the caller and is updated through the reference. All springs count
 * time in whole milliseconds through SimulatedMs. SpringDampen then uses the closed formula in
 * Dampen, while the scalar SpringLerp steps through the milliseconds and supplies the blend factor
 * for the vector and quaternion versions.
 */
#include "ui-framework/UI/Scripts/Utils/UIMath.h"

#include <cmath>

#include "host/core/Transform.h"
#include "host/device/Application.h"
#include "host/math/Mathf.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"

namespace tarn {

using host::Mathf;
using host::Rect;
using host::Vector2;
using host::Vector3;

namespace {

// Fills from the last digit backwards, so leading zeros stay and higher bits are dropped: 0x1A
// with 4 digits gives 001A.
std::string Hex(std::uint32_t value, int digits) {
    std::string out(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = "0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    }
    return out;
}

// Expects a channel from 0 to 1, which keeps the result within the eight bits that ColorToInt's
// shifts leave for it.
std::uint32_t Byte(float channel) { return static_cast<std::uint32_t>(Mathf::RoundToInt(channel * 255.0f)); }

// Milliseconds simulated for a frame: the step capped at one second.
int SimulatedMs(float deltaTime) { return Mathf::RoundToInt(std::min(deltaTime, 1.0f) * 1000.0f); }

// The travel factor and the remaining share of the velocity of Algorithm "spring dampen".
struct Dampening {
    float travel;
    float remaining;
};

Dampening Dampen(float strength, float deltaTime) {
    // Strength is the loss per millisecond in thousandths: 9 keeps 0.991 of the velocity each
    // millisecond. From 1000 on the factor is not positive and has no usable logarithm, hence the
    // early return.
    const float factor = 1.0f - strength * 0.001f;
    const int ms = SimulatedMs(deltaTime);
    if (factor <= 0.0f) return {0.0f, 0.0f};  // stopped within the first millisecond
    const float total = std::pow(factor, static_cast<float>(ms));
    // Without dampening the velocity covers every millisecond in full (the limit of the formula below).
    if (factor == 1.0f) return {static_cast<float>(ms) * 0.06f, 1.0f};
    // Adds up the shrinking velocity over the frame as an integral of factor^t. Strength 9 over 16
    // ms leaves 0.991^16, about 0.865, of the velocity and gives a travel of about 0.894, against
    // 0.96 without dampening. A factor of 1 must not get here, since its logarithm is zero.
    return {(total - 1.0f) / std::log(factor) * 0.06f, total};
}

}  // namespace

// The factor is not clamped: 1.5 between 0 and 10 gives 15.
float UIMath::Lerp(float from, float to, float factor) { return from * (1.0f - factor) + to * factor; }

// max is a count and must be at least 1; with 5, index 7 becomes 4.
int UIMath::ClampIndex(int val, int max) { return val < 0 ? 0 : (val < max ? val : max - 1); }

int UIMath::RepeatIndex(int val, int max) {
    if (max < 1) return 0;
    // The remainder takes the sign of val in C++, so -1 with max 5 gives -1 and needs max added to
    // become 4.
    const int r = val % max;
    return r < 0 ? r + max : r;
}

float UIMath::WrapAngle(float angle) {
    // Taking 360 from infinity leaves infinity, so the loops below would not end.
    if (!std::isfinite(angle)) return angle;
    // Keeps the loops short for large input: 3700 becomes 100 in one step. Both 180 and -180 are
    // left as they are.
    if (std::abs(angle) > 3600.0f) angle = std::fmod(angle, 360.0f);
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    return angle;
}

// Floor rounds down for negatives too, so -0.25 becomes 0.75.
float UIMath::Wrap01(float val) { return val - std::floor(val); }

int UIMath::HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    // A character that is no hex digit reads as 15, the same as F.
    return 0xF;
}

char UIMath::DecimalToHexChar(int num) {
    // Values above 15 are held at F; num is expected not to be negative.
    if (num > 15) return 'F';
    if (num < 10) return static_cast<char>('0' + num);
    return static_cast<char>('A' + num - 10);
}

// The unsigned cast gives negatives their two's complement digits: -1 becomes FF here, and FFFFFF
// and FFFFFFFF in the longer forms.
std::string UIMath::DecimalToHex8(int num) { return Hex(static_cast<std::uint32_t>(num) & 0xFFu, 2); }
std::string UIMath::DecimalToHex24(int num) { return Hex(static_cast<std::uint32_t>(num) & 0xFFFFFFu, 6); }
std::string UIMath::DecimalToHex32(int num) { return Hex(static_cast<std::uint32_t>(num), 8); }

int UIMath::ColorToInt(const host::Color& c) {
    // Red takes the top byte and alpha the lowest, the order HexToColor reads back. Opaque red is
    // 0xFF0000FF, which is negative as an int.
    const std::uint32_t packed = (Byte(c.r) << 24) | (Byte(c.g) << 16) | (Byte(c.b) << 8) | Byte(c.a);
    return static_cast<int>(packed);
}

host::Color UIMath::IntToColor(int val) { return HexToColor(static_cast<std::uint32_t>(val)); }

host::Color UIMath::HexToColor(std::uint32_t val) {
    const float inv = 1.0f / 255.0f;
    return {inv * static_cast<float>((val >> 24) & 0xFF), inv * static_cast<float>((val >> 16) & 0xFF),
            inv * static_cast<float>((val >> 8) & 0xFF), inv * static_cast<float>(val & 0xFF)};
}

std::string UIMath::IntToBinary(int val, int bits) {
    std::string s;
    const auto pattern = static_cast<std::uint32_t>(val);
    // Writes the highest bit first with a space at byte borders: 5 in 12 bits gives 0000 00000101.
    for (int i = bits; i > 0;) {
        if (i == 8 || i == 16 || i == 24) s += ' ';
        --i;
        // Counts of 32 and more wrap, as a 32-bit shift does in the data's conventions.
        s += (pattern & (1u << (i & 31))) != 0 ? '1' : '0';
    }
    return s;
}

Rect UIMath::ConvertToTexCoords(const Rect& rect, int width, int height) {
    if (width == 0 || height == 0) return rect;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // The vertical axis is flipped, so yMax supplies the lower edge. In a 100 x 200 texture, x 10
    // to 30 and y 20 to 60 become x 0.1 to 0.3 and y 0.7 to 0.9.
    return Rect::MinMaxRect(rect.xMin() / w, 1.0f - rect.yMax() / h, rect.xMax() / w, 1.0f - rect.yMin() / h);
}

Rect UIMath::ConvertToPixels(const Rect& rect, int width, int height, bool snap) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    float x0 = rect.xMin() * w, x1 = rect.xMax() * w;
    float y0 = (1.0f - rect.yMax()) * h, y1 = (1.0f - rect.yMin()) * h;
    if (snap) {
        // Edges are rounded rather than the size, so rectangles that share an edge still share it
        // afterwards.
        x0 = Mathf::Round(x0);
        y0 = Mathf::Round(y0);
        x1 = Mathf::Round(x1);
        y1 = Mathf::Round(y1);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect UIMath::MakePixelPerfect(const Rect& rect) {
    return Rect::MinMaxRect(Mathf::Round(rect.xMin()), Mathf::Round(rect.yMin()), Mathf::Round(rect.xMax()),
                            Mathf::Round(rect.yMax()));
}

Rect UIMath::MakePixelPerfect(const Rect& rect, int width, int height) {
    // Texture coordinates have to pass through pixels, because only there do whole numbers mean
    // pixel borders.
    return ConvertToTexCoords(MakePixelPerfect(ConvertToPixels(rect, width, height, true)), width, height);
}

Vector2 UIMath::ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea) {
    const float contentX = maxRect.x - minRect.x, contentY = maxRect.y - minRect.y;
    const float areaX = maxArea.x - minArea.x, areaY = maxArea.y - minArea.y;
    // Content larger than the area widens the area by the excess on both sides, so it may slide as
    // long as it still covers the original area. Content 150 wide in an area from 0 to 100 may lie
    // between -50 and 150.
    if (contentX > areaX) {
        minArea.x -= contentX - areaX;
        maxArea.x += contentX - areaX;
    }
    if (contentY > areaY) {
        minArea.y -= contentY - areaY;
        maxArea.y += contentY - areaY;
    }
    // Collects the shift the caller has to add to the content; zero means that it already fits.
    Vector2 offset;
    if (minRect.x < minArea.x) offset.x += minArea.x - minRect.x;
    if (maxRect.x > maxArea.x) offset.x -= maxRect.x - maxArea.x;
    if (minRect.y < minArea.y) offset.y += minArea.y - minRect.y;
    if (maxRect.y > maxArea.y) offset.y -= maxRect.y - maxArea.y;
    return offset;
}

Vector2 UIMath::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
    const Dampening d = Dampen(strength, deltaTime);
    // The travel needs the velocity from before the dampening, so it is taken before the caller's
    // value is overwritten.
    const Vector2 travel = velocity * d.travel;
    velocity = velocity * d.remaining;
    return travel;
}

Vector3 UIMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
    const Dampening d = Dampen(strength, deltaTime);
    const Vector3 travel = velocity * d.travel;
    velocity = velocity * d.remaining;
    return travel;
}

float UIMath::SpringLerp(float strength, float deltaTime) { return SpringLerp(0.0f, 1.0f, strength, deltaTime); }

float UIMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    const int ms = SimulatedMs(deltaTime);
    const float step = Mathf::Clamp01(strength * 0.001f);
    // Each millisecond covers the same share of what is left, so the value nears the target
    // without passing it. Strength 10 over 0.1 s takes 100 steps of 0.01 and covers 1 - 0.99^100,
    // about 0.63 of the way.
    for (int i = 0; i < ms; ++i) from = from + (to - from) * step;
    return from;
}

Vector2 UIMath::SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime) {
    return Vector2::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Vector3 UIMath::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    return Vector3::Lerp(from, to, SpringLerp(strength, deltaTime));
}

host::Quaternion UIMath::SpringLerp(host::Quaternion from, host::Quaternion to, float strength, float deltaTime) {
    return host::Quaternion::Slerp(from, to, SpringLerp(strength, deltaTime));
}

float UIMath::RotateTowards(float from, float to, float maxAngle) {
    // Wrapping the difference picks the shorter way round: from 350 to 10 is +20, not -340. With
    // maxAngle 5 the result is 355; with 30 it is 370, as the sum is not wrapped again.
    float angle = WrapAngle(to - from);
    if (std::abs(angle) > maxAngle) angle = maxAngle * Mathf::Sign(angle);
    return from + angle;
}

float UIMath::DistancePointToLineSegment(Vector2 point, Vector2 a, Vector2 b) {
    const float l2 = (b - a).sqrMagnitude();
    // Both ends coincide, and the division below would be by zero.
    if (l2 == 0.0f) return (point - a).magnitude();
    // The position of the point's projection along the segment, 0 at a and 1 at b; outside that
    // range the nearer end is the closest point.
    const float t = Vector2::Dot(point - a, b - a) / l2;
    if (t < 0.0f) return (point - a).magnitude();
    if (t > 1.0f) return (point - b).magnitude();
    return (point - (a + t * (b - a))).magnitude();
}

float UIMath::DistanceToRectangle(const std::array<Vector2, 4>& screenPoints, Vector2 point) {
    bool inside = false;
    // Counts the edges crossed by a ray from the point towards larger x; an odd number means
    // inside. The corners must run in order around the outline, and j starts at 3 to include the
    // closing edge.
    for (std::size_t i = 0, j = 3; i < 4; j = i++) {
        const Vector2 v0 = screenPoints[i], v1 = screenPoints[j];
        // This test also shields the division: it holds only when the two y values differ.
        if ((v0.y > point.y) != (v1.y > point.y) &&
            point.x < (v1.x - v0.x) * (point.y - v0.y) / (v1.y - v0.y) + v0.x)
            inside = !inside;
    }
    if (inside) return 0.0f;
    // A negative value marks that no edge has been measured yet.
    float closest = -1.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        const float d = DistancePointToLineSegment(point, screenPoints[i], screenPoints[(i + 1) % 4]);
        if (d < closest || closest < 0.0f) closest = d;
    }
    return closest;
}

float UIMath::DistanceToRectangle(const std::array<Vector3, 4>& worldPoints, Vector2 point,
                                  const host::Camera& camera) {
    std::array<Vector2, 4> screen;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector3 p = camera.WorldToScreenPoint(worldPoints[i]);
        screen[i] = Vector2(p.x, p.y);
    }
    return DistanceToRectangle(screen, point);
}

int UIMath::AdjustByDPI(float height) {
    float dpi = host::Screen::reportedDpi();
    // Zero is taken as an unknown density and replaced by a fixed one for mobile or other
    // platforms.
    if (dpi == 0.0f) {
        const auto platform = host::Application::platform();
        const bool mobile = platform == host::RuntimePlatform::Android || platform == host::RuntimePlatform::IPhonePlayer;
        dpi = mobile ? 160.0f : 96.0f;
    }
    // Scales to a 96 dpi base and raises odd results to the next even number: at 160 dpi, 45
    // becomes 27 and then 28.
    int h = Mathf::RoundToInt(height * (96.0f / dpi));
    if ((h & 1) == 1) ++h;
    return h;
}

Vector3 UIMath::WorldToLocalPoint(Vector3 worldPos, const host::Camera& worldCamera, const host::Camera& uiCamera,
                                  const host::Transform* relativeTo) {
    // The viewport is the space both cameras share, so the point appears at the same place in the
    // UI camera's view.
    worldPos = uiCamera.ViewportToWorldPoint(worldCamera.WorldToViewportPoint(worldPos));
    if (!relativeTo || !relativeTo->parent()) return worldPos;
    // The parent's space is used because a local position is relative to the parent; the result
    // fits relativeTo's own local position.
    return relativeTo->parent()->InverseTransformPoint(worldPos);
}

}  // namespace tarn

/*
 * Creates, combines, blends and applies rotations stored as quaternions. Euler composes three
 * AngleAxis rotations, and eulerAngles undoes that order by way of rotation matrix entries. Both
 * blends first pick the nearer sign of the second rotation, since q and -q turn a vector alike,
 * and end with normalized() to remove drift in length. Applying a rotation to a vector assumes
 * unit length and does not normalize.
 */
#include "host/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "host/math/Mathf.h"

namespace host {

namespace {
// Wraps degrees into [0, 360), folding -0 and values that round up to 360 onto 0.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    // A tiny negative angle plus 360 can round to 360 as a float, which the first test folds to 0;
    // -0 compares equal to 0 and is replaced by plain 0.
    return (result >= 360.0f || result == 0.0f) ? 0.0f : result;
}

bool IsEqualUsingDot(float dot) {
    return dot > 1.0f - Quaternion::kEpsilon;
}
}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The rightmost factor acts first: z, then x, then y. eulerAngles depends on this order.
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::Euler(Vector3 euler) {
    return Euler(euler.x, euler.y, euler.z);
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (norm == 0.0) return Vector3::zero();
    qx /= norm, qy /= norm, qz /= norm, qw /= norm;

    // The rotation matrix entries that R = Ry * Rx * Rz pins down.
    double m12 = 2.0 * (qy * qz - qw * qx);  // -sin(x)
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m20 = 2.0 * (qx * qz - qw * qy);

    // Rounding can push the value just past 1, where asin would return NaN.
    double sinX = std::clamp(-m12, -1.0, 1.0);
    // asin yields -90 to 90 degrees, so after wrapping x lies in 0 to 90 or 270 to 360: -30 comes
    // back as 330.
    double ex = std::asin(sinX);
    double ey = 0.0;
    double ez = 0.0;
    // Near 90 degrees cos(x) is almost zero, and with it all four arguments of the atan2 calls
    // below.
    if (std::abs(sinX) < 0.9999999) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, so put it all in Y.
        ey = std::atan2(-m20, m00);
    }
    constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    float mag = axis.magnitude();
    // An axis too short to give a direction means no rotation.
    if (mag < Vector3::kEpsilon) return identity();
    axis /= mag;
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    // Quaternions hold the half angle: 90 degrees about y is (0, 0.7071, 0, 0.7071).
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    float sqrNorm = Dot(rotation, rotation);
    if (sqrNorm == 0.0f) return rotation;
    // The conjugate over the squared length, which also inverts non-unit quaternions; at unit
    // length it just flips x, y and z.
    return {-rotation.x / sqrNorm, -rotation.y / sqrNorm, -rotation.z / sqrNorm, rotation.w / sqrNorm};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as the same rotation, and the cap keeps rounding from
    // taking acos out of its domain.
    float dot = std::min(std::abs(Dot(a, b)), 1.0f);
    // The dot is the cosine of half the angle: 0.7071 gives 45 degrees, doubled to 90.
    return IsEqualUsingDot(dot) ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    // The dot product is a cosine only for unit inputs.
    a.Normalize();
    b.Normalize();
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        // Negating b keeps its rotation but selects the shorter arc.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly the same rotation: the sine below would vanish, and a straight blend is exact enough.
    if (cosTheta < 0.9995f) {
        float theta = std::acos(cosTheta);
        float sinTheta = std::sin(theta);
        // These weights keep the turning speed constant. For rotations 90 degrees apart theta is
        // 45, and t = 0.5 gives both weights 0.3827 / 0.7071 = 0.541.
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    Quaternion q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
    return q.normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Blend towards whichever of b and -b is nearer, so the path takes the shorter arc.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t;
    float wb = t * sign;
    Quaternion q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
    // A straight blend cuts inside the unit sphere, so its length must be restored; unlike Slerp,
    // the turning speed varies along the way.
    return q.normalized();
}

Quaternion Quaternion::normalized() const {
    float mag = std::sqrt(Dot(*this, *this));
    // Epsilon is the smallest positive float, so only a computed length of zero becomes identity.
    if (mag < Mathf::Epsilon) return identity();
    return {x / mag, y / mag, z / mag, w / mag};
}

void Quaternion::Normalize() {
    *this = normalized();
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
    float x = rotation.x * 2.0f;
    float y = rotation.y * 2.0f;
    float z = rotation.z * 2.0f;
    float xx = rotation.x * x;
    float yy = rotation.y * y;
    float zz = rotation.z * z;
    float xy = rotation.x * y;
    float xz = rotation.x * z;
    float yz = rotation.y * z;
    float wx = rotation.w * x;
    float wy = rotation.w * y;
    float wz = rotation.w * z;
    // The same entries as Matrix4x4::Rotate, written row by row and multiplied by the point.
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

bool operator==(Quaternion a, Quaternion b) {
    // Meant for unit quaternions. The sign counts here: q and -q compare unequal, although Angle
    // between them is 0.
    return IsEqualUsingDot(Quaternion::Dot(a, b));
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace host

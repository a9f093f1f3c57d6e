#pragma once
// UIMath: arithmetic for UI code: index wrapping, angles, colour packing, hexadecimal text, texture and
// pixel rectangles, spring smoothing, distances to on-screen quads and DPI scaling. All static, no state.
//
// "Rounded" below always means to the nearest integer with halves to the even neighbour.

#include <array>
#include <cstdint>
#include <string>

#include "host/math/Color.h"
#include "host/math/Quaternion.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace host {
class Camera;
class Transform;
}  // namespace host

namespace tarn {

class UIMath {
public:
    // from·(1 − factor) + to·factor; the factor is not clamped.
    static float Lerp(float from, float to, float factor);
    // 0 below 0, max − 1 from max on.
    static int ClampIndex(int val, int max);
    // val brought into 0 … max − 1 by whole turns of max; 0 when max < 1.
    static int RepeatIndex(int val, int max);
    // Into −180 … 180 by steps of 360; 180 and −180 stay as they are.
    static float WrapAngle(float angle);
    static float Wrap01(float val);

    // '0'–'9', 'A'–'F', 'a'–'f' to 0–15; any other character gives 15.
    static int HexToDecimal(char ch);
    // 0–9 as a digit, 10–15 as 'A'–'F', anything above 15 as 'F'.
    static char DecimalToHexChar(int num);
    // The low 8, 24 or 32 bits as 2, 6 or 8 upper-case hex digits.
    static std::string DecimalToHex8(int num);
    static std::string DecimalToHex24(int num);
    static std::string DecimalToHex32(int num);

    // Channels rounded to bytes, packed as 0xRRGGBBAA.
    static int ColorToInt(const host::Color& c);
    // 0xRRGGBBAA unpacked, each byte ÷ 255 (the two are the same).
    static host::Color IntToColor(int val);
    static host::Color HexToColor(std::uint32_t val);
    // The lowest `bits` bits, highest first, with a blank before the digit whenever 24, 16 or 8 remain.
    static std::string IntToBinary(int val, int bits);

    // Pixel rect (y down) to texture coordinates (y up); unchanged for a zero width or height.
    static host::Rect ConvertToTexCoords(const host::Rect& rect, int width, int height);
    // Texture coordinates to a pixel rect; with snap each edge is rounded.
    static host::Rect ConvertToPixels(const host::Rect& rect, int width, int height, bool snap);
    static host::Rect MakePixelPerfect(const host::Rect& rect);
    static host::Rect MakePixelPerfect(const host::Rect& rect, int width, int height);

    // The offset that moves the content (minRect … maxRect) into the area (minArea … maxArea); an axis where
    // the content is larger than the area first widens the area by the difference on both sides.
    static host::Vector2 ConstrainRect(host::Vector2 minRect, host::Vector2 maxRect, host::Vector2 minArea,
                                       host::Vector2 maxArea);

    // Dampens velocity for deltaTime (at most 1 s) as if once per millisecond and answers the distance it
    // covers meanwhile. Strength 0 never dampens (full travel); 1000 and more stops it at once (no travel).
    static host::Vector2 SpringDampen(host::Vector2& velocity, float strength, float deltaTime);
    static host::Vector3 SpringDampen(host::Vector3& velocity, float strength, float deltaTime);
    // The share of the way a spring covers in deltaTime (at most 1 s), stepping once per millisecond.
    static float SpringLerp(float strength, float deltaTime);
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static host::Vector2 SpringLerp(host::Vector2 from, host::Vector2 to, float strength, float deltaTime);
    static host::Vector3 SpringLerp(host::Vector3 from, host::Vector3 to, float strength, float deltaTime);
    static host::Quaternion SpringLerp(host::Quaternion from, host::Quaternion to, float strength, float deltaTime);
    // from turned towards to the short way round, by at most maxAngle degrees.
    static float RotateTowards(float from, float to, float maxAngle);

    static float DistancePointToLineSegment(host::Vector2 point, host::Vector2 a, host::Vector2 b);
    // 0 inside the quad (corners in order), else the distance to its nearest edge.
    static float DistanceToRectangle(const std::array<host::Vector2, 4>& screenPoints, host::Vector2 point);
    static float DistanceToRectangle(const std::array<host::Vector3, 4>& worldPoints, host::Vector2 point,
                                     const host::Camera& camera);

    // A pixel height designed at 96 DPI for this screen, made even. A device that reports no density counts
    // as 160 DPI on Android and iOS and 96 elsewhere.
    static int AdjustByDPI(float height);

    // A world position seen by worldCamera, placed where uiCamera shows the same spot; in the local space of
    // relativeTo's parent when both exist.
    static host::Vector3 WorldToLocalPoint(host::Vector3 worldPos, const host::Camera& worldCamera,
                                           const host::Camera& uiCamera, const host::Transform* relativeTo);
};

}  // namespace tarn

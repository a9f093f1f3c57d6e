/*
 * Checks the UI math helpers against results worked out by hand: indexes, angles, hex and colour
 * packing, rectangles, springs and distances. The first group calls pure functions and needs no
 * engine, so it uses plain TEST. The last two tests depend on screen resolution, dpi, platform and
 * cameras, and so run on the engine fixture, where they set that state themselves before calling.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/core/GameObject.h"
#include "host/device/Application.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/UI/Scripts/Utils/UIMath.h"

namespace {

using host::GameObject;
using host::Rect;
using host::Vector2;
using host::Vector3;
using tarn::UIMath;

// Compares the four edges and not position and size, so the expected numbers in the callers read
// as x0, y0, x1, y1, while the Rect constructor takes x, y, width and height.
void ExpectRect(const Rect& r, float x0, float y0, float x1, float y1) {
    EXPECT_FLOAT_EQ(r.xMin(), x0);
    EXPECT_FLOAT_EQ(r.yMin(), y0);
    EXPECT_FLOAT_EQ(r.xMax(), x1);
    EXPECT_FLOAT_EQ(r.yMax(), y1);
}

// In C++ the remainder keeps the sign of the dividend: -4 % 3 is -1, and adding the count gives 2.
// The smallest int leaves -2 for a count of 7, hence 5; negating it first would overflow. A count
// of 0 must answer 0 and not divide. Clamping stops at 0 and at count - 1.
TEST(UIMath, IndexesClampAndRepeat) {
    EXPECT_EQ(UIMath::RepeatIndex(-4, 3), 2);
    EXPECT_EQ(UIMath::RepeatIndex(5, 3), 2);
    EXPECT_EQ(UIMath::RepeatIndex(-3, 3), 0);
    EXPECT_EQ(UIMath::RepeatIndex(7, 0), 0);
    EXPECT_EQ(UIMath::RepeatIndex(-2147483647 - 1, 7), 5);
    EXPECT_EQ(UIMath::ClampIndex(7, 3), 2);
    EXPECT_EQ(UIMath::ClampIndex(-1, 3), 0);
    EXPECT_EQ(UIMath::ClampIndex(1, 3), 1);
}

// Factors outside 0..1 run past the ends, as 1.5 between 0 and 10 gives 15. The wrap subtracts the
// floor, so -0.25 becomes -0.25 + 1 = 0.75 and not 0.25.
TEST(UIMath, LerpIsUnclampedAndWrap01KeepsTheFraction) {
    EXPECT_FLOAT_EQ(UIMath::Lerp(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(UIMath::Lerp(0, 10, -0.5f), -5);
    EXPECT_FLOAT_EQ(UIMath::Wrap01(2.25f), 0.25f);
    EXPECT_FLOAT_EQ(UIMath::Wrap01(-0.25f), 0.75f);
}

// Whole turns are taken off until the angle lies in -180..180 with both ends allowed, so 540 ends
// at 180 but -540 at -180. Callers can't assume one form for the half turn.
TEST(UIMath, WrapAngleKeepsBothEndsOfTheHalfTurn) {
    const std::pair<float, float> cases[] = {{190, -170}, {-540, -180}, {180, 180}, {-180, -180}, {540, 180}, {720, 0}, {45, 45}};
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(UIMath::WrapAngle(in), out) << in;
    // Ten thousand turns plus half a degree. The tolerance leaves room for float error at that
    // size.
    EXPECT_NEAR(UIMath::WrapAngle(3600000.5f), 0.5f, 0.1f);
    // Infinity has no remainder, so it has to come back unchanged; taking off turns one by one
    // would not end.
    EXPECT_TRUE(std::isinf(UIMath::WrapAngle(INFINITY)));
    // The step follows the shorter way round. From 170 to -170 the plain difference is -340, which
    // wraps to 20, so a step of 5 goes up to 175. A step larger than the gap stops at the target.
    EXPECT_FLOAT_EQ(UIMath::RotateTowards(170, -170, 5), 175);
    EXPECT_FLOAT_EQ(UIMath::RotateTowards(10, 20, 30), 20);
    EXPECT_FLOAT_EQ(UIMath::RotateTowards(10, -20, 5), 5);
}

// Characters that are no hex digit read as 15, so a caller can't tell 'g' from 'F' by the result.
// In the other direction values above 15 give 'F', and the fixed-width texts keep the low bits:
// 0x1AB in 8 bits is "AB".
TEST(UIMath, HexCharactersAndTexts) {
    EXPECT_EQ(UIMath::HexToDecimal('7'), 7);
    EXPECT_EQ(UIMath::HexToDecimal('b'), 11);
    EXPECT_EQ(UIMath::HexToDecimal('F'), 15);
    EXPECT_EQ(UIMath::HexToDecimal('g'), 15);
    EXPECT_EQ(UIMath::HexToDecimal(' '), 15);
    EXPECT_EQ(UIMath::DecimalToHexChar(9), '9');
    EXPECT_EQ(UIMath::DecimalToHexChar(12), 'C');
    EXPECT_EQ(UIMath::DecimalToHexChar(99), 'F');
    EXPECT_EQ(UIMath::DecimalToHex8(0x1AB), "AB");
    EXPECT_EQ(UIMath::DecimalToHex24(0x12ABCDEF), "ABCDEF");
    EXPECT_EQ(UIMath::DecimalToHex32(-1), "FFFFFFFF");
    EXPECT_EQ(UIMath::DecimalToHex32(0x0A), "0000000A");
}

// Red sits in the highest byte and alpha in the lowest, so opaque white is -1 as a signed int. A
// half does not survive the round trip exactly: it is stored as 0x80 and reads back as 128/255,
// about 0.502.
TEST(UIMath, ColoursPackAsRgbaBytes) {
    EXPECT_EQ(static_cast<std::uint32_t>(UIMath::ColorToInt(host::Color(1, 1, 1, 1))), 0xFFFFFFFFu);
    EXPECT_EQ(UIMath::ColorToInt(host::Color(1, 0, 0.5f, 0)), static_cast<int>(0xFF008000u));  // 127.5 rounds to even
    const host::Color white = UIMath::IntToColor(-1);
    EXPECT_EQ(white, host::Color(1, 1, 1, 1));
    const host::Color c = UIMath::HexToColor(0x00FF0080u);
    EXPECT_FLOAT_EQ(c.g, 1);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
}

// A blank goes in where 8, 16 or 24 digits are still to come. Widths 8 and 16 therefore begin with
// a blank, 32 does not, and 3 has none.
TEST(UIMath, IntToBinaryPutsBlanksBeforeEachByte) {
    EXPECT_EQ(UIMath::IntToBinary(5, 8), " 00000101");
    EXPECT_EQ(UIMath::IntToBinary(0x0102, 16), " 00000001 00000010");
    EXPECT_EQ(UIMath::IntToBinary(-1, 32), "11111111 11111111 11111111 11111111");
    EXPECT_EQ(UIMath::IntToBinary(5, 3), "101");
    EXPECT_EQ(UIMath::IntToBinary(5, 0), "");
}

// Pixels count from the top and texture coordinates from the bottom, so y is flipped: rows 20 to
// 60 of 200 become 1 - 60/200 = 0.7 up to 1 - 20/200 = 0.9. With a width of 0 the rect comes back
// unconverted, which avoids the division.
TEST(UIMath, TextureAndPixelRectangles) {
    ExpectRect(UIMath::ConvertToTexCoords(Rect(10, 20, 30, 40), 100, 200), 0.1f, 0.7f, 0.4f, 0.9f);
    ExpectRect(UIMath::ConvertToTexCoords(Rect(10, 20, 30, 40), 0, 200), 10, 20, 40, 60);
    ExpectRect(UIMath::ConvertToPixels(Rect(0.1f, 0.7f, 0.3f, 0.2f), 100, 200, false), 10, 20, 40, 60);
    ExpectRect(UIMath::ConvertToPixels(Rect(0.125f, 0, 0.25f, 1), 20, 10, true), 2, 0, 8, 10);  // 2.5 to 2, 7.5 to 8
    ExpectRect(UIMath::MakePixelPerfect(Rect(0.5f, 1.5f, 2, 2)), 0, 2, 2, 4);
    // With a texture size given, the rect goes to pixels, is rounded there and comes back: 0.101
    // of 100 is 10.1, rounded to 10, so 0.1.
    ExpectRect(UIMath::MakePixelPerfect(Rect(0.101f, 0.699f, 0.3f, 0.2f), 100, 200), 0.1f, 0.7f, 0.4f, 0.9f);
}

// The result is the offset to add to the content, not its new position. In the last case the
// content is 30 wide in an area of 20, so the area becomes -10..30, and content starting at -20
// has to move by 10.
TEST(UIMath, ConstrainRectMovesContentIntoTheArea) {
    EXPECT_EQ(UIMath::ConstrainRect({-5, 0}, {5, 10}, {0, 0}, {20, 20}), Vector2(5, 0));
    EXPECT_EQ(UIMath::ConstrainRect({15, 15}, {25, 25}, {0, 0}, {20, 20}), Vector2(-5, -5));
    // Content wider than the area: the area widens by the difference on both sides.
    EXPECT_EQ(UIMath::ConstrainRect({-20, 0}, {10, 10}, {0, 0}, {20, 20}), Vector2(10, 0));
}

// Each millisecond covers strength * 0.001 of what is left. At 100 that is a tenth, so 2 ms leave
// 0.9 * 0.9 and cover 0.19. Zero or negative time takes no step. A strength above 1000 must be
// held at a full step, or 5000 would overshoot the target.
TEST(UIMath, SpringLerpStepsOncePerSimulatedMillisecond) {
    EXPECT_FLOAT_EQ(UIMath::SpringLerp(1000, 0.01f), 1.0f);
    EXPECT_FLOAT_EQ(UIMath::SpringLerp(100, 0.002f), 1 - 0.9f * 0.9f);
    EXPECT_FLOAT_EQ(UIMath::SpringLerp(100, 0), 0);
    EXPECT_FLOAT_EQ(UIMath::SpringLerp(100, -1), 0);
    EXPECT_FLOAT_EQ(UIMath::SpringLerp(1, 5.0f), UIMath::SpringLerp(1, 1.0f));  // capped at a second
    EXPECT_FLOAT_EQ(UIMath::SpringLerp(0.0f, 10.0f, 500, 0.001f), 5);
    EXPECT_EQ(UIMath::SpringLerp(Vector2(0, 0), Vector2(10, 20), 500, 0.001f), Vector2(5, 10));
    EXPECT_EQ(UIMath::SpringLerp(Vector3(0, 0, 0), Vector3(2, 2, 2), 5000, 1), Vector3(2, 2, 2));
}

// The velocity is passed by reference and slowed, while the return value is the distance travelled
// meanwhile. At strength 100 a factor of 0.9 per millisecond leaves about 3.49 of 10 after 10 ms.
TEST(UIMath, SpringDampenStaysFiniteAtBothEndsOfTheStrength) {
    Vector3 v(10, 0, 0);
    const Vector3 moved = UIMath::SpringDampen(v, 100, 0.01f);
    EXPECT_FLOAT_EQ(v.x, 10 * std::pow(0.9f, 10.0f));
    // The travel is the integral of 10 * 0.9^t over the 10 ms, which divides by log(0.9). That
    // divisor is 0 at strength 0 and infinite at 1000, which is why both ends get their own checks
    // below.
    EXPECT_NEAR(moved.x, 10 * (std::pow(0.9f, 10.0f) - 1) / std::log(0.9f) * 0.06f, 1e-4);

    Vector2 still(10, 0);  // strength 0 never dampens: the full travel of 10 ms
    EXPECT_FLOAT_EQ(UIMath::SpringDampen(still, 0, 0.01f).x, 10 * 10 * 0.06f);
    EXPECT_FLOAT_EQ(still.x, 10);
    for (float strength : {1000.0f, 5000.0f}) {  // stopped at once
        Vector2 fast(10, 0);
        EXPECT_EQ(UIMath::SpringDampen(fast, strength, 0.01f), Vector2(0, 0));
        EXPECT_EQ(fast, Vector2(0, 0));
    }
}

// The first segment has no length, so its distance is simply that to the point and nothing may be
// divided by the length. Beyond an end the nearest endpoint counts: (13, 4) is 3 and 4 away from
// (10, 0), hence 5. The quad lists its corners in order around the edge, and a point inside is at
// distance 0.
TEST(UIMath, DistancesToSegmentsAndQuads) {
    EXPECT_FLOAT_EQ(UIMath::DistancePointToLineSegment({0, 5}, {0, 0}, {0, 0}), 5);
    EXPECT_FLOAT_EQ(UIMath::DistancePointToLineSegment({-3, 4}, {0, 0}, {10, 0}), 5);
    EXPECT_FLOAT_EQ(UIMath::DistancePointToLineSegment({13, 4}, {0, 0}, {10, 0}), 5);
    EXPECT_FLOAT_EQ(UIMath::DistancePointToLineSegment({5, 4}, {0, 0}, {10, 0}), 4);
    const std::array<Vector2, 4> quad{Vector2(0, 0), Vector2(0, 10), Vector2(10, 10), Vector2(10, 0)};
    EXPECT_FLOAT_EQ(UIMath::DistanceToRectangle(quad, {5, 5}), 0);
    EXPECT_FLOAT_EQ(UIMath::DistanceToRectangle(quad, {13, 5}), 3);
    EXPECT_FLOAT_EQ(UIMath::DistanceToRectangle(quad, {5, -2}), 2);
}

using UIMathOnScreen = host::testing::EngineTest;

// The height is multiplied by 96 / dpi: 100 at 320 gives 30. With no dpi reported, the platform
// decides: 60 on the two mobile ones matches 160 dpi, while Linux keeps the size, so 101 is just
// made even.
TEST_F(UIMathOnScreen, AdjustByDpiScalesTo96AndRoundsUpToEven) {
    host::Screen::SetDpi(320);
    EXPECT_EQ(UIMath::AdjustByDPI(100), 30);
    EXPECT_EQ(UIMath::AdjustByDPI(110), 34);  // 33 made even
    host::Screen::SetDpi(0);
    host::Application::SetPlatform(host::RuntimePlatform::Android);
    EXPECT_EQ(UIMath::AdjustByDPI(100), 60);
    host::Application::SetPlatform(host::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(UIMath::AdjustByDPI(100), 60);
    host::Application::SetPlatform(host::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(UIMath::AdjustByDPI(101), 102);
}

// The screen is twice as wide as high, so orthographic size 5 shows x from -10 to 10. The point
// (5, 2.5) lies half way to the right and top edges, and at size 50 the UI camera has that same
// spot at (50, 25).
TEST_F(UIMathOnScreen, WorldPointsProjectThroughBothCameras) {
    host::Screen::SetResolution(200, 100);
    auto* world = GameObject::Create("world")->AddComponent<host::Camera>();
    world->SetOrthographicSize(5);
    auto* ui = GameObject::Create("ui")->AddComponent<host::Camera>();
    ui->SetOrthographicSize(50);
    ui->transform()->SetPosition({0, 0, -10});

    const Vector3 onUi = UIMath::WorldToLocalPoint({5, 2.5f, 0}, *world, *ui, nullptr);
    EXPECT_NEAR(onUi.x, 50, 1e-3);
    EXPECT_NEAR(onUi.y, 25, 1e-3);

    GameObject* panel = GameObject::Create("panel");
    panel->transform()->SetPosition({10, 0, 0});
    GameObject* label = GameObject::Create("label", panel->transform());
    // The label sits under a panel at x 10, so the same point is 50 - 10 = 40 in local terms.
    EXPECT_NEAR(UIMath::WorldToLocalPoint({5, 2.5f, 0}, *world, *ui, label->transform()).x, 40, 1e-3);

    // At 10 pixels per unit the corners land at 90..110 across and 40..60 up, so a mouse at x 130
    // is 20 pixels from the right edge.
    const std::array<Vector3, 4> corners{Vector3(-1, -1, 0), Vector3(-1, 1, 0), Vector3(1, 1, 0), Vector3(1, -1, 0)};
    EXPECT_FLOAT_EQ(UIMath::DistanceToRectangle(corners, {100, 50}, *world), 0);
    EXPECT_NEAR(UIMath::DistanceToRectangle(corners, {130, 50}, *world), 20, 1e-3);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "content/generator/Canvas.h"
#include "content/generator/Generator.h"
#include "content/generator/IsoProjection.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"

namespace content::generator {
namespace {

// The pixel of `image` under the iso point `p`, for a sprite whose pivot is the iso origin.
PngImage::Rgba PixelAt(const NamedSprite& sprite, const IsoPoint& p) {
    const PixelPoint offset = IsoProjection::ToPixels(p);
    const double pivotX = sprite.settings.pivot.x * sprite.image.width();
    const double pivotY = sprite.settings.pivot.y * sprite.image.height();
    const int x = int(std::floor(pivotX + offset.x));
    const int y = sprite.image.height() - 1 - int(std::floor(pivotY + offset.y));
    return sprite.image.pixel(x, y);
}

TEST(IsoProjection, OneStepAlongEachAxisMovesSixteenByEightOrSixteenUp) {
    struct Case {
        IsoPoint iso;
        double x, y;
    } cases[] = {{{1, 0, 0}, 16, 8}, {{0, 1, 0}, -16, 8}, {{0, 0, 1}, 0, 16}, {{2, 3, 0.5}, -16, 48}};
    for (const Case& c : cases) {
        const PixelPoint p = IsoProjection::ToPixels(c.iso);
        EXPECT_DOUBLE_EQ(p.x, c.x);
        EXPECT_DOUBLE_EQ(p.y, c.y);
    }
}

TEST(IsoProjection, AgreesWithTheGameWorldAtOneHundredPixelsPerUnit) {
    for (IsoPoint p : {IsoPoint{1, 0, 0}, IsoPoint{0, 1, 0}, IsoPoint{0, 0, 1}, IsoPoint{3.5, -2, 1.25}}) {
        const host::Vector2 world = velmo::IsoWorld::IsoToWorld({float(p.x), float(p.y), float(p.z)});
        const PixelPoint pixels = IsoProjection::ToPixels(p);
        EXPECT_NEAR(pixels.x, world.x * IsoProjection::kPixelsPerUnit, 1e-4);
        EXPECT_NEAR(pixels.y, world.y * IsoProjection::kPixelsPerUnit, 1e-4);
    }
}

TEST(IsoProjection, FrameOfABoxPutsThePivotAtItsFrontLeftBottomCorner) {
    const SpriteFrame frame = IsoProjection::FrameForBox({3, 2, 1}, 0);
    EXPECT_EQ(frame.left, 32);   // two tiles along y reach left
    EXPECT_EQ(frame.right, 48);  // three tiles along x reach right
    EXPECT_EQ(frame.below, 0);   // nothing lies below the nearest corner
    EXPECT_EQ(frame.above, 56);  // the far top corner: (3 + 2) x 8 + 16
    EXPECT_DOUBLE_EQ(frame.pivotX(), 0.4);
    EXPECT_DOUBLE_EQ(frame.pivotY(), 0.0);

    const SpriteFrame padded = IsoProjection::FrameForBox({3, 2, 1}, 4);
    EXPECT_EQ(padded.width(), 88);
    EXPECT_EQ(padded.height(), 64);
    EXPECT_DOUBLE_EQ(padded.pivotX(), 36.0 / 88);
    EXPECT_DOUBLE_EQ(padded.pivotY(), 4.0 / 64);
}

TEST(Silhouette, NamesFollowTheFootprintOnly) {
    EXPECT_EQ(Generator::SilhouetteName({1, 3, 2}, false), "3_1");
    EXPECT_EQ(Generator::SilhouetteName({1, 3, 2}, true), "w_3_2");
    EXPECT_EQ(Generator::SilhouetteName({2, 2, 1}, false), "2_2");
    EXPECT_EQ(Generator::SilhouetteName({1, 1.5, 0.7}, false), "1.5_1");
    EXPECT_EQ(Generator::SilhouetteName({0.2, 2, 2.5}, true), "w_2_2.5");
}

// What a silhouette shows at a point: nothing, its darker rim, or its fill (white: the game tints it).
enum class Shows { Nothing, Rim, Fill };

Shows ShownAt(const NamedSprite& sprite, const IsoPoint& p, double dx, double dy) {
    const PixelPoint offset = IsoProjection::ToPixels(p);
    const double pivotX = sprite.settings.pivot.x * sprite.image.width();
    const double pivotY = sprite.settings.pivot.y * sprite.image.height();
    const int x = int(std::floor(pivotX + offset.x + dx));
    const int y = sprite.image.height() - 1 - int(std::floor(pivotY + offset.y + dy));
    const PngImage::Rgba pixel = sprite.image.pixel(x, y);
    if (pixel[3] == 0) return Shows::Nothing;
    EXPECT_GT(pixel[3], 200) << "half-covered pixel at " << x << "," << y;
    return pixel[0] == 255 ? Shows::Fill : pixel[0] < 200 ? Shows::Rim : Shows::Nothing;
}

TEST(Silhouette, FloorSlabStandsInsideItsFootprintWithADarkerRim) {
    const NamedSprite s = Generator::Silhouette({1, 3, 2}, false);
    EXPECT_EQ(s.name, "3_1");
    // Drawn for x >= y: the footprint is 3 tiles along x and 1 along y. Measured in pixels up from its
    // nearest corner and down from its farthest, the slab starts 2 px in and its rim is 2 px wide.
    struct Case {
        IsoPoint at;
        double dy;
        Shows shows;
    } cases[] = {
        {{0, 0, 0}, 1.0, Shows::Nothing}, {{0, 0, 0}, 3.4, Shows::Rim},  {{0, 0, 0}, 8, Shows::Fill},
        {{3, 1, 0}, -1.2, Shows::Nothing}, {{3, 1, 0}, -3.6, Shows::Rim}, {{1.5, 0.5, 0}, 0, Shows::Fill},
        {{-0.3, 0.5, 0}, 0, Shows::Nothing}, {{1.5, 1.3, 0}, 0, Shows::Nothing}, {{3.3, 0.5, 0}, 0, Shows::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownAt(s, c.at, 0.5, c.dy), c.shows) << c.at.x << "," << c.at.y << " +" << c.dy;
}

TEST(Silhouette, WallSilhouetteIsAFramedPanelOnThePlaneOfTheDecorationsFront) {
    const NamedSprite s = Generator::Silhouette({0.2, 2, 3}, true);
    EXPECT_EQ(s.name, "w_2_3");
    // The panel's near edge is the vertical line through its front corner; measured leftwards from it.
    struct Case {
        double dx;
        Shows shows;
    } cases[] = {{1.5, Shows::Nothing}, {-0.6, Shows::Nothing}, {-2.6, Shows::Rim}, {-5.3, Shows::Fill},
                 {-6.5, Shows::Rim}, {-16, Shows::Fill}};
    for (const Case& c : cases) EXPECT_EQ(ShownAt(s, {0, 0, 1.5}, c.dx, 0), c.shows) << c.dx;
    EXPECT_EQ(ShownAt(s, {0, 1, 1.5}, 0, 0), Shows::Fill);
    EXPECT_EQ(ShownAt(s, {0, 1, 3.3}, 0, 0), Shows::Nothing);
    EXPECT_EQ(ShownAt(s, {0, 2.08, 1}, 0, 0), Shows::Nothing);
}

TEST(DecorationSprite, BoxSitsOnItsFootprintFromThePivot) {
    const ThemePalette theme{1, "t", Colour::Hex("D9825B"), Colour::Hex("A0704C"), Colour::Hex("8FB8C9"),
                             Colour::Hex("E9C46A"), Colour::Hex("B8B8C0"), Colour::Hex("5E9E4A"), Colour::Hex("D8B58A"),
                             Colour::Hex("C79F72"), Colour::Hex("EFD9BF"), Colour::Hex("E6CBAA"), {Colour::Hex("6F9BD1")}};
    // A wardrobe is a full box: every point of its faces is covered and nothing spills far past them.
    DecorationRow wardrobe{1041001, 1, {4, 8, 13}, false, false, {1}};
    for (bool back : {false, true}) {
        const NamedSprite s = Generator::Decoration(wardrobe, theme, back, 0);
        EXPECT_EQ(s.name, back ? "1041001_b" : "1041001");
        EXPECT_EQ(PixelAt(s, {0.1, 0.1, 1.5})[3], 255);     // just above the front-left-bottom corner
        EXPECT_EQ(PixelAt(s, {2, 4, 13})[3], 255);          // the middle of the top
        EXPECT_EQ(PixelAt(s, {0, 8.3, 4})[3], 0);           // left of the box
        EXPECT_EQ(PixelAt(s, {-0.3, -0.3, 0})[3], 0);       // in front of the corner
    }
}

TEST(DecorationSprite, BackViewOfAnAsymmetricPieceDiffersAndVariantsKeepTheShape) {
    const ThemePalette theme{1, "t", Colour::Hex("D9825B"), Colour::Hex("A0704C"), Colour::Hex("8FB8C9"),
                             Colour::Hex("E9C46A"), Colour::Hex("B8B8C0"), Colour::Hex("5E9E4A"), Colour::Hex("D8B58A"),
                             Colour::Hex("C79F72"), Colour::Hex("EFD9BF"), Colour::Hex("E6CBAA"), {Colour::Hex("6F9BD1")}};
    DecorationRow bed{1011001, 1, {11, 9, 5}, false, false, {1}};
    const NamedSprite front = Generator::Decoration(bed, theme, false, 0);
    const NamedSprite back = Generator::Decoration(bed, theme, true, 0);
    const NamedSprite blue = Generator::Decoration(bed, theme, false, 1);
    EXPECT_EQ(blue.name, "1011001_1");
    EXPECT_EQ(Generator::SpriteName(1011001, true, 2), "1011001_b_2");
    ASSERT_EQ(front.image.width(), back.image.width());
    EXPECT_NE(front.image.pixels(), back.image.pixels());
    EXPECT_NE(front.image.pixels(), blue.image.pixels());
    // Same outline: a colour variant never changes which pixels are covered.
    int differentCoverage = 0;
    for (int y = 0; y < front.image.height(); ++y)
        for (int x = 0; x < front.image.width(); ++x)
            differentCoverage += (front.image.pixel(x, y)[3] == 0) != (blue.image.pixel(x, y)[3] == 0);
    EXPECT_EQ(differentCoverage, 0);
}

TEST(Canvas, EdgesAreAntiAliasedBySupersampling) {
    Canvas canvas(4, 4, 0, 0);
    // Covers the left half of pixel column 1 exactly.
    canvas.FillPolygon({{0, 0}, {1.5, 0}, {1.5, 4}, {0, 4}}, Colour{1, 0, 0, 1});
    const PngImage image = canvas.Resolve();
    EXPECT_EQ(image.pixel(0, 0)[3], 255);
    EXPECT_EQ(image.pixel(1, 0)[3], 128);
    EXPECT_EQ(image.pixel(1, 0)[0], 255);  // straight alpha: the colour stays full red
    EXPECT_EQ(image.pixel(2, 0)[3], 0);
}

}  // namespace
}  // namespace content::generator

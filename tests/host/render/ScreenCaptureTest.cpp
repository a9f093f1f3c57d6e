/*
 * Checks what a screen capture delivers without a real screen: a blank image, an image set by the
 * test, or the answer of an installed reader. The Capture() helper turns the callback into a
 * return value. Further tests cover textures that are built from pixels or from a file name, and
 * the reported screen density.
 */
#include <gtest/gtest.h>

#include <optional>

#include "host/assets/Texture2D.h"
#include "host/render/PngCodec.h"
#include "host/render/Screen.h"
#include "host/render/ScreenCapture.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using ScreenCaptureTest = testing::EngineTest;

// The callback writes to a local variable, so this works only when the request is answered before
// Request() returns. An empty optional means that no answer came in that time.
std::optional<PixelImage> Capture(const Rect& area) {
    std::optional<PixelImage> got;
    ScreenCapture::Request(area, [&](PixelImage image) { got = std::move(image); });
    return got;
}

TEST_F(ScreenCaptureTest, HeadlessAnswersABlankImageOfTheAskedSize) {
    auto got = Capture(Rect(10, 20, 30, 12));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->width, 30);
    EXPECT_EQ(got->height, 12);
    EXPECT_EQ(got->channels, 3);
    // The last pixel of the 30 x 12 image. It has three channels, so the alpha of 255 is filled in
    // on reading.
    EXPECT_EQ(got->PixelRGBA(29, 11), 0x000000FFu);
}

TEST_F(ScreenCaptureTest, AnEmptyAreaGivesAnEmptyImage) {
    auto got = Capture(Rect(0, 0, 0, 5));
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->empty());
}

TEST_F(ScreenCaptureTest, ATestImageAndABackendReaderTakeOver) {
    PixelImage set{2, 1, 3, {1, 2, 3, 4, 5, 6}};
    ScreenCapture::SetHeadlessImage(set);
    // The set image is returned in its own 2 x 1 size, whatever area was asked for.
    EXPECT_EQ(Capture(Rect(0, 0, 100, 100))->pixels, set.pixels);

    Rect asked;
    ScreenCapture::SetReader([&](const Rect& area, ScreenCapture::Done done) {
        asked = area;
        done(PixelImage{});
    });
    EXPECT_TRUE(Capture(Rect(1, 2, 3, 4))->empty());
    EXPECT_EQ(asked.width, 3);
    // An empty function removes the reader, which refers to a local of this test. The image set
    // earlier is still there and answers again.
    ScreenCapture::SetReader({});
    EXPECT_EQ(Capture(Rect(0, 0, 100, 100))->pixels, set.pixels);
}

TEST(Texture2DInMemory, KeepsItsPixelsAndEncodesThemAsPng) {
    PixelImage image{2, 2, 4, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 128}};
    Texture2D texture("shot", image);
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.height(), 2);
    ASSERT_NE(texture.pixels(), nullptr);
    auto decoded = PngCodec::Decode(texture.EncodeToPNG());
    ASSERT_TRUE(decoded);
    // The packed value holds red in the highest byte and alpha in the lowest: 9, 9, 9, 128 becomes
    // 0x09090980.
    EXPECT_EQ(decoded->PixelRGBA(1, 1), 0x09090980u);
    EXPECT_EQ(decoded->PixelRGBA(0, 0), 0xFF0000FFu);
}

TEST(Texture2DInMemory, AFileTextureHasNoPixelsToEncode) {
    Texture2D texture("sheet", "sheet.png", 4, 4);
    EXPECT_EQ(texture.pixels(), nullptr);
    EXPECT_TRUE(texture.EncodeToPNG().empty());
}

// reportedDpi() passes on the raw value, zero included, while dpi() puts the fallback in its
// place.
TEST_F(ScreenCaptureTest, ReportedDpiIsZeroWhenTheDeviceGaveNone) {
    Screen::SetDpi(0);
    EXPECT_EQ(Screen::reportedDpi(), 0.0f);
    EXPECT_EQ(Screen::dpi(), Screen::kFallbackDpi);
    Screen::SetDpi(320);
    EXPECT_EQ(Screen::reportedDpi(), 320.0f);
}

}  // namespace
}  // namespace host

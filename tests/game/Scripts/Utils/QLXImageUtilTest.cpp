/*
 * Checks that a rectangle cut from a texture holds the right pixels and that an impossible
 * rectangle gives an error and no texture. The test picture encodes each pixel's position in its
 * red channel, so a value read from the crop tells where it came from.
 */
#include "game/Scripts/Utils/QLXImageUtil.h"

#include <gtest/gtest.h>

#include <climits>

#include "host/core/Debug.h"

namespace velmo {
namespace {

// A 4x3 RGB picture whose red channel is 10 * x + y counted from the bottom-left corner.
host::Texture2D Picture() {
    host::PixelImage image;
    image.width = 4;
    image.height = 3;
    for (int row = 0; row < 3; ++row)
        for (int x = 0; x < 4; ++x) {
            // Pixel rows are stored from the top, while y counts from the bottom: row 0 is y 2.
            const int y = 2 - row;
            image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(10 * x + y), 0, 0});
        }
    return host::Texture2D("picture", std::move(image));
}

TEST(QLXImageUtil, CropKeepsTheRectangleCountedFromTheBottomLeft) {
    const host::Texture2D picture = Picture();
    const auto crop = QLXImageUtil::CropTexture(picture, 1, 1, 2, 2);
    ASSERT_TRUE(crop);
    ASSERT_TRUE(crop->pixels());
    EXPECT_EQ(crop->width(), 2);
    EXPECT_EQ(crop->height(), 2);
    // Top-left of the crop is (1, 2) from the bottom; bottom-right is (2, 1).
    EXPECT_EQ(crop->pixels()->PixelRGBA(0, 0) >> 24, 12u);
    EXPECT_EQ(crop->pixels()->PixelRGBA(1, 1) >> 24, 21u);
    EXPECT_FALSE(crop->EncodeToPNG().empty());
}

TEST(QLXImageUtil, ARectangleOutsideThePictureLogsAndGivesNone) {
    host::ScopedLogCapture log;
    const host::Texture2D picture = Picture();
    // The first two stick out, as 3 + 2 > 4 and 2 + 2 > 3. In the last, 1 + INT_MAX does not fit
    // an int, so the bounds must hold without that sum wrapping.
    const struct {
        int x, y, w, h;
    } cases[] = {{3, 0, 2, 1}, {0, 2, 1, 2}, {-1, 0, 1, 1}, {0, 0, 0, 1}, {1, 1, INT_MAX, 1}};
    for (const auto& c : cases) EXPECT_FALSE(QLXImageUtil::CropTexture(picture, c.x, c.y, c.w, c.h));
    EXPECT_FALSE(QLXImageUtil::CropTexture(host::Texture2D("file", "a.png", 4, 4), 0, 0, 1, 1));
    // Five rectangles and the texture made from a file path log one error each.
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 6u);
}

}  // namespace
}  // namespace velmo

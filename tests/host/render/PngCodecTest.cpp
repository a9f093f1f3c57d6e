/*
 * Encodes small generated images as PNG and decodes them again, expecting the same pixels back.
 * Cut or altered bytes must decode to no image at all, and an image whose pixel buffer is too
 * short must encode to no bytes.
 */
#include "host/render/PngCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace host {
namespace {

// The factor 37 is odd, so bytes repeat only after 256 steps. The largest image here has 5 * 3 * 4
// = 60 samples, all different, so swapped channels or rows cannot go unnoticed.
PixelImage Checker(int channels) {
    PixelImage image;
    image.width = 5;
    image.height = 3;
    image.channels = channels;
    for (int i = 0; i < image.width * image.height * channels; ++i)
        image.pixels.push_back(static_cast<std::uint8_t>(i * 37));
    return image;
}

TEST(PngCodec, RgbAndRgbaImagesRoundTrip) {
    for (int channels : {3, 4}) {
        const PixelImage image = Checker(channels);
        const std::optional<PixelImage> back = PngCodec::Decode(PngCodec::Encode(image));
        ASSERT_TRUE(back) << channels;
        EXPECT_EQ(back->channels, channels);
        EXPECT_EQ(back->width, 5);
        EXPECT_EQ(back->pixels, image.pixels);
    }
}

// Under the sanitizers, a decode that fails part way must leave nothing behind.
TEST(PngCodec, BytesCutBeforeTheEndOfTheImageDataDecodeToNone) {
    const std::vector<std::uint8_t> whole = PngCodec::Encode(Checker(4));
    // The closing PNG chunk has no data: 4 bytes of length, 4 of type and 4 of checksum.
    const std::size_t endChunk = 12;  // a cut closing marker loses no pixel
    for (std::size_t length = 0; length < whole.size() - endChunk; ++length) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(PngCodec::Decode(cut)) << length;
    }
    // The length stays right and one byte has all its bits inverted, so the decoder has to detect
    // the damage from the content.
    std::vector<std::uint8_t> flipped = whole;
    flipped[flipped.size() / 2] ^= 0xFF;
    EXPECT_FALSE(PngCodec::Decode(flipped));
}

TEST(PngCodec, AnImageShorterThanItsSizeIsNotEncoded) {
    PixelImage image = Checker(3);
    image.pixels.pop_back();
    EXPECT_TRUE(PngCodec::Encode(image).empty());
}

}  // namespace
}  // namespace host

/*
 * Packs one pixel into a 32-bit number, red in the top byte, and answers 0 outside the image.
 */
#include "host/render/PixelImage.h"

namespace host {

std::uint32_t PixelImage::PixelRGBA(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    // At width 10 with 3 channels, pixel (2, 1) starts at byte (1 * 10 + 2) * 3 = 36.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                           static_cast<std::size_t>(channels);
    const std::uint32_t a = channels == 4 ? pixels[at + 3] : 255u;
    return (std::uint32_t(pixels[at]) << 24) | (std::uint32_t(pixels[at + 1]) << 16) | (std::uint32_t(pixels[at + 2]) << 8) | a;
}

}  // namespace host

#pragma once
// PixelImage: pixels in memory, rows top to bottom, 3 (RGB24) or 4 (RGBA32) bytes a pixel.

#include <cstdint>
#include <vector>

namespace host {

struct PixelImage {
    int width = 0;
    int height = 0;
    int channels = 3;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at x, y counted from the top-left corner: {r, g, b, a} (a 255 for RGB24).
    std::uint32_t PixelRGBA(int x, int y) const;
};

}  // namespace host

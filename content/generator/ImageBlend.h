#pragma once

#include "content/tool/PngImage.h"

namespace content::generator {

// Lays finished 8-bit pictures over each other (straight alpha, "over").
class ImageBlend {
public:
    // Puts `colour` over the pixel at (x, y) of `target`, its alpha scaled by `opacity`; points outside
    // the target are ignored.
    static void Over(PngImage& target, int x, int y, const PngImage::Rgba& colour, double opacity = 1.0);
};

}  // namespace content::generator

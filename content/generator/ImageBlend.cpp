#include "content/generator/ImageBlend.h"

#include <cmath>

namespace content::generator {

void ImageBlend::Over(PngImage& target, int x, int y, const PngImage::Rgba& colour, double opacity) {
    if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) return;
    const double a = colour[3] / 255.0 * opacity;
    if (a <= 0) return;
    const PngImage::Rgba under = target.pixel(x, y);
    const double ua = under[3] / 255.0, outA = a + ua * (1 - a);
    PngImage::Rgba mixed{0, 0, 0, 0};
    for (int c = 0; c < 3; ++c) mixed[c] = std::uint8_t(std::lround((colour[c] * a + under[c] * ua * (1 - a)) / outA));
    mixed[3] = std::uint8_t(std::lround(outA * 255));
    target.SetPixel(x, y, mixed);
}

}  // namespace content::generator

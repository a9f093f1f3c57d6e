/*
 * Lays one straight-alpha pixel over another in place, leaving early for points outside, clear
 * paint and cases that need no mixing.
 */
#include "content/generator/ImageBlend.h"

#include <cmath>

namespace content::generator {

void ImageBlend::Over(PngImage& target, int x, int y, const PngImage::Rgba& colour, double opacity) {
    if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) return;
    const double a = colour[3] / 255.0 * opacity;
    if (a <= 0) return;
    const PngImage::Rgba under = target.pixel(x, y);
    // Most pixels of a room are opaque paint or paint over nothing: no mixing needed.
    if (a >= 1.0 || under[3] == 0) {
        target.SetPixel(x, y, {colour[0], colour[1], colour[2], std::uint8_t(a * 255 + 0.5)});
        return;
    }
    // Dividing by outA turns the weighted sum back into straight alpha. White at alpha 128 over
    // opaque black gives grey 128 at alpha 255.
    const double ua = under[3] / 255.0, outA = a + ua * (1 - a);
    PngImage::Rgba mixed{0, 0, 0, 0};
    for (int c = 0; c < 3; ++c) mixed[c] = std::uint8_t((colour[c] * a + under[c] * ua * (1 - a)) / outA + 0.5);
    mixed[3] = std::uint8_t(outA * 255 + 0.5);
    target.SetPixel(x, y, mixed);
}

}  // namespace content::generator

/*
 * Projects iso points to sprite pixels, and sizes a sprite's frame by projecting the eight corners
 * of its box.
 */
#include "content/generator/IsoProjection.h"

#include <algorithm>
#include <cmath>

namespace content::generator {

PixelPoint IsoProjection::ToPixels(const IsoPoint& point) {
    const double unit = kTileSize * kPixelsPerUnit;
    return {(point.x - point.y) * unit, ((point.x + point.y) * 0.5 + point.z * kTileHeight) * unit};
}

SpriteFrame IsoProjection::FrameForBox(const IsoPoint& size, int margin) {
    // Starting from 0 keeps the pivot inside the frame, so no side comes out negative.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const IsoPoint p{corner & 1 ? size.x : 0, corner & 2 ? size.y : 0, corner & 4 ? size.z : 0};
        const PixelPoint pixel = ToPixels(p);
        minX = std::min(minX, pixel.x);
        maxX = std::max(maxX, pixel.x);
        minY = std::min(minY, pixel.y);
        maxY = std::max(maxY, pixel.y);
    }
    // Round outwards with a small tolerance so exact edges do not gain a pixel from float noise.
    auto up = [](double v) { return int(std::ceil(v - 1e-9)); };
    // A box of 1 x 2 x 1 tiles with margin 2 gives left 34, right 18, below 2 and above 42.
    return {up(-minX) + margin, up(maxX) + margin, up(-minY) + margin, up(maxY) + margin};
}

}  // namespace content::generator

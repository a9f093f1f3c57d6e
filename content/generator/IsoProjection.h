#pragma once

namespace content::generator {

// A point of the isometric space in tiles: x and y along the floor (larger is further away), z up.
struct IsoPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

// A point of a sprite in pixels, measured from the sprite's pivot, x to the right and y up.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

// The pixel box a sprite needs around its pivot: `left` pixels left of it, `right` to the right, `below`
// under it and `above` over it (all whole and at least 0).
struct SpriteFrame {
    int left = 0;
    int right = 0;
    int below = 0;
    int above = 0;

    int width() const { return left + right; }
    int height() const { return below + above; }
    // The pivot as a fraction of the sprite's size from its bottom-left corner, as bundles store it.
    double pivotX() const { return width() > 0 ? double(left) / width() : 0.5; }
    double pivotY() const { return height() > 0 ? double(below) / height() : 0.5; }
};

// How every generated sprite maps iso space to pixels: the game's isometric projection (0.16 world
// units per tile, one tile of height per z step) at 100 pixels per world unit, so one step along x is
// 16 px right and 8 px up. The pivot of a decoration's sprite is the screen point of its position, the
// front-left-bottom corner of its box, so a sprite placed at its object's origin covers the footprint.
class IsoProjection {
public:
    static constexpr double kTileSize = 0.16;
    static constexpr double kTileHeight = 1.0;
    static constexpr double kPixelsPerUnit = 100.0;

    // The pixel offset of `point` from the screen point of the iso origin.
    static PixelPoint ToPixels(const IsoPoint& point);

    // The smallest frame that holds the box from the origin to `size`, with `margin` spare pixels on
    // every side for the outline and the anti-aliasing.
    static SpriteFrame FrameForBox(const IsoPoint& size, int margin);
};

}  // namespace content::generator

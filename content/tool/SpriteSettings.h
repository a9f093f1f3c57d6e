#pragma once

namespace content {

// How a sprite sits in the world, as a bundle's description sets it: the pivot in fractions of the
// sprite's size from its bottom-left corner, how many pixels make one world unit, and the 9-slice
// border inset from each edge in pixels (all zero for a sprite that does not slice).
struct SpriteSettings {
    struct Pivot {
        double x = 0.5;
        double y = 0.5;
    };
    struct Border {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;
    };

    Pivot pivot;
    double pixelsPerUnit = 100.0;
    Border border;
};

}  // namespace content

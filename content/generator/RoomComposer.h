#pragma once

#include <functional>
#include <vector>

#include "content/generator/Catalogue.h"
#include "content/generator/UiArt.h"
#include "content/tool/PngImage.h"

namespace content::generator {

// One decoration put into a room: the catalogue row, its colour, its iso position (the front-left-bottom
// corner of its footprint in the room), its direction (0 front-left, 1 front-right, 2 back-right,
// 3 back-left) and whether it is shown as its silhouette, still to be placed.
struct Placement {
    const DecorationRow* row = nullptr;
    int colour = 0;
    IsoPoint position;
    int direction = 0;
    bool silhouette = false;
};

// Composes a room picture from placed decorations the way the game lays them out: each sprite's pivot at
// the screen point of its position, odd directions mirrored (their footprint swaps x and y), directions 2
// and 3 showing the back, and everything drawn back to front.
class RoomComposer {
public:
    // A decoration's sprite: front or back, in a colour. The generator hands its drawn atlas sprites in,
    // so a room costs no drawing of its own.
    using Sprites = std::function<NamedSprite(const DecorationRow& row, bool back, int colour)>;

    struct Picture {
        PngImage image;
        // The screen point of the iso origin, as a fraction of the picture from its bottom-left corner.
        double pivotX = 0;
        double pivotY = 0;
    };

    // Frames the picture around `placements`, or around `frame` when given (pictures that are to lie on
    // each other share one frame and pivot).
    static Picture Compose(const std::vector<Placement>& placements, const Sprites& sprites,
                           const std::vector<Placement>* frame = nullptr);
};

}  // namespace content::generator

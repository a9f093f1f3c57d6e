#pragma once

#include <filesystem>
#include <vector>

#include "content/generator/Catalogue.h"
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
    static PngImage Compose(const Catalogue& catalogue, const std::vector<Placement>& placements);

    // Reads a sample layout: tab-separated id, colour, x, y, z, direction and silhouette (0 or 1), one
    // header line. Throws ContentError for a row naming no decoration of the catalogue.
    static std::vector<Placement> LoadLayout(const Catalogue& catalogue, const std::filesystem::path& file);
};

}  // namespace content::generator

#pragma once

#include <string>
#include <vector>

namespace content {

// Places sprite rectangles on as few sheets as it can, none larger than a square of `maxSheetSize`
// pixels, with `padding` transparent pixels between neighbours. A shelf packer: items go tallest first
// onto rows ("shelves") that fill left to right, top to bottom, and onto the first sheet with room.
// The result depends only on the input, so the same sprites always land in the same places.
class SheetPacker {
public:
    struct Item {
        std::string name;  // names the item in errors and breaks ties in the packing order
        int width = 0;
        int height = 0;
    };
    // Where an item went: its sheet and its top-left corner, with y counted down from the sheet's top row.
    struct Placement {
        int sheet = 0;
        int x = 0;
        int y = 0;
    };
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Result {
        std::vector<Placement> placements;  // one per item, in the order of the items given
        std::vector<Size> sheets;           // each sheet trimmed to the rectangles it holds
    };

    SheetPacker(int maxSheetSize, int padding);

    // Throws ContentError when an item is larger than a sheet.
    Result Pack(const std::vector<Item>& items) const;

private:
    int maxSheetSize_;
    int padding_;
};

}  // namespace content

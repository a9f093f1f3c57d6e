/*
 * Packs rectangles first-fit: Pack sorts the item indices, offers each item to the open sheets in
 * turn and starts a new sheet when none has room. Each placement is written back under the item's
 * original index, and the reported size of its sheet grows to cover it.
 */
#include "content/tool/SheetPacker.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>

#include "content/tool/ContentError.h"

namespace content {

namespace {

struct Shelf {
    int y = 0;
    int height = 0;
    int nextX = 0;
};

// One sheet being filled. Earlier shelves stay open, so a later, lower item can still use the
// space left at the end of a row above.
class Sheet {
public:
    Sheet(int maxSize, int padding) : maxSize_(maxSize), padding_(padding) {}

    // The top-left corner for a width x height rectangle, or none when the sheet is full.
    std::optional<std::pair<int, int>> Place(int width, int height) {
        for (Shelf& shelf : shelves_) {
            // The right edge is tested without padding, so an item may end flush with the sheet.
            // With maxSize 64 and padding 2, a 30 wide item moves nextX to 32, and a 32 wide one
            // still fits.
            if (height <= shelf.height && shelf.nextX + width <= maxSize_) return PutOn(shelf, width);
        }
        if (nextShelfY_ + height > maxSize_) return std::nullopt;
        // The first item fixes the shelf's height for good, since the next shelf starts right
        // below it plus the padding.
        shelves_.push_back({nextShelfY_, height, 0});
        nextShelfY_ += height + padding_;
        return PutOn(shelves_.back(), width);
    }

private:
    std::pair<int, int> PutOn(Shelf& shelf, int width) {
        const std::pair<int, int> corner{shelf.nextX, shelf.y};
        shelf.nextX += width + padding_;
        return corner;
    }

    int maxSize_;
    int padding_;
    int nextShelfY_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace

SheetPacker::SheetPacker(int maxSheetSize, int padding) : maxSheetSize_(maxSheetSize), padding_(padding) {}

SheetPacker::Result SheetPacker::Pack(const std::vector<Item>& items) const {
    for (const Item& item : items) {
        // Place does not test the width when it opens a shelf, so this check is what keeps wide
        // items inside the sheet. It also ensures that a new sheet accepts the item, which the use
        // of corner below relies on.
        if (item.width > maxSheetSize_ || item.height > maxSheetSize_) {
            const std::string sheet = std::to_string(maxSheetSize_);
            throw ContentError("sprite \"" + item.name + "\" is " + std::to_string(item.width) + "x" +
                               std::to_string(item.height) + " pixels, larger than the " + sheet + "x" +
                               sheet + " sheet");
        }
    }

    // Tallest first keeps shelves full; the name settles equal sizes so the order never depends on input
    // order.
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Height and width compare b with a and so sort descending, while the name compares a with
        // b and sorts ascending.
        return std::tie(items[b].height, items[b].width, items[a].name) <
               std::tie(items[a].height, items[a].width, items[b].name);
    });

    Result result;
    result.placements.resize(items.size());
    std::vector<Sheet> sheets;
    for (std::size_t index : order) {
        const Item& item = items[index];
        Placement& placement = result.placements[index];
        std::optional<std::pair<int, int>> corner;
        for (std::size_t s = 0; s < sheets.size() && !corner; ++s) {
            corner = sheets[s].Place(item.width, item.height);
            // Overwritten on each try, so it ends as the sheet that took the item.
            placement.sheet = static_cast<int>(s);
        }
        if (!corner) {
            sheets.emplace_back(maxSheetSize_, padding_);
            result.sheets.push_back({});
            corner = sheets.back().Place(item.width, item.height);
            placement.sheet = static_cast<int>(sheets.size() - 1);
        }
        placement.x = corner->first;
        placement.y = corner->second;
        Size& size = result.sheets[placement.sheet];
        size.width = std::max(size.width, placement.x + item.width);
        size.height = std::max(size.height, placement.y + item.height);
    }
    return result;
}

}  // namespace content

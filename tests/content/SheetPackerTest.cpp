/*
 * Checks how sprites are laid out on sheets: separation, sheet count, trimming, independence from
 * input order and refusal of oversized items. The mixed cases are judged by rules rather than
 * fixed coordinates, with ExpectSoundLayout holding each placement against its item and its sheet.
 */
#include "content/tool/SheetPacker.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "content/tool/ContentError.h"

namespace content {
namespace {

using Items = std::vector<SheetPacker::Item>;

Items Squares(int count, int side) {
    Items items;
    for (int i = 0; i < count; ++i) items.push_back({std::string("s").append(std::to_string(i)), side, side});
    return items;
}

// Every rectangle inside its sheet and the sheet inside the limit; rectangles on one sheet at least
// `padding` apart.
void ExpectSoundLayout(const Items& items, const SheetPacker::Result& result, int maxSize, int padding) {
    // Placement i belongs to item i, so unequal counts would make the indexing below run out of
    // range.
    ASSERT_EQ(result.placements.size(), items.size());
    for (const SheetPacker::Size& sheet : result.sheets) {
        EXPECT_LE(sheet.width, maxSize);
        EXPECT_LE(sheet.height, maxSize);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SheetPacker::Placement& a = result.placements[i];
        // Asserted rather than expected, because a.sheet indexes result.sheets just below.
        ASSERT_LT(a.sheet, static_cast<int>(result.sheets.size()));
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + items[i].width, result.sheets[a.sheet].width) << items[i].name;
        EXPECT_LE(a.y + items[i].height, result.sheets[a.sheet].height) << items[i].name;
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const SheetPacker::Placement& b = result.placements[j];
            // Rectangles on different sheets may share coordinates. On one sheet a gap of
            // `padding` along either axis is enough.
            if (a.sheet != b.sheet) continue;
            const bool apart =
                a.x + items[i].width + padding <= b.x || b.x + items[j].width + padding <= a.x ||
                a.y + items[i].height + padding <= b.y || b.y + items[j].height + padding <= a.y;
            EXPECT_TRUE(apart) << items[i].name << " and " << items[j].name << " overlap";
        }
    }
}

struct LayoutCase {
    const char* label;
    Items items;
    int maxSize;
    int padding;
    // The exact number expected, so needless extra sheets fail as well.
    std::size_t sheets;
};

TEST(SheetPacker, PlacesMixedSizesApartInsideTheirSheets) {
    // In a 64 sheet, two 30 squares take 30 + 2 + 30 = 62, so four fit and a fifth needs a new
    // sheet. Five 10 squares take 58 and a sixth would need 70, so 25 fit and 40 need two. The
    // full-size sprite shows that padding applies between rectangles, not at the edges.
    const std::vector<LayoutCase> cases = {
        {"one sprite", {{"a", 32, 32}}, 2048, 2, 1},
        {"a sprite exactly the sheet's size", {{"full", 64, 64}}, 64, 2, 1},
        {"mixed shapes on one sheet",
         {{"wide", 60, 8}, {"tall", 10, 50}, {"a", 16, 16}, {"b", 16, 16}, {"c", 5, 30}, {"d", 33, 7}},
         128,
         2,
         1},
        {"no padding", Squares(16, 8), 32, 0, 1},
        {"overflow opens a second sheet", Squares(5, 30), 64, 2, 2},
        {"many small sprites", Squares(40, 10), 64, 2, 2},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.label);
        const SheetPacker::Result result = SheetPacker(c.maxSize, c.padding).Pack(c.items);
        ExpectSoundLayout(c.items, result, c.maxSize, c.padding);
        EXPECT_EQ(result.sheets.size(), c.sheets);
    }
}

TEST(SheetPacker, TrimsEachSheetToTheRectanglesItHolds) {
    const SheetPacker::Result result = SheetPacker(2048, 2).Pack({{"a", 20, 10}, {"b", 12, 6}});
    ASSERT_EQ(result.sheets.size(), 1u);
    // Both lie side by side with one gap, 34 wide, and the height is that of the taller.
    EXPECT_EQ(result.sheets[0].width, 20 + 2 + 12);
    EXPECT_EQ(result.sheets[0].height, 10);
}

TEST(SheetPacker, LayoutDoesNotDependOnTheOrderOfTheItems) {
    // Items a and b have the same size, so neither size alone nor input position can settle which
    // goes first.
    const Items forward = {{"a", 20, 10}, {"b", 20, 10}, {"c", 7, 31}, {"d", 13, 2}};
    const Items backward(forward.rbegin(), forward.rend());
    const SheetPacker packer(32, 2);
    const SheetPacker::Result first = packer.Pack(forward);
    const SheetPacker::Result second = packer.Pack(backward);
    for (std::size_t i = 0; i < forward.size(); ++i) {
        const SheetPacker::Placement& a = first.placements[i];
        // The lists mirror each other: item 0 of forward is item 3 of backward.
        const SheetPacker::Placement& b = second.placements[forward.size() - 1 - i];
        EXPECT_EQ(std::tie(a.sheet, a.x, a.y), std::tie(b.sheet, b.x, b.y)) << forward[i].name;
    }
}

TEST(SheetPacker, RejectsASpriteLargerThanTheSheetByName) {
    const SheetPacker packer(64, 2);
    for (const SheetPacker::Item& item : Items{{"toowide", 65, 10}, {"tootall", 10, 65}}) {
        try {
            // The small valid item comes first, so the message has to pick out the one at fault.
            packer.Pack({{"fine", 8, 8}, item});
            ADD_FAILURE() << item.name << " was packed";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("\"" + item.name + "\""), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find("larger than the 64x64 sheet"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace content

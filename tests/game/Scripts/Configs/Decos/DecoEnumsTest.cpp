/*
 * Checks which number each deco enum gets when a cell holds a member's name, and that the sorting
 * layer names agree with the host's own layer table. The first test reads cells through
 * CellConverter, and the second walks the enum's name list, so it also covers members added later.
 */
#include <gtest/gtest.h>

#include "game/Scripts/Configs/Decos/DemoAreaFace.h"
#include "game/Scripts/Configs/Decos/DemoColliderLayer.h"
#include "game/Scripts/Configs/Decos/DemoSortingLayerName.h"
#include "host/render/SortingLayer.h"
#include "kit/ConfigSystem/CellConverter.h"

namespace velmo {
namespace {

template <class E>
void ExpectCellsRead(std::initializer_list<std::pair<const char*, int>> cases) {
    for (const auto& [cell, value] : cases) {
        // Starts at 0, so a "None" case proves only that the name is accepted.
        E e{};
        EXPECT_TRUE(CellConverter::Convert(cell, e)) << cell;
        EXPECT_EQ(static_cast<int>(e), value) << cell;
    }
}

TEST(DecoEnums, CellsReadTheValuesByName) {
    ExpectCellsRead<DemoAreaFace>({{"None", 0},
                                   {"Tile", 1},
                                   {"Carpet", 2},
                                   {"Indoor", 3},
                                   {"AboveIndoor", 4},
                                   {"WallHang", 5},
                                   {"Floor", 6},
                                   {"Wallpaper", 7},
                                   {"ShortWallpaper", 8},
                                   {"CrossTile", 9}});
    // These values have gaps and differ from the other enums: Tile is 9 here but 1 in DemoAreaFace
    // and DemoSortingLayerName.
    ExpectCellsRead<DemoColliderLayer>(
        {{"None", 0}, {"Tile", 9}, {"Carpet", 10}, {"Wallpaper", 12}, {"Indoor", 13}});
    ExpectCellsRead<DemoSortingLayerName>({{"None", 0}, {"Tile", 1}, {"Carpet", 2}, {"Indoor", 3}});
}

TEST(DecoEnums, SortingLayerNamesMatchTheHostTableExceptNone) {
    for (const auto& entry : ConfigEnumNames(DemoSortingLayerName{})) {
        if (entry.value == DemoSortingLayerName::None) {
            // Not a layer: a sprite named on it draws where "Default" draws.
            EXPECT_FALSE(host::SortingLayer::Exists(entry.name));
            // The host answers 0 for a name it does not know.
            EXPECT_EQ(host::SortingLayer::GetLayerValueFromName(entry.name), 0);
        } else {
            EXPECT_TRUE(host::SortingLayer::Exists(entry.name)) << entry.name;
        }
    }
}

}  // namespace
}  // namespace velmo

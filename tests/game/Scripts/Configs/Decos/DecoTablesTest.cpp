/*
 * Loads the decoration tables from tab-separated text, either built row by row here or taken from
 * the shared fixtures, and then queries them by key. The lookups hand back pointers into the
 * loaded table, and a missing key gives null, for single records and for grouped lists alike.
 * Several tests hold a log capture around the load, because a silent load is part of what they
 * check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Configs/Decos/ConfigDeco.h"
#include "game/Scripts/Configs/Decos/ConfigDecoArea.h"
#include "game/Scripts/Configs/Decos/ConfigDecoColor.h"
#include "game/Scripts/Configs/Decos/ConfigDecoTheme.h"
#include "host/core/Debug.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"

namespace velmo {
namespace {

using testing::FixtureTables;
using testing::TableText;

// Thirteen columns. DecoRow must supply its cells in exactly this order, so a column added here
// needs a cell there.
const std::string kDecoHeader =
    "Id\tName\tThemeId\tIsWallHang\tSortingLayerName\tSizeX\tSizeY\tSizeZ\tSymmetric\tBackLikeFront\t"
    "CanInAreaFaces\tColliderLayer\tFLColliderRects";

// Only the cells under test vary; the rest are fixed valid values, so a failing load points at the
// varied cell.
std::string DecoRow(int id, const std::string& layer, const std::string& collider, const std::string& rects) {
    return std::to_string(id) + "\tItem\t200010\tfalse\t" + layer + "\t1\t1\t1\tfalse\tfalse\t8\t" +
           collider + "\t" + rects;
}

TEST(ConfigDeco, ColliderRectanglesAreThePartsOfExactlyFourIntegers) {
    struct Case {
        const char* cell;
        std::vector<IsoRect> rects;
    };
    // Parts are split at semicolons and numbers at underscores. A part counts only with four
    // integers: "0_0_2_1;1_1" keeps the first part and drops the second without losing the row.
    const Case cases[] = {
        {"0_0_2_1;1_2_3_4", {{0, 0, 2, 1}, {1, 2, 3, 4}}},
        {"0_0_2", {}},
        {"0_0_2_1_5", {}},
        {"", {}},
        {";;-1_0_1_1;", {{-1, 0, 1, 1}}},
        {"0_0_2_1;1_1", {{0, 0, 2, 1}}},
    };
    for (const Case& c : cases) {
        host::ScopedLogCapture log;
        ConfigDeco decos;
        decos.LoadFromString(TableText(kDecoHeader, {DecoRow(1000000, "Indoor", "Indoor", c.cell)}));
        const ConfigDecoRecord* deco = decos.GetDecoById(1000000);
        ASSERT_NE(deco, nullptr);
        EXPECT_EQ(deco->GetListFLLocalColliderRect(), c.rects) << c.cell;
        // Equal addresses show that both calls return one list kept by the record, not a fresh
        // parse.
        EXPECT_EQ(&deco->GetListFLLocalColliderRect(), &deco->GetListFLLocalColliderRect());
        // Malformed parts are dropped silently, both during the load and when the list is read.
        EXPECT_TRUE(log->lines().empty()) << c.cell;
    }
}

TEST(ConfigDeco, ARecordMadeInCodeIsIndoorWhileAnEmptyCellReadsNone) {
    // Field defaults apply only to a record built in code. Loading an empty cell overwrites them
    // with None, so the two results differ.
    const ConfigDecoRecord made;
    EXPECT_EQ(made.SortingLayerName, DemoSortingLayerName::Indoor);
    EXPECT_EQ(made.ColliderLayer, DemoColliderLayer::Indoor);

    ConfigDeco decos;
    decos.LoadFromString(
        TableText(kDecoHeader, {DecoRow(1000000, "", "", ""), DecoRow(1000001, "tile", "Carpet", "")}));
    EXPECT_EQ(decos.GetDecoById(1000000)->SortingLayerName, DemoSortingLayerName::None);
    EXPECT_EQ(decos.GetDecoById(1000000)->ColliderLayer, DemoColliderLayer::None);
    // The cell says "tile" in lower case, so layer names match regardless of case.
    EXPECT_EQ(decos.GetDecoById(1000001)->SortingLayerName, DemoSortingLayerName::Tile);
    EXPECT_EQ(decos.GetDecoById(1000001)->ColliderLayer, DemoColliderLayer::Carpet);
}

TEST(ConfigDeco, ThemesGroupTheFixtureDecorations) {
    ConfigDeco decos;
    decos.LoadFromString(FixtureTables().at("ConfigDeco"));
    const auto* living = decos.GetListDecoByThemeId(200010);
    ASSERT_NE(living, nullptr);
    ASSERT_EQ(living->size(), 2u);
    EXPECT_EQ((*living)[1]->Id, 1000001);
    EXPECT_TRUE((*living)[1]->IsWallHang);
    // A theme without decorations gives null rather than an empty list, so callers must test the
    // pointer before using it.
    EXPECT_EQ(decos.GetListDecoByThemeId(200012), nullptr);
    EXPECT_EQ(decos.GetDecoById(1000002)->GetListFLLocalColliderRect().size(), 2u);
    EXPECT_EQ(decos.GetDecoById(1), nullptr);
}

TEST(ConfigDecoArea, AreasAreFoundOnlyByTheirDecoration) {
    ConfigDecoArea areas;
    areas.LoadFromString(FixtureTables().at("ConfigDecoArea"));
    const auto* shelf = areas.GetListDecoAreaByDecoId(1000000);
    ASSERT_NE(shelf, nullptr);
    ASSERT_EQ(shelf->size(), 2u);
    EXPECT_EQ((*shelf)[0]->Face, DemoAreaFace::AboveIndoor);
    EXPECT_TRUE((*shelf)[1]->IsWall);
    EXPECT_TRUE((*shelf)[1]->Alone);
    EXPECT_EQ(areas.GetListDecoAreaByDecoId(1000001), nullptr);
    // Two areas of one decoration are no repeat: the index groups them.
    host::ScopedLogCapture log;
    areas.LoadFromString(FixtureTables().at("ConfigDecoArea"));
    EXPECT_TRUE(log->lines().empty());
}

TEST(ConfigDecoColor, ColouredIdsAreTextKeys) {
    ConfigDecoColor colors;
    // The key "01_2" keeps its leading zero, so "1_2" finds nothing, while the DecoId and ColorId
    // cells of the same row are read as integers.
    colors.LoadFromString(TableText("Id\tDecoId\tColorId", {"01_2\t1\t2", "1000000_1\t1000000\t1"}));
    EXPECT_EQ(colors.GetDecoColorById("1_2"), nullptr);
    EXPECT_EQ(colors.GetDecoColorById("01_2")->DecoId, 1);
    EXPECT_EQ(colors.GetDecoColorById("1000000_1")->ColorId, 1);
    EXPECT_EQ(colors.GetListDecoColorsByDecoId(1000000)->size(), 1u);
    EXPECT_EQ(colors.GetListDecoColorsByDecoId(5), nullptr);

    ConfigDecoTheme themes;
    themes.LoadFromString(FixtureTables().at("ConfigDecoTheme"));
    EXPECT_EQ(themes.GetDecoThemeById(200011)->Name, "Floors");
    EXPECT_EQ(themes.GetDecoThemeById(200013), nullptr);
}

}  // namespace
}  // namespace velmo

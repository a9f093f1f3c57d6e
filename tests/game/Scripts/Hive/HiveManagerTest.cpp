// Home rooms built from their saved records: the shell, the tile and wallpaper groups (built-in and
// configured), the layout level by level, replacements of a group, single decorations and group icons,
// and what happens to damaged layouts, missing rows and atlases, and a world that goes mid-build.
#include "game/Scripts/Hive/HiveManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/game/Scripts/Hive/HiveRoomFixture.h"

namespace velmo {
namespace {

using host::Vector3;
using nlohmann::ordered_json;
using Strings = std::vector<std::string>;

// A layout record of a decoration at a room-relative position.
ordered_json Record(int id, Vector3 at, int direct = 0, int color = 0) {
    // The info is JSON stored as a string inside the record, so it is dumped here and its quotes
    // are escaped once more when the layout is dumped. Colour and direction are left out when 0,
    // which readers take as the default.
    ordered_json info = {{"Id", id}};
    if (color) info["Color"] = color;
    ordered_json record = {{"Info", info.dump()}, {"Position", {{"X", at.x}, {"Y", at.y}, {"Z", at.z}}}};
    if (direct) record["WorldDirect"] = direct;
    return record;
}
// A layout of levels in the order given.
std::string Layout(std::vector<std::pair<std::string, std::vector<ordered_json>>> levels) {
    // An ordered object keeps the levels as given, so a test can put level 2 before level 1. A key
    // given twice would keep only its last records.
    ordered_json layout = ordered_json::object();
    for (auto& [key, records] : levels) layout[key] = records;
    return layout.dump();
}

// The tile group and the wallpaper group. Tests that hang something on a wall need the second one,
// since the walls belong to the wallpaper pieces and not to the room.
const Strings kShell = {"2201001_0", "2301001_0"};
const ordered_json kPicture = Record(1181001, {29, 1, 8});                // on the wall along y
const ordered_json kWindow = Record(1191001, {12, 29, 6}, 1);             // on the wall along x
const ordered_json kTable = Record(1021001, {16, 19, 1});
// The table starts at z 1 and the vase at z 6, so the vase has a place only once the table is
// standing.
const ordered_json kVase = Record(2021001, {18, 21, 6});                  // on the table

class HiveManagerTest : public testing::HiveRoomFixture {
protected:
    // Takes the room's origin off, so one expected grid fits rooms anywhere. Two decorations on
    // one spot collapse into one entry, so callers check the count as well.
    static std::set<std::pair<float, float>> Spots(const std::vector<Deco*>& decos, Vector3 origin = {}) {
        std::set<std::pair<float, float>> spots;
        for (const Deco* deco : decos) spots.insert({deco->Position().x - origin.x, deco->Position().y - origin.y});
        return spots;
    }
};

TEST_F(HiveManagerTest, ARoomShellHasItsThreeFloorsAndItsIndexAsInfo) {
    DecoRoot* room = hive->CreateARoom(4, {-30, -30, 0}, {30, 30, 0});
    ASSERT_TRUE(room);
    EXPECT_TRUE(log->Contains("CreateARoom 4 (-30, -30, 0)"));
    EXPECT_EQ(room->gameObject()->name(), "4");
    EXPECT_TRUE(room->gameObject()->activeSelf());
    EXPECT_EQ(room->transform()->parent(), nullptr);
    EXPECT_EQ(InfoOf(room)->Id, 4);
    EXPECT_EQ(room->Root(), room);
    EXPECT_FALSE(room->IsWallHang);
    EXPECT_EQ(room->SortingLayerName(), "Default");
    EXPECT_EQ(room->FLIsoSize, Vector3(30, 30, 0));
    EXPECT_EQ(room->Position(), Vector3(-30, -30, 0));
    EXPECT_EQ(room->FLLocalIsoPos, Vector3(-30, -30, 0));
    EXPECT_EQ(room->WorldDirect(), 0);
    EXPECT_FALSE(room->PieceParent());
    ASSERT_EQ(room->LstAreaPieces.size(), 3u);
    struct Floor {
        int face;
        const char* layer;
        float z, size;
    };
    // The order matters, because the pieces are compared by index. The carpet floor is one unit
    // smaller than the room and, like the indoor floor, lies at z 1, above the tiles at z 0.
    const Floor floors[] = {{1, "Tile", 0, 30}, {2, "Carpet", 1, 29}, {3, "Indoor", 1, 30}};
    for (std::size_t i = 0; i < 3; ++i) {
        const AreaPiece& piece = *room->LstAreaPieces[i];
        EXPECT_EQ(piece.Face, floors[i].face);
        EXPECT_EQ(piece.SortingLayerName, floors[i].layer);
        EXPECT_FALSE(piece.IsWall);
        EXPECT_EQ(piece.FlLocalIsoPos, Vector3(0, 0, floors[i].z));
        EXPECT_EQ(piece.PieceSize(), host::Vector2(floors[i].size, floors[i].size));
    }
    EXPECT_EQ(area->ListRooms(), std::vector<DecoRoot*>{room});
}

TEST_F(HiveManagerTest, TheTileGroupIsTwentyFiveTilesInStepsOfSixInTheGroupsColour) {
    // The part after the underscore is the colour. Colour 0 adds no suffix to the sprite name,
    // colour 2 adds _2, and colour 3 has no sprite, yet its tiles must still be built and carry
    // their colour.
    for (const auto& [group, colour, sprite] : {std::tuple{"2201001_0", 0, "2201001"}, {"2201001_2", 2, "2201001_2"},
                                                {"2201001_3", 3, ""}}) {
        // The rooms stand at y 0, 120 and 180 and are 30 wide, so one group's tiles cannot land in
        // another's room.
        const Vector3 at{-30, 60.0f * colour, 0};
        DecoRoot* room = Room(colour, at);
        const HiveGroupReplacement result = Await(hive->CreateAndApplyAGroup(room, group));
        // An empty string means the group was applied and replaced nothing. A refused id leaves
        // ReplacedId without a value instead, so the two outcomes must be told apart.
        EXPECT_EQ(result.ReplacedId, "") << group;
        EXPECT_TRUE(result.Removed.empty());
        const std::vector<Deco*> tiles = InGroup(room, group);
        ASSERT_EQ(tiles.size(), 25u) << group;
        std::set<std::pair<float, float>> expected;
        // Five steps of 6 give offsets 0, 6, 12, 18 and 24, which covers the 30 by 30 floor.
        // Together with the count of 25 this proves one tile on every spot.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) expected.insert({6.0f * i, 6.0f * j});
        EXPECT_EQ(Spots(tiles, at), expected) << group;
        for (const Deco* tile : tiles) {
            EXPECT_EQ(InfoOf(tile)->Id, 2201001);
            EXPECT_EQ(InfoOf(tile)->Color, colour);
            EXPECT_EQ(tile->Position().z, 0);
            EXPECT_EQ(tile->WorldDirect(), 0);
            EXPECT_EQ(tile->TreeLevel(), 1);
            EXPECT_EQ(SpriteName(tile), sprite) << "no sprite of a colour the theme does not draw";
        }
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(HiveManagerTest, TheWallpaperGroupIsNinePiecesAndTheCornerAlongTheTwoBackWalls) {
    DecoRoot* room = Room(0, {30, -30, 0});
    Await(hive->CreateAndApplyAGroup(room, "2301001_0"));
    const std::vector<Deco*> pieces = InGroup(room, "2301001_0");
    ASSERT_EQ(pieces.size(), 10u);
    std::vector<std::tuple<int, float, float, int>> got, expected;
    for (const Deco* piece : pieces) {
        EXPECT_EQ(piece->Position().z, 1);
        EXPECT_TRUE(piece->PieceParent()) << "placed on the room's Indoor floor";
        // The room stands at (30, -30), so 30 is taken off x and added to y to get room-relative
        // places.
        got.emplace_back(InfoOf(piece)->Id, piece->Position().x - 30, piece->Position().y + 30, piece->WorldDirect());
    }
    // Five pieces turned to direction 1 stand along x at y 29, from x 0 to 24.
    for (int k = 0; k < 5; ++k) expected.emplace_back(2301001, 6.0f * k, 29.0f, 1);
    // Only four pieces stand along y at x 29, from y 0 to 18, because the place at y 24 belongs to
    // the corner piece, which has an id of its own.
    for (int k = 0; k < 4; ++k) expected.emplace_back(2301001, 29.0f, 6.0f * k, 0);
    expected.emplace_back(2401001, 29.0f, 24.0f, 0);
    // Both lists are sorted because the order in which the pieces are found is not part of what is
    // promised.
    std::ranges::sort(got);
    std::ranges::sort(expected);
    EXPECT_EQ(got, expected);
}

TEST_F(HiveManagerTest, AConfiguredGroupIsBuiltFromItsLayoutInsteadOfTheBuiltInOne) {
    DecoRoot* room = Room();
    Await(hive->CreateAndApplyAGroup(room, "2301003_1"));
    const std::vector<Deco*> pieces = InGroup(room, "2301003_1");
    ASSERT_EQ(pieces.size(), 10u);
    // A multiset keeps repeats, so the pieces of one id and colour can be counted; the three
    // counts below add up to the ten pieces.
    std::multiset<std::pair<int, int>> colours;
    for (const Deco* piece : pieces) colours.insert({InfoOf(piece)->Id, InfoOf(piece)->Color});
    // The layout alternates colours 1 and 2 and ends with the corner in colour 1.
    EXPECT_EQ(colours.count({2301003, 1}), 5u);
    EXPECT_EQ(colours.count({2301003, 2}), 4u);
    EXPECT_EQ(colours.count({2401003, 1}), 1u);
    for (const Deco* piece : pieces) EXPECT_TRUE(piece->PieceParent());
}

TEST_F(HiveManagerTest, AMalformedGroupIdIsRefusedAndChangesNothing) {
    DecoRoot* room = Room();
    Await(hive->CreateAndApplyAGroup(room, "2201001_0"));
    // Valid ids are two numbers joined by one underscore. These lack the colour, have letters for
    // a number, are empty on one or both sides, have a third part or use another separator.
    for (const char* id : {"2201001", "2201001_x", "x_0", "", "_", "2201001_0_1", "2201001-0"}) {
        const HiveGroupReplacement result = Await(hive->CreateAndApplyAGroup(room, id));
        // No value at all, not an empty string: the request was refused before the standing tiles
        // were touched, so the 25 of them are still there.
        EXPECT_FALSE(result.ReplacedId) << id;
        EXPECT_EQ(InGroup(room, "2201001_0").size(), 25u) << id;
    }
    // A null room is refused in the same way as a malformed id, without a crash.
    EXPECT_FALSE(Await(hive->CreateAndApplyAGroup(nullptr, "2201001_0")).ReplacedId);
}

TEST_F(HiveManagerTest, AGroupReplacesOnlyTheGroupOfItsOwnType) {
    DecoRoot* room = BuiltRoom(kShell, "");
    HiveGroupReplacement result = Await(hive->CreateAndApplyAGroup(room, "2201003_1"));
    // Both ids are tile groups, so the new one takes the old one's place; the wallpaper is of
    // another type and keeps its ten pieces.
    EXPECT_EQ(result.ReplacedId, "2201001_0");
    Frame();  // the old tiles are destroyed at the end of the frame
    EXPECT_TRUE(InGroup(room, "2201001_0").empty());
    EXPECT_EQ(InGroup(room, "2201003_1").size(), 25u);
    EXPECT_EQ(InGroup(room, "2301001_0").size(), 10u);
    // The same id again rebuilds the group and names it.
    result = Await(hive->CreateAndApplyAGroup(room, "2201003_1"));
    EXPECT_EQ(result.ReplacedId, "2201003_1");
    Frame();
    EXPECT_EQ(InGroup(room, "2201003_1").size(), 25u);
    // 25 tiles and 10 wallpaper pieces. A rebuild that left its predecessor standing would give
    // 60.
    EXPECT_EQ(room->GetAllChilds().size(), 35u);
}

TEST_F(HiveManagerTest, AWallpaperSwapRehangsTheWallDecorationsAndHandsBackThoseWithNoPlace) {
    // A wallpaper layout of the wall along y only: nothing is left to hang on along x.
    std::vector<ordered_json> wall;
    // Four pieces at y 0, 6, 12 and 18, with the corner at y 24 added after them, so this
    // wallpaper has five pieces and no wall along x.
    for (int k = 0; k < 4; ++k) wall.push_back(Record(2301002, {29, 6.0f * k, 1}));
    wall.push_back(Record(2401002, {29, 24, 1}));
    // Loading adds to the rows already there: the room below still needs the fixture's own
    // decorations and groups.
    ConfigManager::ConfigHiveDecoGroup().LoadFromString(
        testing::TableText("Id\tDecoId\tColorId\tJson", {"2301002_0\t2301002\t0\t" + Layout({{"1", wall}})}));

    // A wall shelf of the test's own, with a vase on it, on the wall along x too.
    ConfigManager::ConfigDeco().LoadFromString(testing::TableText(
        "Id\tName\tThemeId\tIsWallHang\tSortingLayerName\tSizeX\tSizeY\tSizeZ\tSymmetric\tBackLikeFront\t"
        "CanInAreaFaces\tColliderLayer\tFLColliderRects",
        {"1089990\tWall Shelf\t99001\ttrue\tIndoor\t1\t4\t1\tfalse\ttrue\t32\tIndoor\t"}));
    // Gives the shelf a surface of its own, 1 by 4 at height 1. The shelf hangs at z 8, so its top
    // is at z 9, exactly where the vase of level 3 is put.
    ConfigManager::ConfigDecoArea().LoadFromString(testing::TableText(
        "DecoId\tIsWall\tFace\tSortingLayerName\tFLLocalPosX\tFLLocalPosY\tFLLocalPosZ\tPieceSizeX\tPieceSizeY\t"
        "UseRootSorting\tAlone",
        {"1089990\tfalse\tAboveIndoor\tIndoor\t0\t0\t1\t1\t4\tfalse\ttrue"}));

    // The shelf is turned to direction 1, so its length of 4 runs along x from 20, and the vase at
    // x 21 stands on it. The vase is one level deeper because the shelf must exist first.
    DecoRoot* room = BuiltRoom(kShell, Layout({{"1", {kTable}},
                                               {"2", {kPicture, kWindow, kVase, Record(1089990, {20, 29, 8}, 1)}},
                                               {"3", {Record(2021001, {21, 29, 9})}}}));
    const std::vector<Deco*> before = InGroup(room, "");
    ASSERT_EQ(before.size(), 6u);
    // The starting point must be sound: a decoration that never found a place could not show
    // whether the swap moved it.
    for (const Deco* deco : before) ASSERT_TRUE(deco->PieceParent()) << deco->gameObject()->name();

    const HiveGroupReplacement swap = Await(hive->CreateAndApplyAGroup(room, "2301002_0"));
    EXPECT_EQ(swap.ReplacedId, "2301001_0");
    // Compared as a multiset, so the order in which decorations are handed back is free, but one
    // handed back twice would fail.
    std::multiset<int> removed;
    for (const HiveDecoInfo& info : swap.Removed) removed.insert(info.Id);
    EXPECT_EQ(removed, (std::multiset<int>{1191001, 1089990, 2021001}))
        << "the window and the shelf had only the wall along x; the shelf's vase went with it";
    // The removed decorations leave the scene only at the end of the frame, so the room is counted
    // after it.
    Frame();
    std::map<std::string, Deco*> left;
    for (Deco* deco : InGroup(room, "")) left[deco->gameObject()->name()] = deco;
    ASSERT_EQ(left.size(), 3u);
    ASSERT_TRUE(left.contains("1181001"));
    const Deco* wallpaper = Under(left["1181001"]);
    ASSERT_TRUE(wallpaper);
    EXPECT_EQ(InfoOf(wallpaper)->GroupId, "2301002_0") << "the picture hangs on the new wallpaper";
    // Only what the picture hangs on has changed; its place is the same as in the saved record.
    EXPECT_EQ(left["1181001"]->Position(), Vector3(29, 1, 8));
    EXPECT_EQ(Under(left["2021001"]), left["1021001"]) << "what stands on the floor is not touched";

    // Back to a full wallpaper: the picture moves over again, nothing is lost.
    const HiveGroupReplacement back = Await(hive->CreateAndApplyAGroup(room, "2301003_1"));
    EXPECT_EQ(back.ReplacedId, "2301002_0");
    EXPECT_TRUE(back.Removed.empty());
    // The same picture object is still in use, now on the third wallpaper, so a swap moves
    // decorations rather than building them anew.
    EXPECT_EQ(InfoOf(Under(left["1181001"]))->GroupId, "2301003_1");
}

TEST_F(HiveManagerTest, TwoReplacementsOfOneRoomRunOneAfterTheOther) {
    DecoRoot* room = Room();
    // Both start before any atlas is in: the second waits for the first.
    const host::Task<HiveGroupReplacement> first = hive->CreateAndApplyAGroup(room, "2201001_0");
    const host::Task<HiveGroupReplacement> second = hive->CreateAndApplyAGroup(room, "2201003_1");
    // Asked for after both calls, so it has to cover the waiting second replacement as well as the
    // running first one.
    const host::Task<> pending = hive->WaitGroupReplacements(room);
    EXPECT_FALSE(pending.IsCompleted());
    Await(pending);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    // The first found an empty room. Had the two run side by side, the second would also have
    // found nothing to replace, and both tile groups would be left in the room.
    EXPECT_EQ(first.Result().ReplacedId, "");
    EXPECT_EQ(second.Result().ReplacedId, "2201001_0") << "the second replaced what the first built";
    Frame();
    EXPECT_TRUE(InGroup(room, "2201001_0").empty());
    EXPECT_EQ(InGroup(room, "2201003_1").size(), 25u);
    // With nothing left to wait for, the task comes back already completed, so a caller may await
    // it without checking first.
    EXPECT_TRUE(hive->WaitGroupReplacements(room).IsCompleted());
}

TEST_F(HiveManagerTest, AnEmptyLayoutGivesOnlyTheGroups) {
    DecoRoot* room = BuiltRoom(kShell, "");
    EXPECT_EQ(InGroup(room, "2201001_0").size(), 25u);
    EXPECT_EQ(InGroup(room, "2301001_0").size(), 10u);
    EXPECT_TRUE(InGroup(room, "").empty());
    // The line names the room's index followed by its layout, which is empty here.
    EXPECT_TRUE(log->Contains("CreateAndApplyARoom 0 "));
    EXPECT_TRUE(hive->KeptRecords(room).empty());
}

TEST_F(HiveManagerTest, LevelsAreBuiltInOrderWhateverTheOrderOfTheirKeys) {
    // A room's own record in the old place for it, level 0: it has a size and no decoration id, so
    // it must not be built as a decoration.
    ordered_json room0 = {{"Info", "{\"Id\":0}"}, {"Size", {{"X", 30}, {"Y", 30}}}, {"Position", {{"X", 1}}}};
    ordered_json noPlace = {{"Info", "{\"Id\":1111001}"}};
    // Level 2 comes first in the text. Built in that order the vase would find no table, so the
    // levels have to be sorted by number before building.
    const std::string layout = Layout({{"2", {kVase, kPicture}},
                                       {"0", {room0}},
                                       {"x", {Record(1131001, {27, 26, 1})}},
                                       {"1", {kTable, noPlace, Record(1111001, {3, 24, 1}, 0, 0)}}});
    const Vector3 at{-30, -30, 0};
    DecoRoot* room = BuiltRoom(kShell, layout, 0, at);
    std::map<std::string, Deco*> decos;
    for (Deco* deco : InGroup(room, "")) decos[deco->gameObject()->name()] = deco;
    EXPECT_EQ(decos.size(), 4u) << "the room record, the record without a place and the key that is no level left out";
    ASSERT_TRUE(decos.contains("2021001"));
    EXPECT_EQ(decos["2021001"]->TreeLevel(), 2);
    EXPECT_EQ(Under(decos["2021001"]), decos["1021001"]) << "the vase waited for its table";
    // The room stands at (-30, -30), so the stored (18, 21, 6) becomes (-12, -9, 6).
    EXPECT_EQ(decos["2021001"]->Position(), Vector3(-12, -9, 6)) << "x and y from the room, z as stored";
    EXPECT_EQ(decos["1181001"]->TreeLevel(), 2);
    EXPECT_FALSE(decos.contains("1131001"));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(HiveManagerTest, ADamagedLayoutLeavesTheRoomWithItsGroupsAndALogLine) {
    // 400 digits look like a level number but fit no integer type, so turning the key into a
    // number must fail in a controlled way.
    const std::string levelKey(400, '7');
    const std::string deep = "{\"1\": " + std::string(50, '[') + std::string(50, ']') + "}";
    // In turn: no JSON, an array for the object, a level that is no list, an id as text, info not
    // stored as a string, a coordinate as text, one too large for a float (1e39), and a direction
    // out of range. The last two have an oversized level key and far too deep nesting.
    const Strings layouts = {
        "not a layout",
        "[1, 2]",
        R"({"1": {"Info": "{\"Id\":1021001}"}})",
        R"({"1": [{"Info": "{\"Id\":\"1021001\"}", "Position": {"X": 16, "Y": 19, "Z": 1}}]})",
        R"({"1": [{"Info": {"Id": 1021001}, "Position": {"X": 16, "Y": 19, "Z": 1}}]})",
        R"({"1": [{"Info": "{\"Id\":1021001}", "Position": {"X": "16"}}]})",
        R"({"1": [{"Info": "{\"Id\":1021001}", "Position": {"X": 1e39}}]})",
        R"({"1": [{"Info": "{\"Id\":1021001}", "Position": {}, "WorldDirect": 9}]})",
        "{\"1\": [" + kTable.dump() + "], \"" + levelKey + "\": [3], \"01\": []}",
        deep,
    };
    int index = 0;
    for (const std::string& layout : layouts) {
        // Cleared for every layout, so the single error expected below is this layout's own.
        log->Clear();
        // The rooms are 60 apart, so decorations of one cannot be taken for those of the next.
        DecoRoot* room = BuiltRoom(kShell, layout, index, {60.0f * index, 0, 0});
        ++index;
        ASSERT_TRUE(room);
        EXPECT_EQ(InGroup(room, "2201001_0").size(), 25u) << layout;
        EXPECT_EQ(InGroup(room, "2301001_0").size(), 10u) << layout;
        // One bad part refuses the whole layout: the list with the oversized key also holds a
        // valid table, and even that is not built.
        EXPECT_TRUE(InGroup(room, "").empty()) << layout;
        const Strings errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << layout;
        // A search from the end limited to position 0 tests for a prefix. The index has already
        // been raised, hence the minus one.
        EXPECT_EQ(errors[0].rfind("CreateAndApplyARoom " + std::to_string(index - 1) + ": the layout cannot be read", 0),
                  0u)
            << errors[0];
    }
}

TEST_F(HiveManagerTest, ASavedDecorationThatCannotStandIsKeptForTheRoomsNextLayout) {
    // Two ways to fail: this id has no config row, so nothing can be built, while the next record
    // is a known table at (40, 40), beyond the 30 by 30 floor.
    ordered_json unknown = Record(9999999, {5, 5, 1});
    ordered_json outside = Record(1021001, {40, 40, 1}, 2);
    DecoRoot* room = BuiltRoom(kShell, Layout({{"1", {unknown, kTable, outside}}}), 0, {-30, -30, 0});
    EXPECT_TRUE(log->Contains("Config is Null - Id: 9999999"));
    ASSERT_EQ(InGroup(room, "").size(), 1u);

    Deco* red = nullptr;
    // The table that did find its place has the same name, so the one outside is recognised by
    // having no piece under it.
    for (Deco* deco : host::GameObject::FindObjectsOfType<Deco>())
        if (deco->gameObject()->name() == "1021001" && !deco->PieceParent()) red = deco;
    ASSERT_TRUE(red) << "left standing outside every room";
    EXPECT_EQ(red->Spr()->color(), HiveManager::kNoPlaceColor);
    // The room's (-30, -30) plus the stored (40, 40).
    EXPECT_EQ(red->Position(), Vector3(10, 10, 1));
    EXPECT_EQ(red->WorldDirect(), 2);

    Deco::ExportResult kept = hive->KeptRecords(room);
    // The kept records are grouped by level, here only level 1, and stay in the order of the
    // layout.
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_EQ(kept[1].size(), 2u);
    EXPECT_EQ(kept[1][0].dump(), R"({"Info":"{\"Id\":9999999}","Position":{"X":5,"Y":5,"Z":1},"Group":0})");
    // Kept relative to the room, as 40 and not the world's 10, so the record can go back into a
    // saved layout as it is. Losing these records would lose the player's decorations at the next
    // save.
    EXPECT_EQ(kept[1][1].dump(),
              R"({"Info":"{\"Id\":1021001}","Position":{"X":40,"Y":40,"Z":1},"WorldDirect":2,"Group":0})");

    // Once the red table is taken away it is no longer the room's to keep.
    red->Remove();
    Frame();
    kept = hive->KeptRecords(room);
    // The unknown id has no object that could be removed, so its record stays.
    ASSERT_EQ(kept[1].size(), 1u);
    EXPECT_NE(kept[1][0].dump().find("9999999"), std::string::npos);
    // A new build of the room starts its list again.
    Await(hive->CreateAndApplyARoom(room, HiveRoomCloneModel{0, -30, -30, {}, ""}));
    EXPECT_TRUE(hive->KeptRecords(room).empty());
}

TEST_F(HiveManagerTest, ADecoIsBuiltFromItsRowsInItsColourUnplacedAndWithoutInfo) {
    host::Ref<Deco> bed = Await(hive->CreateADeco(1011001, 1));
    ASSERT_TRUE(bed);
    EXPECT_EQ(bed->gameObject()->name(), "1011001");
    EXPECT_TRUE(bed->gameObject()->activeSelf());
    EXPECT_EQ(bed->transform()->parent(), nullptr);
    // A decoration made this way has not been given a saved identity or a place;
    // CreateAndApplyADeco is the call that adds both.
    EXPECT_FALSE(bed->Info);
    EXPECT_FALSE(bed->PieceParent());
    EXPECT_EQ(SpriteName(bed.Get()), "1011001_1");
    // Direction 2 shows the back of the bed. The sprite name takes _b before the colour suffix,
    // giving 1011001_b_1.
    bed->SetWorldDirect(2);
    EXPECT_EQ(SpriteName(bed.Get()), "1011001_b_1");
    EXPECT_EQ(bed->FLIsoSize, Vector3(11, 9, 5));
    // A bit mask of faces: 8 is bit 3, the face number of the room's Indoor floor.
    EXPECT_EQ(bed->CanInFaces, 8);
    EXPECT_EQ(bed->SortingLayerName(), "Indoor");
    EXPECT_EQ(bed->FLLocalColliderRects().size(), 1u);
    EXPECT_TRUE(bed->LstAreaPieces.empty());

    host::Ref<Deco> plant = Await(hive->CreateADeco(1111001, 0));
    plant->SetWorldDirect(3);
    EXPECT_EQ(SpriteName(plant.Get()), "1111001") << "no back sprite: the front serves";

    host::Ref<Deco> wallpaper = Await(hive->CreateADeco(2301001, 0));
    // The wallpaper provides a wall to others but does not hang on one itself; the picture at the
    // end of this test is the opposite.
    EXPECT_FALSE(wallpaper->IsWallHang);
    ASSERT_EQ(wallpaper->LstAreaPieces.size(), 1u);
    EXPECT_TRUE(wallpaper->LstAreaPieces[0]->IsWall);
    EXPECT_EQ(wallpaper->LstAreaPieces[0]->Face, 5);
    EXPECT_EQ(wallpaper->LstAreaPieces[0]->PieceSize(), host::Vector2(6, 18));
    EXPECT_TRUE(Await(hive->CreateADeco(1181001, 0))->IsWallHang);
}

TEST_F(HiveManagerTest, AMissingRowOrThemeAtlasIsLoggedAndGivesNothing) {
    // The row is complete apart from a theme with no atlas, so the build gets past the row lookup
    // and fails at the atlas.
    ConfigManager::ConfigDeco().LoadFromString(testing::TableText(
        "Id\tName\tThemeId\tIsWallHang\tSortingLayerName\tSizeX\tSizeY\tSizeZ\tSymmetric\tBackLikeFront\t"
        "CanInAreaFaces\tColliderLayer\tFLColliderRects",
        {"1029999\tLost Table\t99999\tfalse\tIndoor\t6\t6\t5\ttrue\tfalse\t8\tIndoor\t0_0_6_6"}));
    EXPECT_FALSE(Await(hive->CreateADeco(9999999, 0)));
    EXPECT_TRUE(log->Contains("Config is Null - Id: 9999999"));
    EXPECT_FALSE(Await(hive->CreateADeco(1029999, 0)));
    EXPECT_TRUE(log->Contains("Atlas is Null - ThemeId: 99999"));
    EXPECT_FALSE(Await(hive->CreateAGroupIcon(9999999, 0)));
    EXPECT_FALSE(Await(hive->CreateAndApplyADeco("", 1029999, 0, 0, {1, 1, 1})));
    // Checked after all the failed calls: a build that gives up must not leave a half-made
    // decoration in the scene.
    EXPECT_TRUE(host::GameObject::FindObjectsOfType<Deco>().empty());
}

TEST_F(HiveManagerTest, AGroupIconHasOnlyTheLookOfItsDecoration) {
    // Takes a decoration id and a colour, not a group id such as 2301001_2.
    host::Ref<Deco> icon = Await(hive->CreateAGroupIcon(2301001, 2));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->gameObject()->name(), "2301001");
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(icon.Get()), "2301001_2");
    EXPECT_EQ(icon->FLIsoSize, Vector3(1, 6, 18));
    EXPECT_EQ(icon->SortingLayerName(), "Indoor");
    EXPECT_TRUE(icon->LstAreaPieces.empty()) << "the wallpaper's wall area is not the icon's";
    EXPECT_EQ(icon->CanInFaces, 0);
    EXPECT_FALSE(icon->IsWallHang);
    EXPECT_TRUE(icon->FLLocalColliderRects().empty());
    EXPECT_FALSE(icon->Info);
}

TEST_F(HiveManagerTest, ADecorationIsPlacedWithItsInfoOrLeftRedInNoRoom) {
    DecoRoot* room = BuiltRoom(kShell, "");
    host::Ref<Deco> table = Await(hive->CreateAndApplyADeco("", 1021001, 0, 1, {16, 19, 1}));
    ASSERT_TRUE(table);
    // No room was passed in. The room is found from the world position, which equals the
    // room-relative one here.
    EXPECT_EQ(table->Root(), room);
    EXPECT_EQ(table->WorldDirect(), 1);
    EXPECT_EQ(InfoOf(table.Get())->Id, 1021001);
    EXPECT_EQ(table->Spr()->color(), host::Color::white());
    // Where the table stands nothing else may.
    host::Ref<Deco> second = Await(hive->CreateAndApplyADeco("", 1021001, 0, 0, {17, 19, 1}));
    ASSERT_TRUE(second);
    // One unit along x from the first table, so the two overlap and the second gets no place, but
    // it is still built and returned.
    EXPECT_FALSE(second->PieceParent());
    EXPECT_NE(second->Root(), room);
    EXPECT_EQ(second->Spr()->color(), HiveManager::kNoPlaceColor);
    // It stays where it was asked for rather than being moved to the nearest free spot.
    EXPECT_EQ(second->Position(), Vector3(17, 19, 1));
}

TEST_F(HiveManagerTest, AWorldThatGoesMidBuildEndsTheBuildQuietly) {
    const std::string layout = Layout({{"1", {kTable}}, {"2", {kVase}}});
    {
        // The room goes while the tiles' atlas loads: no wallpaper, no layout.
        DecoRoot* room = Room();
        // Not awaited yet: the build is waiting for its first atlas, so the room can be destroyed
        // under it before it goes on.
        const host::Task<> build = hive->CreateAndApplyARoom(room, HiveRoomCloneModel{0, 0, 0, kShell, layout});
        host::Object::Destroy(room->gameObject());
        Await(build);
        // Losing the room is a normal end of the build, not a failure, so the task completes
        // without an exception and nothing is logged as an error.
        EXPECT_FALSE(build.IsFaulted());
        // Tiles may or may not exist at this point; a piece of any other group, or of the layout,
        // would mean the build went on without its room.
        for (Deco* deco : host::GameObject::FindObjectsOfType<Deco>())
            EXPECT_EQ(InfoOf(deco)->GroupId, "2201001_0") << deco->gameObject()->name() << " built after the room went";
        EXPECT_TRUE(Errors().empty()) << Errors().front();
    }
    // What the first half left is cleared away, because the second half expects to find no
    // decoration at all.
    for (Deco* deco : host::GameObject::FindObjectsOfType<Deco>()) host::Object::Destroy(deco->gameObject());
    Frame();
    {
        // The menu is left: manager and room go together while atlases load; nothing more is made.
        DecoRoot* room = Room(1, {60, 0, 0});
        // A tile group the first half did not use, so that its loading is still under way when the
        // manager goes.
        const host::Task<> build = hive->CreateAndApplyARoom(room, HiveRoomCloneModel{1, 60, 0, {"2201003_1"}, layout});
        // The manager runs the build, so the build must not touch it after the wait. This comes
        // last because the fixture's manager cannot be used afterwards.
        host::Object::Destroy(hive->gameObject());
        host::Object::Destroy(room->gameObject());
        Await(build);
        EXPECT_TRUE(host::GameObject::FindObjectsOfType<Deco>().empty());
        EXPECT_TRUE(Errors().empty()) << Errors().front();
    }
}

}  // namespace
}  // namespace velmo

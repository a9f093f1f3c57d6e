/*
 * Checks how room maps are made from config tables, a list of maps and shared layouts, and how a
 * finished map is written as text and turned into placements. The fixture writes a small set of
 * these inputs to a temporary folder, and its tests run the generator over them and look the
 * resulting bundles up by name. Some tests overwrite an input first, so the files have to be
 * written before the call that reads them. The text and placement tests work on JSON in memory and
 * need no folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "content/generator/Catalogue.h"
#include "content/generator/RoomMaps.h"
#include "content/tool/ContentError.h"
#include "tests/support/TempFolder.h"

namespace content::generator {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Two themes with a table each (one a different size, so it is never swapped in), a wall picture only in
// the first and colours only in the first.
Catalogue TwoThemes() {
    Catalogue catalogue;
    for (int id : {99001, 99002}) catalogue.themes.push_back(ThemePalette{id, "t", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    // The tables are both {6, 6, 5}, so one can stand in for the other, while the beds differ in
    // the third number, 5 against 6. The last list holds the colours: {1} gives the first table
    // one colour besides the plain one.
    catalogue.decorations = {{1021001, 99001, {6, 6, 5}, false, false, {1}},
                             {1021002, 99002, {6, 6, 5}, false, false, {}},
                             {1011001, 99001, {11, 9, 5}, false, false, {}},
                             {1011002, 99002, {11, 9, 6}, false, false, {}},
                             {1181001, 99001, {1, 4, 4}, true, true, {}}};
    return catalogue;
}

// GoogleTest builds a new fixture for every test, so an input overwritten in one test is back to
// its SetUp text in the next.
class RoomMapsMake : public ::testing::Test {
protected:
    void SetUp() override {
        configs_ = folder_.path() / "configs";
        maps_ = folder_.path() / "maps";
        fs::create_directories(configs_);
        fs::create_directories(maps_ / "layouts");
        // The order within AllThemes counts: 101000 tries 99002 before 99001, while 101001 has
        // 99001 alone.
        Write(configs_ / "ConfigRoom.tsv", "Id\tThemeId\tAllThemes\n101000\t520010\t99002;99001\n101001\t520010\t99001\n");
        Write(configs_ / "ConfigRoomChallenge.tsv", "Id\tAllThemes\n");
        // Repeats 101000 with only 99001, so a second bundle for the same id would show up in the
        // count below.
        Write(configs_ / "ConfigFindout.tsv", "Id\tAllThemes\n101000\t99001\n");
        Write(configs_ / "ConfigWonder.tsv", "Id\tAllThemes\n");
        Write(configs_ / "ConfigRoomTheme.tsv", "Id\tAllThemes\n520010\t99001\n");
        // All three maps share one layout. Only 200000 fills in the themes column, because no
        // config table lists it.
        Write(maps_ / "maps.tsv", "bundle\tlayout\tthemes\n101000\troom\t\n101001\troom\t\n200000\troom\t99002\n");
        // Info is JSON held inside a string, hence the escaped quotes. No piece has a WorldDirect
        // here, so one seen in a result was added by the generator.
        Write(maps_ / "layouts" / "room.json", R"({
 "0": [{"Info": "{\"Id\":0}", "Size": {"X": 30, "Y": 30, "Z": 1}}],
 "1": [{"Info": "{\"Id\":1021001,\"Color\":1}", "Position": {"X": 4, "Y": 4, "Z": 1}},
       {"Info": "{\"Id\":1011001}", "Position": {"X": 18, "Y": 2, "Z": 1}}],
 "2": [{"Info": "{\"Id\":1181001}", "Position": {"X": 29, "Y": 1, "Z": 8}}]
})");
    }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // Make reads it. Opening it truncates the file, which lets a test replace an input.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::vector<MapBundle> Make() { return RoomMaps::Make(catalogue_, configs_, maps_); }
    // Returns a reference into the given vector, so callers keep the bundles in a local while they
    // use the result. An unknown name throws, which fails the test.
    static const MapBundle& Named(const std::vector<MapBundle>& bundles, const std::string& name) {
        for (const MapBundle& bundle : bundles)
            if (bundle.name == name) return bundle;
        throw std::runtime_error("no bundle " + name);
    }
    static Json Info(const Json& record) { return Json::parse(record["Info"].get<std::string>()); }

    host::testing::TempFolder folder_;
    fs::path configs_, maps_;
    Catalogue catalogue_ = TwoThemes();
};

TEST_F(RoomMapsMake, DecorationsTakeTheFirstThemeThatHasTheirTypeAndSize) {
    const std::vector<MapBundle> bundles = Make();
    const Json& room = Named(bundles, "101000").map;
    // The seaside table replaces the cosy one and loses a colour it does not have; the seaside bed is taller,
    // so the cosy bed stays; the picture exists only in the cosy theme.
    EXPECT_EQ(Info(room["1"][0]), Json::parse(R"({"Id":1021002})"));
    EXPECT_EQ(Info(room["1"][1])["Id"], 1011001);
    EXPECT_EQ(Info(room["2"][0])["Id"], 1181001);
    // A map the tables do not name takes the themes of its row.
    EXPECT_EQ(Info(Named(bundles, "200000").map["1"][0])["Id"], 1021002);
    // One bundle per id: the find-out room 101000 is the road room's.
    EXPECT_EQ(std::count_if(bundles.begin(), bundles.end(), [](const MapBundle& b) { return b.name == "101000"; }), 1);
}

TEST_F(RoomMapsMake, RoomsSharingALayoutAreMirroredAndRecolouredInTurn) {
    const std::vector<MapBundle> bundles = Make();
    // 101001 is the layout's second map: mirrored about the diagonal, directions swapped, and each piece with
    // colours one colour on (the table's colour 1 wraps round to the plain one).
    const Json& second = Named(bundles, "101001").map;
    EXPECT_EQ(second["0"][0]["Size"], Json::parse(R"({"X": 30, "Y": 30, "Z": 1})"));
    // A square room has the same size after mirroring, and its own record gets no direction,
    // unlike the pieces standing in it.
    EXPECT_FALSE(second["0"][0].contains("WorldDirect"));
    EXPECT_EQ(Info(second["1"][0]), Json::parse(R"({"Id":1021001})"));
    // Mirroring swaps X and Y as they stand: the bed goes from (18, 2) to (2, 18), with no
    // correction for its size, and Z is kept.
    EXPECT_EQ(second["1"][1]["Position"], Json::parse(R"({"X": 2, "Y": 18, "Z": 1})"));
    EXPECT_EQ(second["1"][1]["WorldDirect"], 1);
    EXPECT_EQ(second["2"][0]["Position"], Json::parse(R"({"X": 1, "Y": 29, "Z": 8})"));
    EXPECT_EQ(second["2"][0]["WorldDirect"], 1);
    // The first keeps the layout as written.
    EXPECT_EQ(Named(bundles, "101000").map["1"][1]["Position"], Json::parse(R"({"X": 18, "Y": 2, "Z": 1})"));
}

TEST_F(RoomMapsMake, ThemeMapSetsItsRoomsApartWithTheirIdsAndPictures) {
    const std::vector<MapBundle> bundles = Make();
    const MapBundle& theme = Named(bundles, "520010");
    // An assertion rather than an expectation, because the lines below index both records.
    ASSERT_EQ(theme.map["0"].size(), 2u);
    EXPECT_EQ(Info(theme.map["0"][0]), Json::parse(R"({"Id":101000})"));
    EXPECT_EQ(Info(theme.map["0"][1]), Json::parse(R"({"Id":101001})"));
    EXPECT_FALSE(theme.map["0"][0].contains("Position"));
    // The first room is 30 wide and the second starts at 40, which leaves 10 units between them.
    EXPECT_EQ(theme.map["0"][1]["Position"]["X"], 40);
    // Each room's decorations move with it.
    ASSERT_EQ(theme.map["1"].size(), 4u);
    // Index 2 is the second room's table, after the two pieces of the first room: its own X of 4
    // plus the room's 40 gives 44.
    EXPECT_EQ(theme.map["1"][2]["Position"]["X"], 44);
    EXPECT_TRUE(theme.sharedFrame);
    // The theme's whole map comes first and the rooms follow, so index 2 is the second room, with
    // just its own record on level 0.
    ASSERT_EQ(theme.pictures.size(), 3u);
    EXPECT_EQ(theme.pictures[0].name, "520010");
    EXPECT_EQ(theme.pictures[2].name, "101001");
    EXPECT_EQ(theme.pictures[2].map["0"].size(), 1u);
}

TEST_F(RoomMapsMake, RefusesWhatTheLoaderWouldMisread) {
    struct Case {
        const char* layout;
        const char* message;
    } cases[] = {
        {R"({"01": []})", "level key \"01\" is not a plain level number"},
        {R"({"1": [{"Position": {"X": 1}}]})", "level 1 has a record without Info"},
        {R"({"1": [{"Info": "{}"}]})", "an Info that is not an object with an Id"},
        {R"({"1": {}})", "level 1 is not an array"},
        {R"({"1": [{"Info": "{\"Id\":1,\"IsStatic\":1}"}]})", "a record member of the wrong kind"},
        {R"({"1": [{"Info": "{\"Id\":1}", "WorldDirect": 4}]})", "a record member of the wrong kind"},
        {R"([1, 2])", "is not an object of levels"},
        {R"({"1": [)", "is not JSON"},
    };
    // Each case replaces the layout that all the maps share. ADD_FAILURE is reached only if Make
    // accepts the text, and it does not stop the loop, so the remaining cases still run.
    for (const Case& c : cases) {
        Write(maps_ / "layouts" / "room.json", c.layout);
        try {
            Make();
            ADD_FAILURE() << c.layout;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// Each list mends the gap of the one before it, so a single reason to refuse is left each time.
TEST_F(RoomMapsMake, EveryRoomOfTheTablesNeedsAMapAndEveryMapItsThemes) {
    Write(maps_ / "maps.tsv", "bundle\tlayout\tthemes\n101000\troom\t\n");
    EXPECT_THROW(Make(), ContentError);  // 101001 has none
    Write(maps_ / "maps.tsv", "bundle\tlayout\tthemes\n101000\troom\t\n101001\troom\t\n200000\troom\t\n");
    EXPECT_THROW(Make(), ContentError);  // 200000 is no table's room and names no themes
    // Both rooms have a map again, but no layout file is called nowhere.
    Write(maps_ / "maps.tsv", "bundle\tlayout\tthemes\n101000\troom\t\n101001\tnowhere\t\n");
    EXPECT_THROW(Make(), ContentError);
}

TEST(RoomMapsText, OneRecordALineInLevelOrderReadsBackTheSame) {
    const Json map = Json::parse(R"({"2": [{"Info": "{\"Id\":3}"}], "0": [{"Info": "{\"Id\":0}"}, {"Info": "{\"Id\":1}"}]})");
    const std::string text = RoomMaps::Text(map);
    EXPECT_EQ(text, "{\n \"0\": [\n  {\"Info\":\"{\\\"Id\\\":0}\"},\n  {\"Info\":\"{\\\"Id\\\":1}\"}\n ],\n"
                    " \"2\": [\n  {\"Info\":\"{\\\"Id\\\":3}\"}\n ]\n}\n");
    // Compared as plain json, which sorts its keys: the input has level 2 before level 0 and the
    // text has them the other way round, a difference ordered_json would count.
    EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json::parse(map.dump()));
}

TEST(RoomMapsPlacements, StaticAndFilledPiecesAreDrawnAndTheRestShowSilhouettes) {
    const Catalogue catalogue = TwoThemes();
    const Json map = Json::parse(R"({"1": [
        {"Info": "{\"Id\":1021001,\"IsStatic\":true}"},
        {"Info": "{\"Id\":1021001,\"FillIndex\":0}", "WorldDirect": 1},
        {"Info": "{\"Id\":1011001}", "Position": {"X": 2, "Y": 3, "Z": 1}},
        {"Info": "{\"Id\":4444444}"}]})");
    const std::vector<Placement> shown = RoomMaps::Placements(catalogue, map, false);
    ASSERT_EQ(shown.size(), 3u);  // no row, no piece
    EXPECT_FALSE(shown[0].silhouette);
    EXPECT_FALSE(shown[1].silhouette);
    // A FillIndex of 0 counts as filled, so it is the member's presence that matters and not its
    // value.
    EXPECT_EQ(shown[1].direction, 1);
    EXPECT_TRUE(shown[2].silhouette);
    EXPECT_EQ(shown[2].position.y, 3);
    // With the last argument true, the same unfilled piece is drawn instead of shown as a
    // silhouette.
    EXPECT_FALSE(RoomMaps::Placements(catalogue, map, true)[2].silhouette);
}

}  // namespace
}  // namespace content::generator

// The room map loader on the room scene's own objects: levels in order, silhouettes in level and record
// order, scenery and filled items placed without one, rooms and decorations built as the tables say, and
// every damaged map sent back to the menu.
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/PreloadDecoAtlas.h"
#include "host/core/GameObject.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"

namespace velmo {
namespace {

using host::Vector3;
using Strings = std::vector<std::string>;

// Handed to Setup as the colour for silhouettes whose record names none, so the rug ends up with
// exactly this value while the red table does not.
constexpr host::Color kDefault{0.42f, 0.36f, 0.45f, 0.7f};

// A record of a decoration: its info members and where it stands.
std::string Deco(const std::string& info, const std::string& position = "", int direct = 0) {
    // The info text goes inside a JSON string as it stands, so callers escape its quotes
    // themselves: the literal "{\\\"Id\\\":7101}" becomes {\"Id\":7101} in the record, which
    // parses back to {"Id":7101}.
    std::string record = "{\"Info\": \"" + info + "\"";
    // The position is raw JSON, not a string, and an empty one leaves the member out. A direction
    // of 0 is left out as well, so those records also cover the absent member.
    if (!position.empty()) record += ", \"Position\": " + position;
    if (direct) record += ", \"WorldDirect\": " + std::to_string(direct);
    return record + "}";
}
// No "Info" and no "Position": a room needs neither, whereas a decoration without "Info" makes the
// whole map unreadable.
const std::string kRoom = R"({"Size": {"X": 6, "Y": 6, "Z": 1}})";

TEST(RoomManagerReadMap, AWholeNumberMayBeSpeltAsAFloatButNotAFraction) {
    std::string error;
    const auto records = RoomManager::ReadMap(
        R"({"0": [{"Size": {"X": 6.0, "Y": 6, "Z": 1}}],
            "1": [{"Info": "{\"Id\":7101.0,\"Color\":2.0,\"FillIndex\":0.0}", "Position": {"X": 1}, "WorldDirect": 3.0}]})",
        &error);
    ASSERT_TRUE(records) << error;
    // Levels are flattened into one list, level 0 first, so index 1 is the first record of level
    // "1".
    ASSERT_EQ(records->size(), 2u);
    const RoomManager::MapRecord& table = (*records)[1];
    ASSERT_TRUE(table.Info);
    EXPECT_EQ(table.Info->Id, 7101);
    EXPECT_EQ(table.Info->Color, 2);
    EXPECT_EQ(table.Info->FillIndex, 0);
    EXPECT_EQ(table.Data.WorldDirect, 3);
    // 6.0 and 3.0 pass because nothing is lost in making them whole. 2.5 and 7101.5 must fail the
    // read rather than be cut to 2 and 7101, both in the record itself and in the JSON nested in
    // "Info".
    EXPECT_FALSE(RoomManager::ReadMap(R"({"1": [{"Info": "{\"Id\":7101}", "WorldDirect": 2.5}]})"));
    EXPECT_FALSE(RoomManager::ReadMap(R"({"1": [{"Info": "{\"Id\":7101.5}"}]})"));
}

// Opens one room scene per test, with the decoration tables and bundles already in place, and
// offers helpers that drive the loader frame by frame and look at what it built.
class RoomManagerTest : public testing::RoomSceneFixture {
protected:
    RoomManagerTest() {
        LoadDecoTables();
        WriteDecoBundles();
        // The fakes copy this value when the scene is built, so it has to be set before OpenRoom.
        end = testing::SetupEnd::Never;  // the scene stays open; the tests drive the loader themselves
        OpenRoom(UISceneRoom::Param(101, "map"));
    }

    // Steps frames until the loader's task ends. The limit turns a load that hangs into a failed
    // expectation instead of an endless loop. An empty optional means the map was refused or the
    // scene went, while an empty list is a success with nothing to fill.
    std::optional<RoomManager::Silhouettes> Load(const std::string& json, int limit = 30) {
        host::Task<std::optional<RoomManager::Silhouettes>> task = roomManager->Setup(json, kDefault);
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    // Keeps the list's order, because the tests compare the order of the silhouettes as well as
    // their ids.
    static std::vector<int> Ids(const RoomManager::Silhouettes& shadows) {
        std::vector<int> ids;
        for (const QLXDecoShadow& s : shadows) ids.push_back(s.Id);
        return ids;
    }
    // Relies on the loader naming each object with the decimal id. With several decorations of one
    // id it returns whichever the search lists first, and null when there is none.
    QLXDeco* Find(int id) {
        for (auto* deco : host::GameObject::FindObjectsOfType<QLXDeco>())
            if (deco->gameObject()->name() == std::to_string(id)) return deco;
        return nullptr;
    }
    // A missing sprite reads as an empty name, so a test can expect "" without a separate null
    // check.
    static std::string SpriteName(const QLXDeco* deco) {
        const auto sprite = deco->Spr()->sprite();
        return sprite ? sprite->name() : "";
    }
};

// The table must exist before the vase can stand on it, so level 1 has to load before level 2
// although "2" is written first. Level 1 gives 7101 and 7103, its static and its filled 7104 give
// no silhouette, and level 2 adds 7102. The key "name" is passed over even though its value is no
// array, which would be an error under a numeric key.
TEST_F(RoomManagerTest, LevelsLoadInOrderAndSilhouettesComeByLevelThenRecord) {
    // The keys out of order, with one that is no level; the vase stands on the table.
    const std::string map = "{\"2\": [" + Deco("{\\\"Id\\\":7102}", R"({"X": 1, "Y": 1, "Z": 1})") +
                            "], \"name\": 3, \"1\": [" +
                            Deco("{\\\"Id\\\":7101,\\\"ShadowColor\\\":\\\"#FF0000\\\"}", R"({"X": 1, "Y": 1})") +
                            ", " + Deco("{\\\"Id\\\":7103}", R"({"X": 3, "Y": 3})") + ", " +
                            Deco("{\\\"Id\\\":7104,\\\"IsStatic\\\":true}", R"({"X": 4, "Y": 1})") + ", " +
                            Deco("{\\\"Id\\\":7104,\\\"Color\\\":2,\\\"FillIndex\\\":0}", R"({"X": 1, "Y": 4})", 1) +
                            "], \"0\": [" + kRoom + "]}";
    const auto shadows = Load(map);
    ASSERT_TRUE(shadows);
    EXPECT_EQ(Ids(*shadows), (std::vector<int>{7101, 7103, 7102}));

    QLXDeco* table = (*shadows)[0].Deco();
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->PieceParent());
    EXPECT_TRUE(table->IsShowingShadow());
    // The table's row is 2 by 1, and the silhouette drawn is "2_1" from the shadow atlas, not the
    // decoration's own picture.
    EXPECT_EQ(SpriteName(table), "2_1");
    // "#FF0000" replaces the default colour completely: alpha becomes 1 and does not keep the
    // default's 0.7.
    EXPECT_EQ(table->Spr()->color(), (host::Color{1, 0, 0, 1}));
    ASSERT_TRUE((*shadows)[0].Spr);
    EXPECT_EQ((*shadows)[0].Spr->name(), "7101") << "the tray keeps the deco's own sprite";
    EXPECT_EQ((*shadows)[1].Deco()->Spr()->color(), kDefault);

    QLXDeco* vase = (*shadows)[2].Deco();
    EXPECT_EQ(vase->TreeLevel(), 2);
    EXPECT_EQ(vase->PieceParent()->DecoParent(), table);
    EXPECT_FALSE(vase->Spr()->enabled()) << "hidden until the table is filled";

    const auto sofas = host::GameObject::FindObjectsOfType<QLXDeco>();
    int placedScenery = 0;
    for (QLXDeco* deco : sofas) {
        // The search returns every decoration in the scene, so the two 7104 records, one static
        // and one with a FillIndex, are picked out by name. Both must be placed and drawn in plain
        // white.
        if (deco->gameObject()->name() != "7104") continue;
        EXPECT_TRUE(deco->PieceParent());
        EXPECT_FALSE(deco->IsShowingShadow());
        EXPECT_EQ(deco->Spr()->color(), host::Color::white());
        ++placedScenery;
    }
    EXPECT_EQ(placedScenery, 2);
    EXPECT_EQ(Find(7104)->Group(), 0);
}

// The first room's own Id of 55 is ignored: rooms are numbered 0, 1 and so on as they are
// imported. Coordinates left out count as 0, so {"X": 6} puts the second room at (6, 0, 0).
TEST_F(RoomManagerTest, AMapOfRoomsOnlyIsAnEmptySuccessWithRoomsNumberedByImportOrder) {
    const auto shadows = Load(R"({"0": [{"Info": "{\"Id\":55}", "Size": {"X": 6, "Y": 6}},
                                        {"Position": {"X": 6}, "Size": {"X": 4, "Y": 6, "Z": 1}}]})");
    ASSERT_TRUE(shadows);
    EXPECT_TRUE(shadows->empty());
    const auto rooms = areaManager->ListRooms();
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0]->ParseInfo<DecoInfo>()->Id, 0);
    EXPECT_EQ(rooms[1]->ParseInfo<DecoInfo>()->Id, 1);
    EXPECT_EQ(rooms[1]->Position(), Vector3(6, 0, 0));
    // A second map replaces the first.
    ASSERT_TRUE(Load("{\"0\": [" + kRoom + "]}"));
    EXPECT_EQ(areaManager->ListRooms().size(), 1u);
}

TEST_F(RoomManagerTest, ARoomHasItsThreeFloorsAtItsSize) {
    DecoRoot* room = roomManager->CreateARoom(3, {2, 1, 0}, {5, 4, 1});
    ASSERT_TRUE(room);
    EXPECT_EQ(room->ParseInfo<DecoInfo>()->Id, 3);
    EXPECT_EQ(room->Root(), room);
    EXPECT_FALSE(room->IsWallHang);
    EXPECT_EQ(room->SortingLayerName(), "Default");
    EXPECT_EQ(room->FLIsoSize, Vector3(5, 4, 1));
    EXPECT_EQ(room->FLLocalIsoPos, Vector3(2, 1, 0));
    EXPECT_EQ(room->WorldDirect(), 0);
    ASSERT_EQ(room->LstAreaPieces.size(), 3u);
    const Strings layers{"Tile", "Carpet", "Indoor"};
    const float z[] = {0, 1, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        const AreaPiece& p = *room->LstAreaPieces[i];
        // Faces count from 1 in the order of the pieces, so Tile is 1, Carpet 2 and Indoor 3. Each
        // piece takes the room's X and Y as its size, here 5 by 4.
        EXPECT_EQ(p.Face, static_cast<int>(i) + 1);
        EXPECT_EQ(p.SortingLayerName, layers[i]);
        EXPECT_FALSE(p.IsWall);
        EXPECT_EQ(p.FlLocalIsoPos, Vector3(0, 0, z[i]));
        EXPECT_EQ(p.PieceSize(), host::Vector2(5, 4));
    }
    EXPECT_EQ(areaManager->ListRooms().back(), room);
    // The list is checked with no frame in between, so removal has to empty it at once.
    roomManager->RemoveAllRooms();
    EXPECT_TRUE(areaManager->ListRooms().empty());
}

TEST_F(RoomManagerTest, ADecoIsBuiltFromItsRowsWithItsColourSpritesAndIsNotPlaced) {
    Frames(5);
    // The result is read without waiting a frame and is therefore empty. The second call below is
    // the one that is stepped until the atlas arrives.
    const host::Ref<VelmoAtlas> theme = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("7001").Result();
    ASSERT_FALSE(theme) << "not loaded yet";
    auto load = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("7001");
    for (int i = 0; i < 10 && !load.IsCompleted(); ++i) Frame();
    const VelmoAtlas* atlas = load.Result().Get();
    ASSERT_TRUE(atlas);

    // An id with no row and a missing atlas both give null instead of an exception.
    EXPECT_FALSE(roomManager->CreateDeco(9999, 0, atlas));
    EXPECT_FALSE(roomManager->CreateDeco(7101, 0, nullptr));

    // Sprite names are built from the id, then "_b" for the back, then the colour: colour 2 gives
    // "7104_2" in front and "7104_b_2" once direction 2 shows the back. Colour 0 adds no suffix,
    // giving plain "7104".
    QLXDeco* sofa = roomManager->CreateDeco(7104, 2, atlas);
    ASSERT_TRUE(sofa);
    EXPECT_EQ(sofa->gameObject()->name(), "7104");
    EXPECT_EQ(SpriteName(sofa), "7104_2");
    sofa->SetWorldDirect(2);
    EXPECT_EQ(SpriteName(sofa), "7104_b_2");
    EXPECT_EQ(sofa->FLIsoSize, Vector3(1, 2, 1));
    EXPECT_EQ(sofa->CanInFaces, 8);
    EXPECT_EQ(sofa->SortingLayerName(), "Indoor");
    ASSERT_EQ(sofa->FLLocalColliderRects().size(), 1u);
    EXPECT_FALSE(sofa->PieceParent());
    EXPECT_EQ(SpriteName(roomManager->CreateDeco(7104, 0, atlas)), "7104");

    // The bundle holds no "7101_1", so the table is still built but has no sprite. It holds no
    // "7101_b" either, and there the front sprite is kept when the table turns.
    QLXDeco* table = roomManager->CreateDeco(7101, 1, atlas);
    EXPECT_EQ(SpriteName(table), "") << "no sprite of that colour: built without it";
    table = roomManager->CreateDeco(7101, 0, atlas);
    table->SetWorldDirect(2);
    EXPECT_EQ(SpriteName(table), "7101") << "the back falls back to the front";
    // The single piece comes from the table's one row in the area table, where the face is spelt
    // "AboveIndoor" and read as 4.
    ASSERT_EQ(table->LstAreaPieces.size(), 1u);
    const AreaPiece& top = *table->LstAreaPieces[0];
    EXPECT_EQ(top.Face, 4);
    EXPECT_EQ(top.FlLocalIsoPos, Vector3(0, 0, 1));
    EXPECT_EQ(top.PieceSize(), host::Vector2(2, 1));
}

// (40, 40) lies far outside the 6 by 6 room. One decoration that cannot be placed does not fail
// the load; it only drops out of the silhouettes.
TEST_F(RoomManagerTest, ADecoWithNoPlaceIsLoggedAndRemoved) {
    const auto shadows =
        Load("{\"0\": [" + kRoom + "], \"1\": [" + Deco("{\\\"Id\\\":7101}", R"({"X": 40, "Y": 40})", 3) + "]}");
    ASSERT_TRUE(shadows);
    EXPECT_TRUE(shadows->empty());
    EXPECT_TRUE(log->Contains("Import deco fail Id: 7101, Direct: 3, Pos: (40, 40, 0) "));
    // Gives the removal a frame to take effect before the object is looked for.
    Frame();
    EXPECT_FALSE(Find(7101));
}

// The fixture writes no bundle for the lamp's theme 7002, and 9999 has no row. Each appears twice
// in the map but is logged once, and the record with blank "Info" adds nothing. The rug after them
// still loads, and the player sees no alert.
TEST_F(RoomManagerTest, DecosWithoutARowOrAThemeAtlasAreSkippedWithOneLineEach) {
    const std::string lamp = Deco("{\\\"Id\\\":7105}", R"({"X": 1})");
    const std::string unknown = Deco("{\\\"Id\\\":9999}", R"({"X": 2})");
    const auto shadows = Load("{\"0\": [" + kRoom + "], \"1\": [" + lamp + ", " + unknown + ", " + lamp + ", " +
                              unknown + ", " + Deco("{\\\"Id\\\":7103}", R"({"X": 3, "Y": 3})") + ", " + Deco("") + "]}");
    ASSERT_TRUE(shadows);
    EXPECT_EQ(Ids(*shadows), std::vector<int>{7103});
    EXPECT_EQ(log->Count("Room map: deco 7105 skipped, no theme atlas 7002"), 1u);
    EXPECT_EQ(log->Count("Room map: deco 9999 skipped, no ConfigDeco row"), 1u);
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(RoomManagerTest, AMapThatCannotBeReadGoesBackToTheMenu) {
    struct Case {
        std::string map;
        std::string reason;  // part of the error line
    };
    // Forty arrays, one inside the other and all closed, so the text is valid JSON and can only be
    // refused for its depth.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // Records are counted from 0 within their level in the messages. "01" is refused even beside a
    // good "1", as both would mean level 1. 1e30 parses and fails the loader's own range check,
    // while 1e309 does not fit a double and is refused by the JSON parser itself.
    const Case cases[] = {
        {"not json", "parse_error"},
        {"[1, 2]", "not a JSON object of levels"},
        {R"({"0": {"Size": {"X": 6}}})", "level 0 is not an array"},
        {R"({"1": [{"Info": "{}", "WorldDirect": "1"}]})", "\"WorldDirect\" is not an integer"},
        {R"({"1": [{"Info": "{}", "Position": {"X": true}}]})", "\"Position.X\" is not a float"},
        {R"({"1": [{"Info": "{\"Id\":\"7101\"}"}]})", "level 1 record 0: \"Info\": \"Id\" is not an integer"},
        {R"({"1": [{"Info": "{Id: 7101}"}]})", "level 1 record 0: \"Info\": [json.exception.parse_error"},
        {R"({"1": [{"Info": "{\"Id\":7101}"}, {"Position": {"X": 1}}]})",
         "level 1 record 1: a decoration without \"Info\""},
        {R"({"01": [{"Info": "{\"Id\":7101}"}]})", "level key \"01\" is not the plain text of its number"},
        {R"({"1": [{"Info": "{\"Id\":7101}"}], "01": [{"Info": "{\"Id\":7101}"}]})", "level key \"01\""},
        {"{\"1\": " + deep + "}", "nested deeper than"},
        {R"({"1": [{"Info": "{\"Id\":7101}", "WorldDirect": 4}]})", "level 1 record 0: \"WorldDirect\" 4 is outside 0 to 3"},
        {R"({"2": [{"Info": ""}, {"Info": "", "WorldDirect": -1}]})", "level 2 record 1: \"WorldDirect\" -1 is outside 0 to 3"},
        {R"({"0": [{"Size": {"X": 6, "Y": 0}}]})", "level 0 record 0: the room's \"Size\" is not above 0"},
        {R"({"0": [{"Size": {"X": -6, "Y": 6}}]})", "the room's \"Size\" is not above 0"},
        {R"({"1": [{"Info": "", "Position": {"X": 1e30}}]})", "level 1 record 0: a coordinate is out of range"},
        {R"({"1": [{"Info": "", "Position": {"Y": 1e309}}]})", "out_of_range"},
    };
    for (const Case& c : cases) {
        calls.clear();
        log->Clear();
        // The previous case ended in the menu, so each one needs a fresh room scene to load into.
        OpenRoom(UISceneRoom::Param(101, "map"));
        const auto shadows = Load(c.map);
        EXPECT_FALSE(shadows) << c.map;
        bool named = false;
        for (const std::string& line : log->Texts())
            named = named || (line.rfind("Room map cannot be read: ", 0) == 0 && line.find(c.reason) != std::string::npos);
        EXPECT_TRUE(named) << c.map << " -> " << (log->Texts().empty() ? "" : log->Texts().back());
        EXPECT_EQ(AlertTexts(), Strings{UISceneRoom::kInvalidRoomData}) << c.map;
        EXPECT_TRUE(areaManager->ListRooms().empty()) << c.map;
        RunChange();
        EXPECT_EQ(calls.back(), "menu") << c.map;
        Frames(200);  // the alert goes
    }
}

// The scene goes while the loader waits for a theme atlas: the load ends without touching it.
TEST_F(RoomManagerTest, ALoadWhoseSceneWentEndsQuietly) {
    auto task = roomManager->Setup(
        "{\"0\": [" + kRoom + "], \"1\": [" + Deco("{\\\"Id\\\":7103}", R"({"X": 3, "Y": 3})") + "]}", kDefault);
    // The load has to be still pending here, otherwise destroying the scene would prove nothing.
    ASSERT_FALSE(task.IsCompleted());
    host::Object::DestroyImmediate(roomManager->gameObject());
    for (int i = 0; i < 10 && !task.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(task.IsCompleted());
    // The result is empty as for a damaged map, but without the alert, since there is no scene
    // left to send back.
    EXPECT_FALSE(task.Result());
    EXPECT_FALSE(Find(7103)) << "nothing built for a gone scene";
    EXPECT_TRUE(AlertTexts().empty());
}

// Both figures fit a first half plus the index's share of the second: 50 + 50 * 3 / 4 = 87.5 shows
// as 88%, and 50 + 50 * 1 / 4 = 62.5 shows as 63%. Nothing is shown until the atlas is there, and
// an atlas already loaded reports at once, even if that lowers the figure.
TEST_F(RoomManagerTest, AThemeLoadShowsItsShareOfTheProgressOnceLoaded) {
    const std::string before = overlay->percentText();
    auto last = RoomManager::LoadATheme(7001, 3, 4);
    EXPECT_FALSE(last.IsCompleted());
    EXPECT_EQ(overlay->percentText(), before);
    for (int i = 0; i < 10 && !last.IsCompleted(); ++i) Frame();
    EXPECT_EQ(overlay->percentText(), "88%");
    auto second = RoomManager::LoadATheme(7001, 1, 4);
    EXPECT_TRUE(second.IsCompleted()) << "already loaded";
    EXPECT_EQ(overlay->percentText(), "63%") << "each load reports its own index";
}

TEST_F(RoomManagerTest, TheSilhouetteAtlasIsLoadedWithTheSceneAndSurvivesClearing) {
    Frames(5);
    ASSERT_TRUE(VelmoResourceManager::GetAtlas(RoomManager::kShadowAtlas));
    // ClearAll runs on a newly made manager, yet the atlas is looked up statically, so this shows
    // that clearing spares the silhouettes.
    host::GameObject::Create("Resources")->AddComponent<VelmoResourceManager>()->ClearAll();
    EXPECT_TRUE(VelmoResourceManager::GetAtlas(RoomManager::kShadowAtlas));
}

TEST(RoomManagerMap, TheCentreOfASizeIsItsWorldPointMirroredInY) {
    // The expected point is computed by IsoWorld and not written out, so the test checks only the
    // mirroring and holds for any tile scale.
    const host::Vector2 world = IsoWorld::IsoToWorld({10, 6, 0});
    EXPECT_EQ(RoomManager::GetCenterMapPos({10, 6, 0}), Vector3(world.x, -world.y, 0));
}

}  // namespace
}  // namespace velmo

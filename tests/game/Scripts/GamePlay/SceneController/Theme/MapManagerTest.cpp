// The theme map loader on the room scene's objects and the room loader's construction: levels in
// ascending order, every room numbered by its Info, every decoration that is not static answered and none
// shown as a silhouette, the deco themes of a room theme loaded first and each new atlas reported once,
// and every damaged map ending in the alert and the menu's Theme tab.
#include "game/Scripts/GamePlay/SceneController/Theme/MapManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Theme/RoomDeco.h"
#include "host/core/GameObject.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"

namespace velmo {
namespace {

using Strings = std::vector<std::string>;
constexpr int kTheme = 520010;

// Builds one record of a level. The info goes in as it is, so its quotes must already be escaped,
// as Id leaves them. Without a position the field is left out, and more must bring its own leading
// comma because it is pasted in front of the closing brace.
std::string Deco(const std::string& info, const std::string& position = "", const std::string& more = "") {
    std::string record = "{\"Info\": \"" + info + "\"";
    if (!position.empty()) record += ", \"Position\": " + position;
    return record + more + "}";
}
// The backslashes stay in the text, since this object travels as a string inside the outer JSON:
// Id(7101) gives {\"Id\":7101} with both backslashes in place. Fields passed in more need the same
// escaping and a leading comma.
std::string Id(int id, const std::string& more = "") { return "{\\\"Id\\\":" + std::to_string(id) + more + "}"; }
const std::string kRoom = "{\"Info\": \"" + Id(101000) + "\", \"Size\": {\"X\": 6, \"Y\": 6, \"Z\": 1}}";

class MapManagerTest : public testing::RoomSceneFixture {
protected:
    // The tables and bundles have to exist before the room opens and a map looks its decorations
    // up. The loader sits on the room manager's own object and builds through it; rooms then
    // collects ids in the order in which the rooms are created.
    MapManagerTest() {
        LoadDecoTables();
        WriteDecoBundles();
        end = testing::SetupEnd::Never;  // the scene stays open; the tests drive the loader
        OpenRoom(UISceneRoom::Param(101, "map"));
        map = roomManager->gameObject()->AddComponent<MapManager>();
        map->SetRoomBuilder(roomManager.Get());
        map->EventCreateARoom.Subscribe([this](DecoRoot* room) { rooms.push_back(room->ParseInfo<DecoInfo>()->Id); });
    }
    // Kept out of the constructor because a listener changes the outcome: an atlas that fails to
    // load merely skips its decorations while nobody listens, but damages the whole map once
    // somebody does.
    void ListenForAtlases() {
        map->EventLoadedNewDecoThemeAtlas.Subscribe([this](const std::string& name) { atlases.push_back(name); });
    }
    // Makes kTheme the one row of the table. The argument fills the last column, where several
    // deco themes are parted by semicolons, as in 7001;7002.
    void LoadRoomThemeRow(const std::string& allThemes) {
        ConfigManager::ConfigRoomTheme().LoadFromString(testing::TableText(
            "Id\tName\tCompletedReward\tStickerType\tMainColor\tAllThemes",
            {std::to_string(kTheme) + "\tFirst\t1_500\tNone\tYellow\t" + allThemes}));
    }
    // Init works across frames, so they are pumped here, at most 30. An empty optional means that
    // the map failed; an optional holding an empty list means that it loaded and had nothing to
    // answer.
    std::optional<MapManager::Silhouettes> Load(const std::string& json, int mapId = kTheme) {
        host::Task<std::optional<MapManager::Silhouettes>> task = map->Init(mapId, json);
        for (int i = 0; i < 30 && !task.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    static std::vector<int> Ids(const MapManager::Silhouettes& decos) {
        std::vector<int> ids;
        for (const QLXDecoShadow& s : decos) ids.push_back(s.Id);
        return ids;
    }
    bool Logged(const std::string& part) {
        for (const std::string& line : log->Texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    host::Ref<MapManager> map;
    std::vector<int> rooms;
    Strings atlases;
};

TEST_F(MapManagerTest, LevelsLoadAscendingRoomsTakeTheirInfosIdAndEveryDecoThatIsNotStaticAnswers) {
    // Levels 0, 1, 10 and 2 out of order, a word skipped; a level-1 record with a Size is a room.
    const std::string json =
        "{\"10\": [" + Deco(Id(7103), R"({"X": 3, "Y": 3})") + "], \"name\": 3, \"2\": [" +
        Deco(Id(7102), R"({"X": 1, "Y": 1, "Z": 1})") + "], \"1\": [" +
        Deco(Id(7101), R"({"X": 1, "Y": 1})", ", \"Group\": 5") + ", " +
        Deco(Id(7104, ",\\\"FillIndex\\\":0"), R"({"X": 4, "Y": 1})") + ", " +
        Deco(Id(7104, ",\\\"IsStatic\\\":true"), R"({"X": 1, "Y": 4})") + ", " +
        R"({"Position": {"X": 6}, "Size": {"X": 4, "Y": 6, "Z": 1}})" + "], \"0\": [" + kRoom + "]}";
    // The keys are ordered as numbers: level 1 gives 7101 and 7104, level 2 gives 7102 and level
    // 10 gives 7103. Ordered as text, 10 would come before 2 and 7103 before 7102.
    const auto decos = Load(json);
    ASSERT_TRUE(decos);
    EXPECT_EQ(Ids(*decos), (std::vector<int>{7101, 7104, 7102, 7103})) << "the filled one too; the static one not";
    // The level-1 room has no Info, and one room was built before it, hence the id 1.
    EXPECT_EQ(rooms, (std::vector<int>{101000, 1})) << "by its Info, else by the rooms built before it";
    EXPECT_EQ(map->MapId(), kTheme);
    for (const QLXDecoShadow& shadow : *decos) {
        ASSERT_TRUE(shadow.Deco());
        EXPECT_FALSE(shadow.Deco()->IsShowingShadow()) << "a theme shows its decorations, not silhouettes";
        EXPECT_TRUE(shadow.Deco()->Spr()->enabled());
        EXPECT_EQ(shadow.Group, 0) << "the template's group, not the map's";
    }
    EXPECT_EQ((*decos)[0].Deco()->PieceParent()->DecoParent(), areaManager->ListRooms()[0]);
}

// An empty answer is not a failure: one deco is static and the other has no row, so neither is
// listed, yet the optional is set.
TEST_F(MapManagerTest, AMapOfScenerySucceedsEmptyAndASecondMapReplacesTheFirst) {
    const auto decos = Load("{\"0\": [" + kRoom + "], \"1\": [" +
                            Deco(Id(7104, ",\\\"IsStatic\\\":true"), R"({"X": 1, "Y": 1})") + ", " +
                            Deco(Id(7999), R"({"X": 3, "Y": 3})") + "]}");
    ASSERT_TRUE(decos) << "a deco without a row is skipped without failing the map";
    EXPECT_TRUE(decos->empty());
    ASSERT_TRUE(Load("{\"0\": [" + kRoom + "]}"));
    // One room, not two, shows that the second load cleared away what the first had built.
    EXPECT_EQ(areaManager->ListRooms().size(), 1u);
    map->RemoveAllRooms();
    EXPECT_TRUE(areaManager->ListRooms().empty());
}

TEST_F(MapManagerTest, AnIdBelowOneBuildsNothingAndStaysInTheScene) {
    // The JSON is sound here, so the id alone causes the refusal. Unlike a damaged map, it leaves
    // the room scene open.
    EXPECT_FALSE(Load("{\"0\": [" + kRoom + "]}", 0));
    EXPECT_TRUE(Logged("Id invalid: 0"));
    EXPECT_TRUE(areaManager->ListRooms().empty());
    EXPECT_FALSE(map->HasLeft());
    Frames(5);
    EXPECT_EQ(sceneManager->CurrentScene(), "scene_room");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "menu"), 0);
}

TEST_F(MapManagerTest, TheRoomThemesDecoThemesLoadFirstAndEachNewAtlasIsReportedOnce) {
    LoadRoomThemeRow("7001");
    ListenForAtlases();
    const std::string json = "{\"0\": [" + kRoom + "], \"1\": [" + Deco(Id(7101), R"({"X": 1, "Y": 1})") + ", " +
                             Deco(Id(7103), R"({"X": 3, "Y": 3})") + "]}";
    ASSERT_TRUE(Load(json));
    // The room theme's row and both decorations need 7001, so a single entry shows that a loaded
    // atlas is not reported again.
    EXPECT_EQ(atlases, Strings{"7001"});
}

TEST_F(MapManagerTest, WithoutItsRoomThemeRowTheMapLoadsItsAtlasAtTheFirstDecoOnly) {
    ListenForAtlases();
    const std::string json = "{\"0\": [" + kRoom + "], \"1\": [" + Deco(Id(7101), R"({"X": 1, "Y": 1})") + ", " +
                             Deco(Id(7103), R"({"X": 3, "Y": 3})") + "]}";
    ASSERT_TRUE(Load(json));
    // A missing row is logged and no more; the atlas then comes in with 7101, and 7103 finds it
    // already loaded.
    EXPECT_TRUE(Logged("roomTheme record not exist 520010"));
    EXPECT_EQ(atlases, Strings{"7001"});
}

TEST_F(MapManagerTest, AnAtlasThatDoesNotLoadOnlySkipsItsDecosWhileNobodyListens) {
    const auto decos = Load("{\"0\": [" + kRoom + "], \"1\": [" + Deco(Id(7105), R"({"X": 1, "Y": 1})") + ", " +
                            Deco(Id(7103), R"({"X": 3, "Y": 3})") + "]}");
    ASSERT_TRUE(decos);
    EXPECT_EQ(Ids(*decos), std::vector<int>{7103});
    EXPECT_FALSE(map->HasLeft());
}

struct DamagedMap {
    const char* name;
    std::string json;
    bool listen = false;
    std::string roomThemes;  // the room theme row's AllThemes; none when empty
};

class MapManagerDamagedMap : public MapManagerTest, public ::testing::WithParamInterface<DamagedMap> {};

TEST_P(MapManagerDamagedMap, EndsInTheAlertAndTheMenusThemeTab) {
    const DamagedMap& c = GetParam();
    if (!c.roomThemes.empty()) LoadRoomThemeRow(c.roomThemes);
    if (c.listen) ListenForAtlases();
    EXPECT_FALSE(Load(c.json));
    EXPECT_TRUE(map->HasLeft());
    EXPECT_TRUE(Logged("Error: "));
    RunChange();
    EXPECT_EQ(AlertTexts(), Strings{"Invalid map Data 520010"});
    ASSERT_EQ(sceneManager->CurrentScene(), "scene_menu");
    const auto* param = std::any_cast<UISceneMenu::Param>(&sceneManager->Param());
    ASSERT_TRUE(param);
    EXPECT_EQ(param->MenuTab, UISceneMenu::MenuTab::Theme);
}

// The last two cases are damaged only because somebody listens. Without a listener 7105 would just
// be skipped, and in 7001;7002 it is the second atlas that fails, since 7001 loads in the tests
// above. The names become part of the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    MapManager, MapManagerDamagedMap,
    ::testing::Values(DamagedMap{"NotJson", "{\"0\": [", false, ""},
                      DamagedMap{"LevelNotAnArray", "{\"0\": 5}", false, ""},
                      DamagedMap{"DecoWithoutInfo", "{\"0\": [" + kRoom + "], \"1\": [{\"Position\": {\"X\": 1}}]}", false, ""},
                      DamagedMap{"LevelWithALeadingZero", "{\"0\": [" + kRoom + "], \"01\": []}", false, ""},
                      DamagedMap{"DirectionOutsideZeroToThree",
                                 "{\"0\": [" + kRoom + "], \"1\": [" + Deco(Id(7101), "", ", \"WorldDirect\": 4") + "]}",
                                 false, ""},
                      DamagedMap{"RoomWithoutASize", R"({"0": [{"Info": "{\"Id\":101000}", "Size": {"X": 0, "Y": 6}}]})",
                                 false, ""},
                      DamagedMap{"RoomInfoNotJson", R"({"0": [{"Info": "{", "Size": {"X": 6, "Y": 6}}]})", false, ""},
                      DamagedMap{"DecoAtlasFailsWhileListened",
                                 "{\"0\": [" + kRoom + "], \"1\": [" + Deco(Id(7105), R"({"X": 1, "Y": 1})") + "]}",
                                 true, ""},
                      DamagedMap{"RoomThemesAtlasFailsWhileListened", "{\"0\": [" + kRoom + "]}", true, "7001;7002"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapManagerTest, RoomDecoSortsARoomsDecorationsAndLogsItsCountsOnlyWhenAsked) {
    const std::string json = "{\"0\": [" + kRoom + "], \"1\": [" + Deco(Id(7101), R"({"X": 1, "Y": 1})") + ", " +
                             Deco(Id(7103), R"({"X": 3, "Y": 3})") + ", " +
                             Deco(Id(7104, ",\\\"IsStatic\\\":true"), R"({"X": 4, "Y": 1})") + "], \"2\": [" +
                             Deco(Id(7102), R"({"X": 1, "Y": 1, "Z": 1})") + "]}";
    ASSERT_TRUE(Load(json));
    RoomDeco sorted;
    sorted.Setup(areaManager->ListRooms()[0]);
    // 7101, 7102, 7103 and 7104 make four. Without the static 7104 three are left to fill, and
    // without 7102, which stands on 7101, two of those are current.
    EXPECT_EQ(sorted.LstAllInRoom.size(), 4u);
    EXPECT_EQ(sorted.LstIndoorStatics.size(), 1u);
    EXPECT_EQ(sorted.LstAllNeedFillShadow.size(), 3u) << "the rug, the table and the vase on it";
    EXPECT_EQ(sorted.LstCurShadows.size(), 2u) << "the vase stands on the table, not on a floor";
    EXPECT_FALSE(Logged("finish setup decos"));
    // The UI manager lets only errors through; the counts are plain lines.
    const host::LogType filter = host::Debug::filter();
    // With the filter as it stands the plain count lines would never reach the log that is
    // searched below.
    host::Debug::SetFilter(host::LogType::Log);
    sorted._needLogDebug = true;
    // The second Setup on the same object gives the same four, so the lists are filled anew and do
    // not grow.
    sorted.Setup(areaManager->ListRooms()[0]);
    EXPECT_TRUE(Logged("finish setup decos:"));
    EXPECT_TRUE(Logged("all: 4, curShadow 2, all need fill 3, static 1, tile 0, wall 0."));
    // The filter is shared by the whole process; as EXPECT does not leave the test, this line runs
    // even after a failed check.
    host::Debug::SetFilter(filter);
}

TEST(MapManagerCentre, IsTheWorldPointWithYNegated) {
    const host::Vector2 world = IsoWorld::IsoToWorld({3, 1, 0});
    EXPECT_EQ(MapManager::GetCenterMapPos(3, 1, 0), host::Vector3(world.x, -world.y, 0));
}

}  // namespace
}  // namespace velmo

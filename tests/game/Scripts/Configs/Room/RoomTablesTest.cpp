/*
 * Checks the room, challenge, findout, theme, type, level and wonder tables from loading to
 * lookup. Text is parsed into typed records, a cell that cannot be read drops its row with a
 * logged error, and lookups then answer by id, group or position. Random picks use the shared
 * host::Random, except the reward draw, which uses a generator owned by its table. Tests that
 * expect messages open the log capture before the calls that produce them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Configs/Findout/ConfigFindout.h"
#include "game/Scripts/Configs/Findout/ConfigFindoutReward.h"
#include "game/Scripts/Configs/Room/ConfigLevelChallenge.h"
#include "game/Scripts/Configs/Room/ConfigRoom.h"
#include "game/Scripts/Configs/Room/ConfigRoomChallenge.h"
#include "game/Scripts/Configs/Room/ConfigRoomTheme.h"
#include "game/Scripts/Configs/Room/ConfigRoomType.h"
#include "game/Scripts/Configs/Wonder/ConfigWonder.h"
#include "host/core/Debug.h"
#include "host/core/Random.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"

namespace velmo {
namespace {

using testing::FixtureTables;
using testing::TableText;

// Sixteen columns in the order used by RoomRow. Adjacent string literals join, so the split
// "MinCoinRewa" and "rd" still form one column name.
const std::string kRoomHeader =
    "Id\tName\tTypeId\tThemeId\tShadowHexColor\tAllThemes\tDifficultyLevel\tEnergy\tTimeoutInSec\tMinCoinRewa"
    "rd\t"
    "MaxCoinReward\tLostCoinPerSecond\tPlayMode\tDecoEachTurn\tShadowEachTurn\tBackgroundID";

// A room row with the given AllThemes, PlayMode and LostCoinPerSecond cells.
std::string RoomRow(int id, const std::string& allThemes = "", const std::string& playMode = "Normal",
                    const std::string& lostCoin = "1") {
    // The two tabs after 520010 leave ShadowHexColor empty; removing one would shift the later
    // cells by a column.
    return std::to_string(id) + "\tRoom\t510010\t520010\t\t" + allThemes + "\tEasy\t5\t120\t50\t200\t" +
           lostCoin + "\t" + playMode + "\t0\t0\t1";
}

TEST(ConfigRoom, RoadPositionsCountRowsFromOne) {
    host::ScopedLogCapture log;
    ConfigRoom rooms;
    rooms.LoadFromString(FixtureTables().at("ConfigRoom"));
    // Numbers the loaded rows from one in table order, so it comes after the load.
    rooms.SetUpIndex();
    EXPECT_EQ(rooms.MapRoomIndex(), (std::map<int, int>{{1, 100000}, {2, 100001}, {3, 100002}}));
    // Valid positions here are 1 to 3. Both 0 and 4 give -1 without a message, whereas an unknown
    // id passed to GetIndexById gives -1 and is logged.
    EXPECT_EQ(rooms.GetIdByIndex(0), -1);
    EXPECT_EQ(rooms.GetIdByIndex(1), 100000);
    EXPECT_EQ(rooms.GetIdByIndex(4), -1);
    EXPECT_EQ(rooms.GetIndexById(100002), 3);
    // Checked before the failing lookup, so the one message expected below can only come from that
    // lookup.
    EXPECT_TRUE(log->lines().empty());
    EXPECT_EQ(rooms.GetIndexById(123), -1);
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"GetIndexById error 123"}));
}

TEST(ConfigRoom, ListsAreNoneRatherThanEmpty) {
    ConfigRoom rooms;
    rooms.LoadFromString(FixtureTables().at("ConfigRoom"));
    EXPECT_EQ(rooms.GetListByThemeId(520011)->size(), 1u);
    // An unknown theme or type gives null, so the size may be read only after a null check.
    EXPECT_EQ(rooms.GetListByThemeId(529999), nullptr);
    EXPECT_EQ(rooms.GetListByTypeId(0), nullptr);
    EXPECT_EQ(rooms.GetById(100001)->LostCoinPerSecond, 2.0f);
    EXPECT_EQ(rooms.GetById(100002)->LostCoinPerSecond, 0.25f);
}

TEST(ConfigRoom, PlayModeCellsReadByNameInAnyCase) {
    struct Case {
        const char* cell;
        bool loads;
        FillShadowPlayMode mode;
    };
    // Names match in any case and with spaces around them, and an empty cell means Normal. An
    // unknown name or a number such as "2" rejects the row; the mode given for those two cases is
    // not compared.
    const Case cases[] = {
        {"ShadowTurnLimitDeco", true, FillShadowPlayMode::ShadowTurnLimitDeco},
        {"decoturn", true, FillShadowPlayMode::DecoTurn},
        {"  Findout ", true, FillShadowPlayMode::Findout},
        {"", true, FillShadowPlayMode::Normal},
        {"Sideways", false, FillShadowPlayMode::Normal},
        {"2", false, FillShadowPlayMode::Normal},
    };
    for (const Case& c : cases) {
        host::ScopedLogCapture log;
        ConfigRoom rooms;
        rooms.LoadFromString(TableText(kRoomHeader, {RoomRow(100000, "", c.cell)}));
        const ConfigRoomRecord* room = rooms.GetById(100000);
        // A rejected row is absent from the table, so its id finds nothing, and exactly one error
        // is logged for it.
        ASSERT_EQ(room != nullptr, c.loads) << c.cell;
        if (room) {
            EXPECT_EQ(room->PlayMode, c.mode) << c.cell;
        } else {
            EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u) << c.cell;
        }
    }
}

TEST(ConfigRoom, AllThemesIsReadOnceIntoTheIntegersOfTheCell) {
    struct Case {
        const char* cell;
        std::vector<int> themes;
    };
    // The cell is split at semicolons, and parts that are empty or not integers are skipped:
    // "200010;;x1;200011" leaves two themes. The row itself still loads.
    const Case cases[] = {
        {"200010;;x1;200011", {200010, 200011}},
        {"", {}},
        {"200012;", {200012}},
    };
    for (const Case& c : cases) {
        ConfigRoom rooms;
        rooms.LoadFromString(TableText(kRoomHeader, {RoomRow(100000, c.cell)}));
        const ConfigRoomRecord* room = rooms.GetById(100000);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->GetAllThemeUseInRoom(), c.themes) << c.cell;
        // Both calls return the same list object, so the cell is parsed once and references to the
        // list stay usable while the record lives.
        EXPECT_EQ(&room->GetAllThemeUseInRoom(), &room->GetAllThemeUseInRoom());
    }
    // A copy reads its own cell rather than the list of the row it came from.
    ConfigRoomRecord made;
    made.AllThemes = "1;2";
    // Reading the list before copying matters: it makes the source hold a parsed list, which the
    // copy must not take over. Otherwise the copy below could answer {1, 2} for a cell that says
    // "3".
    EXPECT_EQ(made.GetAllThemeUseInRoom(), (std::vector<int>{1, 2}));
    ConfigRoomRecord copy = made;
    copy.AllThemes = "3";
    EXPECT_EQ(copy.GetAllThemeUseInRoom(), (std::vector<int>{3}));
}

TEST(ConfigRoom, ARepeatedIdIsLoggedAndTheFirstRowAnswers) {
    host::ScopedLogCapture log;
    ConfigRoom rooms;
    // The differing AllThemes cells tell the two rows apart. Both stay in Records(), but the id
    // lookup keeps pointing at the first.
    rooms.LoadFromString(TableText(kRoomHeader, {RoomRow(100000, "1"), RoomRow(100000, "2")}));
    EXPECT_EQ(rooms.Records().size(), 2u);
    EXPECT_EQ(rooms.GetById(100000)->AllThemes, "1");
    EXPECT_TRUE(log->Contains("Trung id: velmo.ConfigRoomRecord,100000"));
}

TEST(RoomTables, LostCoinPerSecondIsAFloatForRoomsAndAnIntForChallenges) {
    host::ScopedLogCapture log;
    ConfigRoom rooms;
    rooms.LoadFromString(TableText(kRoomHeader, {RoomRow(100000, "", "Normal", "1.5")}));
    EXPECT_EQ(rooms.GetById(100000)->LostCoinPerSecond, 1.5f);

    ConfigRoomChallenge challenges;
    // The challenge table has its own, shorter column set, so kRoomHeader and RoomRow cannot be
    // used for it.
    const std::string header =
        "Id\tName\tShadowHexColor\tAllThemes\tDifficultyLevel\tEnergy\tTimeoutInSec\t"
        "MinCoinReward\tMaxCoinReward\tLostCoinPerSecond\tBackgroundID";
    challenges.LoadFromString(TableText(header, {"110000\tC\t\t\tEasy\t5\t120\t50\t200\t1.5\t1",
                                                 "110001\tC\t\t\tHard\t5\t120\t50\t200\t2\t1"}));
    // Only the row with the unreadable cell is lost; the row after it still loads.
    EXPECT_EQ(challenges.GetById(110000), nullptr);
    EXPECT_EQ(challenges.GetById(110001)->LostCoinPerSecond, 2);
    EXPECT_TRUE(
        log->Contains("Load config velmo.ConfigRoomChallengeRecord line: 2 column: 9 error text: '1.5'"));
}

TEST(RoomTables, TypesThemesLevelsAndWondersAnswerByKey) {
    ConfigRoomType types;
    types.LoadFromString(FixtureTables().at("ConfigRoomType"));
    EXPECT_EQ(types.GetById(510011)->IconType, IconType::Plant);
    EXPECT_EQ(types.GetById(510011)->MainColor, MainColorType::LimeGreen);
    EXPECT_EQ(types.GetListByUnlockType(RoomTypeUnlockType::TotalCompletedRoom), nullptr);

    ConfigRoomTheme themes;
    themes.LoadFromString(FixtureTables().at("ConfigRoomTheme"));
    EXPECT_EQ(themes.GetById(520010)->GetAllDecoThemeUsed(), (std::vector<int>{200010, 200011}));
    EXPECT_EQ(themes.GetById(1), nullptr);

    ConfigLevelChallenge levels;
    levels.LoadFromString(FixtureTables().at("ConfigLevelChallenge"));
    // The limits stay as the text of the cell; the table does not split "3_5" into numbers.
    EXPECT_EQ(levels.GetById(1)->LimitDecorMinMaxDecor, "3_5");
    EXPECT_EQ(levels.GetById(6)->Milestones, "");
    EXPECT_EQ(levels.GetById(7), nullptr);

    ConfigWonder wonders;
    wonders.LoadFromString(FixtureTables().at("ConfigWonder"));
    EXPECT_EQ(wonders.GetById(300000)->InsprieName, "The old tower");
    EXPECT_EQ(wonders.GetById(300001), nullptr);
}

TEST(RoomTables, RandomRoomsComeFromTheSharedGeneratorAndNoneFromAnEmptyChoice) {
    ConfigRoomChallenge challenges;
    challenges.LoadFromString(FixtureTables().at("ConfigRoomChallenge"));
    ConfigFindout findouts;
    findouts.LoadFromString(FixtureTables().at("ConfigFindout"));

    // Seeding twice with the same value must replay the same twenty rooms, which ties the picks to
    // the shared generator.
    host::Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(challenges.GetRoomRandomByType(DifficultyLevelType::Easy)->Id);
    host::Random::InitState(7);
    std::map<int, int> seen;
    for (int i = 0; i < 20; ++i) {
        const int id = challenges.GetRoomRandomByType(DifficultyLevelType::Easy)->Id;
        EXPECT_EQ(id, first[static_cast<std::size_t>(i)]);
        ++seen[id];
    }
    EXPECT_EQ(seen.size(), 2u);  // both easy rooms, never the hard one
    EXPECT_EQ(findouts.GetRoomRandomByType(DifficultyLevelType::Medium)->Id, 120001);
    EXPECT_NE(findouts.GetRoomRandom(), nullptr);

    // Opened after the successful draws, so the list compared below holds only the three failures.
    // Each message names the table, and the difficulty too when the choice was narrowed by one.
    host::ScopedLogCapture log;
    EXPECT_EQ(challenges.GetRoomRandomByType(DifficultyLevelType::Medium), nullptr);
    EXPECT_EQ(findouts.GetRoomRandomByType(DifficultyLevelType::Hard), nullptr);
    EXPECT_EQ(ConfigFindout().GetRoomRandom(), nullptr);
    EXPECT_EQ(log->Texts(host::LogType::Error),
              (std::vector<std::string>{"ConfigRoomChallenge Medium has no rows",
                                        "ConfigFindout Hard has no rows", "ConfigFindout has no rows"}));
}

TEST(ConfigFindout, RowsByPositionWithinTheTable) {
    ConfigFindout findouts;
    findouts.LoadFromString(FixtureTables().at("ConfigFindout"));
    // Positions count from zero here, unlike the road positions of ConfigRoom. The fixture has two
    // rows, so -1 and 2 both fall outside and give null.
    EXPECT_EQ(findouts.GetFindoutByIndex(-1), nullptr);
    EXPECT_EQ(findouts.GetFindoutByIndex(0)->Id, 120000);
    EXPECT_EQ(findouts.GetFindoutByIndex(2), nullptr);
    EXPECT_EQ(findouts.GetById(120001)->GetAllThemeUseInRoom(), (std::vector<int>{200011, 200012}));
    EXPECT_EQ(findouts.GetListRoomByType(DifficultyLevelType::Hard), nullptr);
}

const std::string kRewardHeader = "Id\tName\tMinNumber\tMaxNum\tRate";

TEST(ConfigFindoutReward, DrawsByTheRunningSumOfRates) {
    ConfigFindoutReward rewards;
    // The rates add up to 4, so rows 1 and 2 should each take a quarter of the draws and row 3
    // half: about 1000, 1000 and 2000 of 4000. The tolerance is 4000 / 20 = 200.
    rewards.LoadFromString(TableText(kRewardHeader, {"1\tA\t1\t2\t1", "2\tB\t1\t2\t1", "3\tC\t1\t2\t2"}));
    // This generator belongs to the table, so seeding host::Random would not make these draws
    // repeatable.
    rewards.Generator().InitState(11);
    std::map<int, int> counts;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) ++counts[rewards.GetRandomRewardByRate()->Id];
    EXPECT_NEAR(counts[3], draws / 2, draws / 20);
    EXPECT_NEAR(counts[1], draws / 4, draws / 20);
    EXPECT_NEAR(counts[2], draws / 4, draws / 20);

    // The same seed gives the same draws.
    std::vector<int> a, b;
    rewards.Generator().InitState(3);
    for (int i = 0; i < 10; ++i) a.push_back(rewards.GetRandomRewardByRate()->Id);
    rewards.Generator().InitState(3);
    for (int i = 0; i < 10; ++i) b.push_back(rewards.GetRandomRewardByRate()->Id);
    EXPECT_EQ(a, b);
}

TEST(ConfigFindoutReward, AZeroTotalGivesTheFirstRowAndAnEmptyTableNone) {
    ConfigFindoutReward rewards;
    // With a total of zero there is nothing to weigh, and the first row is the defined answer.
    // Twenty draws make a chance pick of row 4 unlikely to pass.
    rewards.LoadFromString(TableText(kRewardHeader, {"4\tA\t1\t2\t0", "5\tB\t1\t2\t0"}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rewards.GetRandomRewardByRate()->Id, 4);
    // An empty table has no first row to fall back on, so it gives null.
    ConfigFindoutReward empty;
    EXPECT_EQ(empty.GetRandomRewardByRate(), nullptr);
}

}  // namespace
}  // namespace velmo

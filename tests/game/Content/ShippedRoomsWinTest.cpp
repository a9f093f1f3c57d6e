// Every shipped room, opened through the scene manager into the real room scene with its own set-up,
// played to its win by the game's own help booster alone, with its clock running: the win comes once,
// within a bounded number of fills, and is recorded. On the way every silhouette is dealt at some turn,
// the tray never holds an item no silhouette left accepts (unless the mode deals decoys), and a timed
// room still has time on its clock at the booster's pace. One case per table row, so the rooms run
// side by side in the suite's shards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "host/core/GameObject.h"
#include "host/core/Random.h"
#include "host/render/Screen.h"
#include "tests/game/Content/GameContentFixture.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/Mode/TurnModeFakes.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"

namespace velmo {
namespace {

// A room to play: its id, the mode it is dealt in, and for a challenge day the amounts of its turns.
struct ShippedRoom {
    int id = 0;
    std::string mode;
    int amountDeco = 0;
    int amountShadow = 0;
};

using Row = std::map<std::string, std::string>;

// The rows of content/bundles/configs/<table>.tsv, read from the sources when the cases are made, so a
// new row is a new case.
std::vector<Row> TableRows(const std::string& table) {
    const char* source = std::getenv("VELMO_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(source ? source : ".") / "content" / "bundles" / "configs" / (table + ".tsv"));
    std::vector<Row> rows;
    std::string line;
    if (!std::getline(in, line)) return rows;
    std::vector<std::string> header;
    for (std::stringstream cells(line); std::getline(cells, line, '\t');) header.push_back(line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        Row row;
        std::stringstream cells(line);
        for (const std::string& name : header) std::getline(cells, row[name], '\t');
        rows.push_back(std::move(row));
    }
    return rows;
}

int Number(const Row& row, const std::string& column) {
    const auto found = row.find(column);
    return found == row.end() ? 0 : std::atoi(found->second.c_str());
}

std::vector<ShippedRoom> MainRooms() {
    std::vector<ShippedRoom> rooms;
    for (const Row& row : TableRows("ConfigRoom")) rooms.push_back({Number(row, "Id"), row.at("PlayMode")});
    if (rooms.empty()) rooms.push_back({0, "no ConfigRoom table"});
    return rooms;
}

// Every challenge room as the cycle of level rows can deal it: on a normal day, and in limited turns of
// either kind at the tightest and the loosest amounts the levels drawing its difficulty give.
std::vector<ShippedRoom> ChallengeDays() {
    struct Span {
        int minA = 1 << 20, maxA = 0, minB = 1 << 20, maxB = 0;
    };
    std::map<std::string, Span> spans;  // by difficulty
    const auto range = [](const std::string& minMax) {
        const auto bar = minMax.find('_');
        return std::pair{std::atoi(minMax.substr(0, bar).c_str()),
                         std::atoi(bar == std::string::npos ? minMax.c_str() : minMax.substr(bar + 1).c_str())};
    };
    for (const Row& level : TableRows("ConfigLevelChallenge")) {
        const auto [a0, a1] = range(level.at("LimitDecorMinMaxDecor"));
        const auto [b0, b1] = range(level.at("LimitDecorMinMaxShadow"));
        for (const std::string difficulty : {"Easy", "Medium", "Hard"}) {
            if (Number(level, difficulty + "Room") <= 0) continue;
            Span& span = spans[difficulty];
            span.minA = std::min(span.minA, a0);
            span.maxA = std::max(span.maxA, a1);
            span.minB = std::min(span.minB, b0);
            span.maxB = std::max(span.maxB, b1);
        }
    }
    std::vector<ShippedRoom> days;
    for (const Row& row : TableRows("ConfigRoomChallenge")) {
        const int id = Number(row, "Id");
        days.push_back({id, "Normal", 0, 0});
        const auto found = spans.find(row.at("DifficultyLevel"));
        if (found == spans.end()) continue;  // no level draws it
        const Span& s = found->second;
        for (const auto& [a, b] : {std::pair{s.minA, s.minB}, std::pair{s.maxA, s.maxB}}) {
            days.push_back({id, "LimitDeco", a, b});
            days.push_back({id, "LimitShadow", b, a});
        }
    }
    if (days.empty()) days.push_back({0, "no ConfigRoomChallenge table"});
    return days;
}

std::vector<ShippedRoom> FindoutRooms() {
    std::vector<ShippedRoom> rooms;
    for (const Row& row : TableRows("ConfigFindout")) rooms.push_back({Number(row, "Id"), "Findout"});
    if (rooms.empty()) rooms.push_back({0, "no ConfigFindout table"});
    return rooms;
}

std::string CaseName(const ::testing::TestParamInfo<ShippedRoom>& info) {
    std::string mode;
    for (char c : info.param.mode)
        if (std::isalnum(static_cast<unsigned char>(c))) mode += c;
    std::string name = std::to_string(info.param.id) + "_" + mode;
    if (info.param.amountDeco > 0)
        name += "_" + std::to_string(info.param.amountDeco) + "x" + std::to_string(info.param.amountShadow);
    return name;
}

class ShippedRoomsWin : public testing::RoomSceneFixtureOn<testing::GameContentFixture>,
                        public ::testing::WithParamInterface<ShippedRoom> {
protected:
    // A bound well over any room's fills: each fill is one booster press and its flight.
    static constexpr int kFramesPerFill = 240;

    void SetUp() override {
        GameContentFixture::SetUp();
        if (HasFatalFailure()) return;
        UseBuiltBundles();
        host::Screen::SetResolution(540, 960);
        host::Screen::SetDpi(258);
        withSetups = false;
        realRoomSetup = true;
        realFindoutSetup = true;
        PlayerDatabase::Parts parts;
        parts.Challenge = std::make_unique<testing::FakeChallenge>();
        hub = host::GameObject::Create("Hub")->AddComponent<PlayerDatabase>(std::move(parts));
        host::Object::DontDestroyOnLoad(hub->gameObject());
        host::Task<> rooms = hub->Room().Init();
        // The save's reads finish on the I/O thread: frames, each giving it a moment.
        for (int i = 0; i < 600 && !rooms.IsCompleted(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(rooms.IsCompleted()) << "the player's rooms never loaded";
    }

    // Through the scene manager, as the menu opens a room, to the pause overlay tapped away; the failure
    // names the room.
    ::testing::AssertionResult Open(int room) {
        const std::string map = BundleMapText(room);
        if (map.empty()) return ::testing::AssertionFailure() << "room " << room << " has no map in its bundle";
        OpenRoom(UISceneRoom::Param(room, map));
        RunChange(600);
        Frames(20);
        if (overlay->IsShowing()) return ::testing::AssertionFailure() << "room " << room << " never finished loading";
        if (!game || game->ListDecoShadows().empty())
            return ::testing::AssertionFailure() << "room " << room << " opened with no silhouettes";
        game->OnFillSuccess.Subscribe(game.Get(), [this](const QLXDecoShadow& s) { filled.push_back(s); });
        scene->OnClickResumeGame();
        return ::testing::AssertionSuccess();
    }

    // The tray's items that no silhouette still open accepts (same deco, same colour); a fill takes its
    // silhouette off the list.
    int ItemsNoSilhouetteAccepts() const {
        std::map<std::pair<int, int>, int> open;
        for (const QLXDecoShadow& s : game->ListDecoShadows()) ++open[{s.Id, s.Color}];
        int strays = 0;
        for (const auto& info : tray->LstInfos) strays += --open[{info->Id, info->Color}] < 0;
        return strays;
    }

    // Help-booster presses, one a second of play, until the win; the failure names the room, its mode
    // and the fill where it stuck.
    void PlayByTheBooster(const ShippedRoom& room) {
        const bool decoys = Mode().PlayMode() == FillShadowPlayMode::ShadowTurnLimitDeco;
        const size_t total = game->ListDecoShadows().size();
        const std::string where = "room " + std::to_string(room.id) + " (" + room.mode + ")";
        for (size_t n = 0; n <= total && !game->IsWinGame(); ++n) {
            if (!decoys) {
                ASSERT_EQ(ItemsNoSilhouetteAccepts(), 0) << where << ": the tray holds items no silhouette takes, fill " << n;
            }
            host::Task<bool> press = game->AutoFill();
            for (int i = 0; i < kFramesPerFill && !press.IsCompleted(); ++i) Frame();
            ASSERT_TRUE(press.IsCompleted()) << where << ": the booster never landed, fill " << n << " of " << total;
            ASSERT_TRUE(press.Result()) << where << ": the booster placed nothing at fill " << n << " of " << total
                                        << ", tray " << tray->LstInfos.size();
            hub->ActionUpdateSecondTimer.Invoke();
            Frames(2);
        }
        ASSERT_TRUE(game->IsWinGame()) << where << ": no win after " << filled.size() << " of " << total << " fills";
        EXPECT_EQ(filled.size(), total) << where << ": every silhouette dealt and filled once";
        if (timer->TotalTime() > 0) {
            EXPECT_GT(timer->TimeLeft(), 0) << where << ": the clock ran out at the booster's pace";
        }
        Frames(240);
        EXPECT_TRUE(UIRoomViewManager::Instance()->IsViewVisible(UIRoomViewManager::RoomViewType::RoomCompleted))
            << where << ": the completion";
        EXPECT_TRUE(game->WinRecord()) << where << ": recorded at the win";
        EXPECT_FALSE(timer->IsPlaying()) << where;
    }

    // The mode's name as the tables spell it.
    std::string ModeName() const {
        for (const auto& n : ConfigEnumNames(FillShadowPlayMode{}))
            if (n.value == Mode().PlayMode()) return std::string(n.name);
        return "?";
    }
    FillShadowGameMode& Mode() const { return *dynamic_cast<FillShadowGameMode*>(game->scene().ModeController.Get()); }

    PlayerDatabase* hub = nullptr;
    std::vector<QLXDecoShadow> filled;
};

using ShippedMainRoomWins = ShippedRoomsWin;

TEST_P(ShippedMainRoomWins, InItsOwnModeByTheHelpBoosterAlone) {
    const ShippedRoom room = GetParam();
    ASSERT_GT(room.id, 0) << room.mode;
    host::Random::InitState(static_cast<unsigned>(room.id));
    ASSERT_TRUE(Open(room.id));
    EXPECT_EQ(ModeName(), room.mode) << "room " << room.id;
    PlayByTheBooster(room);
    EXPECT_TRUE(hub->Room().IsCompletedRoom(room.id)) << "room " << room.id << " completed";
}

INSTANTIATE_TEST_SUITE_P(ConfigRoom, ShippedMainRoomWins, ::testing::ValuesIn(MainRooms()), CaseName);

using ShippedChallengeDayWins = ShippedRoomsWin;

TEST_P(ShippedChallengeDayWins, AsTodaysRoomByTheHelpBoosterAlone) {
    const ShippedRoom day = GetParam();
    ASSERT_GT(day.id, 0) << day.mode;
    host::Random::InitState(static_cast<unsigned>(day.id + day.amountDeco * 7 + day.amountShadow));
    auto data = testing::FakeChallenge::Day(day.id, day.mode == "Normal" ? "Normal" : "Limit", day.amountDeco, day.amountShadow);
    data.LimitMode = day.mode;
    dynamic_cast<testing::FakeChallenge&>(hub->Challenge()).today[day.id] = data;
    ASSERT_TRUE(Open(day.id));
    EXPECT_EQ(ModeName(), day.mode == "Normal" ? "Normal" : "ShadowTurnLimitDeco") << "challenge " << day.id;
    EXPECT_GT(timer->TotalTime(), 0) << "challenge " << day.id << " shows its countdown";
    PlayByTheBooster(day);
}

INSTANTIATE_TEST_SUITE_P(ConfigRoomChallenge, ShippedChallengeDayWins, ::testing::ValuesIn(ChallengeDays()), CaseName);

using ShippedFindoutWins = ShippedRoomsWin;

// The help booster's finds alone, a second of play each, until everything wanted is found.
TEST_P(ShippedFindoutWins, ByTheAutomaticFindAlone) {
    const ShippedRoom room = GetParam();
    ASSERT_GT(room.id, 0) << room.mode;
    host::Random::InitState(static_cast<unsigned>(room.id));
    const std::string map = BundleMapText(room.id);
    ASSERT_FALSE(map.empty()) << "find-out " << room.id << " has no map in its bundle";
    OpenRoom(UISceneRoom::Param(room.id, map, true));
    RunChange(600);
    ASSERT_FALSE(overlay->IsShowing()) << "find-out " << room.id << " never finished loading";
    ASSERT_TRUE(game && game->IsFindoutMode()) << "find-out " << room.id;
    Frames(20);
    scene->OnClickResumeGame();
    const size_t wanted = game->DecosShadowNeeded().size();
    ASSERT_GT(wanted, 0u) << "find-out " << room.id << " wants nothing";
    const ConfigFindoutRecord* row = ConfigManager::ConfigFindout().GetById(room.id);
    ASSERT_TRUE(row);
    EXPECT_EQ(wanted, static_cast<size_t>(row->ItemNeeded)) << "find-out " << room.id << ": the room holds what its row asks";
    int finds = 0;
    game->OnFindSuccess.Subscribe(game.Get(), [&finds] { ++finds; });
    for (size_t n = 0; n <= wanted && !game->IsWon(); ++n) {
        host::Task<bool> find = game->AutoFind();
        for (int i = 0; i < kFramesPerFill && !find.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(find.IsCompleted()) << "find-out " << room.id << ": the find never ended, find " << n << " of " << wanted;
        ASSERT_TRUE(find.Result()) << "find-out " << room.id << ": find " << n << " of " << wanted;
        hub->ActionUpdateSecondTimer.Invoke();
        Frames(2);
    }
    ASSERT_TRUE(game->IsWon()) << "find-out " << room.id << ": not won after " << finds << " of " << wanted << " finds";
    EXPECT_EQ(static_cast<size_t>(finds), wanted) << "find-out " << room.id << ": each wanted item found once";
    EXPECT_GT(timer->TimeLeft(), 0) << "find-out " << room.id << ": the clock ran out at the booster's pace";
    EXPECT_TRUE(game->WinRecord()) << "find-out " << room.id << ": recorded at the win";
}

INSTANTIATE_TEST_SUITE_P(ConfigFindout, ShippedFindoutWins, ::testing::ValuesIn(FindoutRooms()), CaseName);

}  // namespace
}  // namespace velmo

// The room set-up in the real room scene over a small room (a table and a rug on the floor, a vase on the
// table): the record it finds, the mode it chooses and the tray it deals, the clock, and every way a room
// that cannot be played leaves for the menu.
#include "game/Scripts/GamePlay/SceneController/Room/Mode/RoomModeController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Effect/BackgroundController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/core/GameObject.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/Mode/TurnModeFakes.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"

namespace velmo {
namespace {

using Mode = FillShadowPlayMode;
using Strings = std::vector<std::string>;
using testing::FakeChallenge;

// Info is a JSON object written as a string inside the JSON, hence the escaped quotes, while
// Position goes in as a plain object. Deco(7101, ...) gives an Info string that holds {"Id":7101}.
std::string Deco(int id, const std::string& position) {
    return "{\"Info\": \"{\\\"Id\\\":" + std::to_string(id) + "}\", \"Position\": " + position + "}";
}
// Key 0 holds the room itself, 6 by 6. Key 1 holds the two pieces on the floor, and key 2 the vase
// 7102, which shares the table's X and Y one step up in Z. The loader lists them as 7101, 7103,
// 7102, the order the full tray is checked against.
const std::string kMap = "{\"0\": [{\"Size\": {\"X\": 6, \"Y\": 6, \"Z\": 1}}], \"1\": [" +
                         Deco(7101, R"({"X": 1, "Y": 1})") + ", " + Deco(7103, R"({"X": 3, "Y": 3})") +
                         "], \"2\": [" + Deco(7102, R"({"X": 1, "Y": 1, "Z": 1})") + "]}";
// Only the room: nothing to fill.
const std::string kEmptyRoom = R"({"0": [{"Size": {"X": 6, "Y": 6, "Z": 1}}]})";

// Runs the real set-up on a scene built anew by each Play, with room tables written for these
// tests. The two turn-controller flags are read while the scene is being built, so a test must set
// them before it calls Play. The results are then read from the mode, the tray, the timer, the
// view and the log.
class RoomModeControllerTest : public testing::RoomSceneFixture {
protected:
    RoomModeControllerTest() {
        host::Screen::SetResolution(540, 960);
        LoadDecoTables();
        WriteDecoBundles();
        // The last three columns before the background are the mode and its counts per turn. Rows
        // 102 and 110 ask for the limited tray with one count at 0 or below. Rows 108 and 109 set
        // to 0 just the count their own mode deals by and leave the other at 2. Row 106 names no
        // theme, and 107 names one that does not load.
        ConfigManager::ConfigRoom().LoadFromString(testing::TableText(
            "Id\tName\tTypeId\tThemeId\tShadowHexColor\tAllThemes\tDifficultyLevel\tEnergy\tTimeoutInSec\t"
            "MinCoinReward\tMaxCoinReward\tLostCoinPerSecond\tPlayMode\tDecoEachTurn\tShadowEachTurn\tBackgroundID",
            {"101\tNormal room\t1\t2\t#FF0000\t7001\tEasy\t5\t180\t40\t120\t0.5\tNormal\t0\t0\t2",
             "102\tLimited, no count\t1\t2\t#FF0000\t7001\tEasy\t5\t180\t40\t120\t0.5\tShadowTurnLimitDeco\t3\t0\t1",
             "103\tLimited\t1\t2\t#FF0000\t7001\tEasy\t5\t180\t40\t120\t0.5\tShadowTurnLimitDeco\t3\t2\t1",
             "104\tDeco turns\t1\t2\t#FF0000\t7001\tEasy\t5\t180\t40\t120\t0.5\tDecoTurn\t2\t0\t1",
             "105\tFind-out row\t1\t2\t#FF0000\t7001\tEasy\t5\t180\t40\t120\t0.5\tFindout\t0\t0\t1",
             "106\tNo themes\t1\t2\t#FF0000\t\tEasy\t5\t180\t40\t120\t0.5\tNormal\t0\t0\t1",
             "107\tMissing theme\t1\t2\t#FF0000\t7999\tEasy\t5\t180\t40\t120\t0.5\tNormal\t0\t0\t1",
             "108\tEmpty batches\t1\t2\t#FF0000\t7001\tEasy\t5\t180\t40\t120\t0.5\tDecoTurn\t0\t2\t1",
             "109\tEmpty turns\t1\t2\t#FF0000\t7001\tEasy\t5\t180\t40\t120\t0.5\tShadowTurn\t2\t0\t1",
             "110\tLimited, negative\t1\t2\t#FF0000\t7001\tEasy\t5\t180\t40\t120\t0.5\tShadowTurnLimitDeco\t-1\t2\t1"}));
        // A challenge row has no mode and no counts per turn. Those come from the day's data, so
        // the tests add them through Challenges().
        ConfigManager::ConfigRoomChallenge().LoadFromString(testing::TableText(
            "Id\tName\tShadowHexColor\tAllThemes\tDifficultyLevel\tEnergy\tTimeoutInSec\tMinCoinReward\t"
            "MaxCoinReward\tLostCoinPerSecond\tBackgroundID",
            {"201\tMorning\t#00FF00\t7001\tMedium\t6\t150\t60\t150\t2\t3"}));
        withSetups = false;
        realRoomSetup = true;
        // Runs while the scene is being built, ahead of the room set-up that chooses a mode, so
        // swapping the turn controllers here still affects that choice.
        onBuild = [this](const RoomSceneBuilder::Objects& o) {
            controller = o.roomController;
            mode = o.gameMode;
            background = o.background;
            if (withoutTurnControllers) o.gameMode->SetControllers({});
            if (withTurnControllers) {
                for (auto* c : {&deco, &limit}) {
                    *c = host::GameObject::Create("Turns")->AddComponent<testing::RecordingTurnController>();
                    (*c)->calls = calls;
                }
                deco->name = "deco";
                limit->name = "limit";
                // The position decides which mode a controller serves: the first slot is used for
                // DecoTurn and the third for ShadowTurnLimitDeco. The empty slots leave their
                // modes without a controller.
                o.gameMode->SetControllers({deco, nullptr, limit, nullptr});
            }
        };
    }

    // Opens the room and runs the change; true when the room scene stayed.
    bool Play(int id, const std::string& map = kMap) {
        // Every Play starts with an empty call list and log, so what a test reads afterwards
        // belongs to the last room opened.
        calls->clear();
        log->Clear();
        OpenRoom(UISceneRoom::Param(id, map));
        RunChange();
        Frames(20);  // the in-room view's fade
        // A refused room ends up in the menu scene, so comparing the scene name is enough to tell
        // the two outcomes apart.
        return sceneManager->CurrentScene() == RoomSceneBuilder::kSceneName;
    }
    UIViewRoomPlay* View() const {
        return UIRoomViewManager::Instance()->ViewManager()->GetViewByName<UIViewRoomPlay>("RoomPlay");
    }
    // Keeps the tray's own order, since several tests check the order of dealing as well as the
    // items dealt.
    Strings TrayIds() const {
        Strings ids;
        for (const auto& info : tray->LstInfos) ids.push_back(std::to_string(info->Id));
        return ids;
    }
    // The hub is made on first use, so a test that never calls this plays without any challenge
    // data. It is kept across scene loads because the day is set before Play changes the scene.
    FakeChallenge& Challenges() {
        if (!hub) {
            PlayerDatabase::Parts parts;
            parts.Challenge = std::make_unique<FakeChallenge>();
            hub = host::GameObject::Create("Hub")->AddComponent<PlayerDatabase>(std::move(parts));
            host::Object::DontDestroyOnLoad(hub->gameObject());
        }
        return dynamic_cast<FakeChallenge&>(hub->Challenge());
    }

    testing::CallLog calls = std::make_shared<Strings>();
    // With both flags off, the scene keeps the turn controllers it was built with. This one
    // replaces them with recorders that log their Init calls, and the next one removes them all.
    bool withTurnControllers = false;
    bool withoutTurnControllers = false;
    host::Ref<RoomModeController> controller;
    host::Ref<FillShadowGameMode> mode;
    host::Ref<BackgroundController> background;
    // Both stay null unless withTurnControllers is set, and they are assigned again each time a
    // scene is built, so they refer to the newest room.
    testing::RecordingTurnController* deco = nullptr;
    testing::RecordingTurnController* limit = nullptr;
    PlayerDatabase* hub = nullptr;
};

TEST_F(RoomModeControllerTest, ANormalMainRoomDealsEverySilhouetteInLoaderOrderOnAHiddenDayClock) {
    ASSERT_TRUE(Play(101));
    EXPECT_FALSE(overlay->IsShowing()) << "the set-up finished the load";
    ASSERT_TRUE(View());
    EXPECT_TRUE(UIRoomViewManager::Instance()->IsViewVisible(UIRoomViewManager::RoomViewType::RoomPlay));
    ASSERT_TRUE(View()->param());
    EXPECT_EQ(View()->param()->TotalShadows, 3);
    EXPECT_TRUE(View()->param()->NeedSetupScroll);
    EXPECT_EQ(TrayIds(), (Strings{"7101", "7103", "7102"}));
    ASSERT_EQ(game->ListDecoShadows().size(), 3u);
    EXPECT_EQ(game->ListDecoShadows()[0].Id, 7101);
    EXPECT_EQ(mode->PlayMode(), Mode::Normal);
    const QLXDeco* table = game->ListDecoShadows()[0].Deco();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Spr()->color(), host::Color(1, 0, 0, 1)) << "the record's silhouette colour";

    // A full day, 24 * 60 * 60 seconds, takes the place of the 180 seconds in the row. A challenge
    // keeps the time of its own row.
    EXPECT_EQ(timer->TotalTime(), 86400);
    EXPECT_FALSE(timer->display().objTimer->activeSelf()) << "a main room's clock is hidden";
    EXPECT_FALSE(timer->IsPlaying()) << "paused behind the overlay";
    scene->OnClickResumeGame();
    EXPECT_TRUE(timer->IsPlaying());
    EXPECT_FALSE(log->Contains("not found")) << "background 2 was asked for";
}

TEST_F(RoomModeControllerTest, TheModeFollowsTheRecordAndATurnModeDealsItsOwnTray) {
    withTurnControllers = true;
    struct Case {
        int id;
        Mode mode;
        Strings calls;
        bool fullTray;
    };
    // Each expected call gives the recorder's name, the room id, the mode, the two counts per turn
    // and the number of silhouettes. Room 102 is limited with a shadow count of 0, so it turns
    // Normal, starts no controller and gets all three items.
    const Case cases[] = {
        {102, Mode::Normal, {}, true},
        {103, Mode::ShadowTurnLimitDeco, {"limit Init 103 ShadowTurnLimitDeco deco 3 shadow 2 of 3"}, false},
        {104, Mode::DecoTurn, {"deco Init 104 DecoTurn deco 2 shadow 0 of 3"}, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Play(c.id)) << c.id;
        EXPECT_EQ(mode->PlayMode(), c.mode) << c.id;
        EXPECT_EQ(*calls, c.calls) << c.id;
        ASSERT_TRUE(View()->param()) << c.id;
        EXPECT_EQ(View()->param()->NeedSetupScroll, c.fullTray) << c.id;
        EXPECT_EQ(View()->param()->TotalShadows, 3);
        // The recorders put nothing in the tray, so a size of 0 shows that the set-up leaves the
        // dealing to the turn controller.
        EXPECT_EQ(tray->LstInfos.size(), c.fullTray ? 3u : 0u) << c.id;
    }
    // The change to Normal must not be written back to the shared row, or one visit would alter
    // the table for everything else that reads it.
    EXPECT_EQ(ConfigManager::ConfigRoom().GetById(102)->PlayMode, Mode::ShadowTurnLimitDeco)
        << "the table keeps its row";
    ASSERT_TRUE(Play(102));
    EXPECT_EQ(mode->PlayMode(), Mode::Normal) << "and the room plays the same the next time";
}

// Row 104 is sound in itself, with a turn mode and a count of 2, so only the missing controller
// can cause the change to Normal. The room still opens, with the full tray.
TEST_F(RoomModeControllerTest, ATurnRoomWithoutItsControllerPlaysAsNormal) {
    withoutTurnControllers = true;
    ASSERT_TRUE(Play(104));
    EXPECT_EQ(log->Count("No controller for mode DecoTurn, played as Normal"), 1);
    EXPECT_EQ(mode->PlayMode(), Mode::Normal);
    EXPECT_EQ(TrayIds(), (Strings{"7101", "7103", "7102"}));
    EXPECT_EQ(game->ListDecoShadows().size(), 3u);
}

TEST_F(RoomModeControllerTest, ATurnRowDealingNothingPerTurnPlaysAsNormalWithOneLine) {
    withTurnControllers = true;
    // Each mode is judged by the count it deals by. Room 108 has 2 shadows per turn but 0
    // decorations, and DecoTurn needs decorations; room 109 is the opposite case for ShadowTurn.
    // The limited mode needs both counts above 0, so -1 and 2 is refused as well.
    const struct {
        int id;
        const char* line;
    } cases[] = {
        {108, "Room 108 deals nothing per turn in mode DecoTurn, played as Normal"},
        {109, "Room 109 deals nothing per turn in mode ShadowTurn, played as Normal"},
        {110, nullptr},  // the limited tray's own rule, without a line
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Play(c.id)) << c.id;
        EXPECT_EQ(mode->PlayMode(), Mode::Normal) << c.id;
        EXPECT_TRUE(calls->empty()) << "no controller started for " << c.id;
        EXPECT_EQ(TrayIds(), (Strings{"7101", "7103", "7102"})) << c.id;
        if (c.line) {
            EXPECT_EQ(log->Count(c.line), 1u) << c.id;
        }
    }
}

TEST_F(RoomModeControllerTest, TheScenesOwnTurnControllersDealTheTray) {
    ASSERT_TRUE(Play(104));
    EXPECT_EQ(mode->PlayMode(), Mode::DecoTurn);
    // The two floor pieces make up the first batch, with 7103 at (3, 3) ahead of 7101 at (1, 1),
    // which reverses the loader's order. The vase 7102 is not in this batch.
    EXPECT_EQ(TrayIds(), (Strings{"7103", "7101"})) << "the first batch of two, far to near";
    EXPECT_FALSE(log->Contains("No controller for mode"));
}

TEST_F(RoomModeControllerTest, AChallengeTakesItsDayDataAndShowsItsCountdown) {
    struct Case {
        bool withDay;
        std::string dayMode;
        Mode mode;
        bool normalLine;
    };
    withTurnControllers = true;
    // The case without a day has to come first: once Challenges() has created the hub and stored a
    // day for 201, both last for the rest of the test.
    const Case cases[] = {
        {false, "", Mode::Normal, true},
        {true, "Normal", Mode::Normal, false},
        {true, "Limit", Mode::ShadowTurnLimitDeco, false},
    };
    for (const Case& c : cases) {
        if (c.withDay) Challenges().today[201] = FakeChallenge::Day(201, c.dayMode, 4, 2);
        ASSERT_TRUE(Play(201)) << c.dayMode;
        EXPECT_EQ(mode->PlayMode(), c.mode) << c.dayMode;
        EXPECT_EQ(log->Contains("Room challenge 201 is not of today, played as Normal"), c.normalLine);
        EXPECT_EQ(timer->TotalTime(), 150);
        EXPECT_TRUE(timer->display().objTimer->activeSelf()) << "a challenge shows its clock";
        scene->OnClickResumeGame();
        EXPECT_TRUE(timer->IsPlaying());
    }
    // Play empties the list each time, so this is the call of the last case alone. The 4 and 2
    // come from the day, and the 3 is the number of silhouettes in the map.
    EXPECT_EQ(*calls, (Strings{"limit Init 201 ShadowTurnLimitDeco deco 4 shadow 2 of 3"}));
}

TEST_F(RoomModeControllerTest, AChallengeRowBecomesARoomRecord) {
    ConfigRoomChallengeRecord row;
    row.Id = 201;
    row.Name = "Morning";
    row.ShadowHexColor = "#00FF00";
    row.AllThemes = "7001;7002";
    row.DifficultyLevel = DifficultyLevelType::Hard;
    row.Energy = 6;
    row.TimeoutInSec = 150;
    row.MinCoinReward = 60;
    row.MaxCoinReward = 150;
    row.LostCoinPerSecond = 2;
    row.BackgroundID = 3;
    // The mode and both counts per turn are passed in separately because the challenge row has no
    // such columns. The themes stay one text in the record and are split at the semicolon when
    // asked for.
    const ConfigRoomRecord normal = RoomModeController::ToRoomRecord(row, "Normal", 4, 2);
    EXPECT_EQ(normal.Id, 201);
    EXPECT_EQ(normal.Name, "Morning");
    EXPECT_EQ(normal.ShadowHexColor, "#00FF00");
    EXPECT_EQ(normal.GetAllThemeUseInRoom(), (std::vector<int>{7001, 7002}));
    EXPECT_EQ(normal.DifficultyLevel, DifficultyLevelType::Hard);
    EXPECT_EQ(normal.Energy, 6);
    EXPECT_EQ(normal.TimeoutInSec, 150);
    EXPECT_EQ(normal.MinCoinReward, 60);
    EXPECT_EQ(normal.MaxCoinReward, 150);
    EXPECT_FLOAT_EQ(normal.LostCoinPerSecond, 2.0f);
    EXPECT_EQ(normal.BackgroundID, 3);
    EXPECT_EQ(normal.PlayMode, Mode::Normal);
    EXPECT_EQ(normal.DecoEachTurn, 4);
    EXPECT_EQ(normal.ShadowEachTurn, 2);
    // A challenge row has no type or theme of its own, so both must stay 0 in the record.
    EXPECT_EQ(normal.TypeId, 0);
    EXPECT_EQ(normal.ThemeId, 0);
    // Only the exact word Normal gives the normal mode. Any other text, even the same word in
    // lower case, gives the limited one.
    for (const char* other : {"Limit", "normal", ""})
        EXPECT_EQ(RoomModeController::ToRoomRecord(row, other, 4, 2).PlayMode, Mode::ShadowTurnLimitDeco) << other;
}

TEST_F(RoomModeControllerTest, ARoomThatCannotBePlayedLeavesForTheMenuWithItsLine) {
    struct Case {
        int id;
        std::string map;
        std::string line;
        std::string alert;
    };
    // An unknown room id shows its log line to the player as the alert, while the other four cases
    // show the general text about invalid room data. Room 105 has a good map and a known row, but
    // Findout is not a mode this set-up can play.
    const Case cases[] = {
        {101, "", "Param Json Is Null!", UISceneRoom::kInvalidRoomData},
        {999, kMap, "Error! ConfigRoomRecord null 999", "Error! ConfigRoomRecord null 999"},
        {105, kMap, "Room 105 cannot be played in mode Findout", UISceneRoom::kInvalidRoomData},
        {101, kEmptyRoom, "Room 101 has no silhouette to fill", UISceneRoom::kInvalidRoomData},
        {101, "not a map", "", UISceneRoom::kInvalidRoomData},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Play(c.id, c.map)) << c.id << " " << c.map;
        // An empty line means that no particular log text is checked for that case, only the alert
        // and the return to the menu.
        if (!c.line.empty()) {
            EXPECT_EQ(log->Count(c.line), 1) << c.line;
        }
        EXPECT_EQ(AlertTexts(), Strings{c.alert}) << c.id;
        EXPECT_EQ(sceneManager->CurrentScene(), "scene_menu");
        EXPECT_FALSE(overlay->IsShowing());
        if (c.id == 105) {
            EXPECT_TRUE(log->Contains("other mode Findout"));
        }
        // The alert has to be gone before the next case, because AlertTexts is compared with a
        // list of exactly one text.
        Frames(200);  // the alert goes
    }
}

// The map loader fetches the atlases it lacks itself: a record without its themes, or naming one that
// does not load, only loses the head start.
TEST_F(RoomModeControllerTest, ARoomWhoseThemesDoNotPreloadStillPlays) {
    for (int id : {106, 107}) {
        ASSERT_TRUE(Play(id)) << id;
        EXPECT_EQ(game->ListDecoShadows().size(), 3u) << id;
        EXPECT_EQ(tray->LstInfos.size(), 3u) << id;
        EXPECT_FALSE(overlay->IsShowing());
    }
    // Play clears the log as it starts, so this line can only come from 107, the last room of the
    // loop.
    EXPECT_TRUE(log->Contains("Error At 7999"));
}

// Room 101 is opened first so that there is a live controller to call. The task must be finished
// as soon as Init returns, with no frames run in between, which shows that the id is checked
// before any loading is waited for.
TEST_F(RoomModeControllerTest, ARoomIdOfNoRoomStopsBeforeAnyLoad) {
    ASSERT_TRUE(Play(101));
    log->Clear();
    auto init = controller->Init(0, kMap);
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_FALSE(init.Result());
    EXPECT_TRUE(log->Contains("Room id invalid: 0"));
}

}  // namespace
}  // namespace velmo

// A player's data folder with every room of the first theme played to its win on the scripted road, so the
// second theme's first room is open on its card. The folder is kept where VELMO_FIRST_THEME_SAVE names
// (made when missing, refused when it already holds something), so the game can be started on it:
//
//   VELMO_FIRST_THEME_SAVE=/tmp/first-theme build/test/tests/app_tests --gtest_filter='FirstThemeSave*'
//   build/app/velmo --data-dir /tmp/first-theme/data
//
// Without the variable the folder is a temporary one, and the test checks the same road.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomItem.h"
#include "host/backend/null/NullBackend.h"
#include "tests/app/RoadScript.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

namespace velmo::testing {
namespace {

constexpr int kFirstTheme = 520010;
constexpr int kNextThemeFirstRoom = 100002;

// The first theme's rooms in table order; the first of them is the one the login opens.
std::vector<int> FirstThemeRooms() {
    std::vector<int> rooms;
    for (const ConfigRoomRecord& room : ConfigManager::ConfigRoom().Records())
        if (room.ThemeId == kFirstTheme) rooms.push_back(room.Id);
    return rooms;
}

TEST(FirstThemeSave, EveryRoomOfTheFirstThemeWonLeavesTheNextThemesFirstRoomOpen) {
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!std::filesystem::exists(bundles / "Android" / "101000.bundle"))
        GTEST_SKIP() << "no packed bundles at " << bundles;
    std::optional<host::testing::TempFolder> temporary;
    std::filesystem::path data;
    if (const char* kept = std::getenv("VELMO_FIRST_THEME_SAVE"); kept && *kept) {
        data = kept;
        std::filesystem::create_directories(data);
        ASSERT_TRUE(std::filesystem::is_empty(data)) << data << " already holds a data folder";
    } else {
        data = temporary.emplace().path();
    }

    {
        RoadScript run(data, std::make_unique<host::NullBackend>(), bundles);
        ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
        const std::vector<int> rooms = FirstThemeRooms();
        ASSERT_GE(rooms.size(), 2u);
        // The first room is the tutorial's, played through its steps.
        ASSERT_TRUE(run.PlayTutorialFirstRoom()) << "room " << rooms[0] << ": " << run.failure();
        // The second is the tutorial's too, joined through its card; the reward ends the tutorial.
        for (std::size_t i = 1; i < rooms.size(); ++i) {
            const bool tutorial = rooms[i] == QLXTutorialDefine::SecondRoomId;
            ASSERT_TRUE(tutorial ? run.JoinTheTutorialRoom() : run.StartRoomFromCard(rooms[i]))
                << "room " << rooms[i] << ": " << run.failure();
            ASSERT_TRUE(run.PlayRoomToWin()) << "room " << rooms[i] << ": " << run.failure();
            ASSERT_TRUE(run.ClaimAndBackToMenu()) << "room " << rooms[i] << ": " << run.failure();
            if (tutorial) {
                ASSERT_TRUE(run.ClaimTheTutorialReward()) << run.failure();
            }
        }
        EXPECT_TRUE(PlayerDatabase::Instance()->Room().IsCompleteRoomTheme(kFirstTheme));
    }
    {
        RoadScript again(data, std::make_unique<host::NullBackend>(), bundles);
        ASSERT_TRUE(again.LoginAndPlay()) << again.failure();
        EXPECT_EQ(again.CurrentScene(), "scene_menu");
        again.Step(30);
        UIMainMenuRoomItem* card = again.RoomCard(kNextThemeFirstRoom);
        ASSERT_TRUE(card) << "the card of room " << kNextThemeFirstRoom;
        EXPECT_FALSE(card->IsRoomLocked());
        EXPECT_FALSE(card->IsCompleted());
    }
}

}  // namespace
}  // namespace velmo::testing

// The menu opening's record of every theme over the shipped bundles: its rooms, its bundle and its theme
// map, and a theme whose map cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"

namespace velmo {
namespace {

using MenuThemes = testing::LoginFlow;

TEST_F(MenuThemes, EveryThemeGetsItsRoomsBundleAndMapAndAnUnreadableMapOnlyItsLine) {
    UseBuiltBundles();
    WriteTextBundle("520011", {{"520011", "{broken"}});
    OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
    ASSERT_EQ(finished, std::vector<std::string>{"scene_menu"});
    const auto& themes = UISceneMenu::Instance()->LstRoomTypeData();
    ASSERT_EQ(themes.size(), ConfigManager::ConfigRoomTheme().Records().size());
    // The Room tab opens the lowest unfinished theme's card, in the same list.
    const int open = PlayerDatabase::Instance()->Room().GetLowestUnlockedRoomThemeIndex();
    for (const UIRoomTab::RoomTypeData& theme : themes) {
        const int id = theme.RoomThemeRecord->Id;
        EXPECT_EQ(theme.IsExpand, &theme == &themes[static_cast<std::size_t>(open)]) << id;
        EXPECT_TRUE(theme.atlas) << id;
        if (id == 520011) {
            EXPECT_TRUE(theme.jsonData.empty());
            continue;
        }
        // The shipped theme map holds the theme's rooms on its first level, in table order.
        ASSERT_TRUE(theme.jsonData.count("0")) << id;
        std::vector<std::string> mapped, rooms;
        for (const MapManagerRoomInside& room : theme.jsonData.at("0")) mapped.push_back(room.GetId().value_or(""));
        for (const ConfigRoomRecord* room : theme.LstRoomConfigs) rooms.push_back(std::to_string(room->Id));
        EXPECT_EQ(mapped, rooms) << id;
    }
    EXPECT_EQ(LogCount("Theme map 520011 unreadable"), 1);
    EXPECT_EQ(LogCount("unreadable"), 1);
    EXPECT_TRUE(ViewShown("Room"));
}

}  // namespace
}  // namespace velmo

// The theme's road through the real scenes on the null backend: after the two tutorial rooms (two rooms of
// the first theme completed), the menu's Theme tab opens the theme with every room on one map, the rooms
// still to play without colour and the camera framed, the list with its progress; the back arrow lands on
// the menu's Room tab; and a room of the list started through its ready-to-play popup pays its energy and
// opens the room scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Theme/RoomThemeMap.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScroll.h"
#include "game/Scripts/Effect/SpriteColorlessEffect.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/app/RoadScript.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

namespace velmo::testing {
namespace {

constexpr int kFirstTheme = 520010;
constexpr int kTutorialRooms[] = {101000, 101001};
constexpr int kNextRoom = 100000;

TEST(ThemeRoad, TheThemeTabOpensTheThemeOnOneMapBackLandsOnTheRoomTabAndARoomStartsFromTheList) {
    host::testing::TempFolder data;
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!std::filesystem::exists(bundles / "Android" / (std::to_string(kFirstTheme) + ".bundle")))
        GTEST_SKIP() << "no packed bundles at " << bundles;
    RoadScript run(data.path(), std::make_unique<host::NullBackend>(), bundles);
    ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
    ASSERT_TRUE(run.PlayTutorialFirstRoom()) << run.failure();
    ASSERT_TRUE(run.JoinTheTutorialRoom()) << run.failure();
    ASSERT_TRUE(run.PlayRoomToWin()) << run.failure();
    ASSERT_TRUE(run.ClaimAndBackToMenu()) << run.failure();
    ASSERT_TRUE(run.ClaimTheTutorialReward()) << run.failure();

    ASSERT_TRUE(run.OpenThemeFromThemeTab(kFirstTheme)) << run.failure();
    auto* map = host::GameObject::FindObjectOfType<RoomThemeMap>();
    ASSERT_TRUE(map);
    ASSERT_EQ(map->Rooms().size(), 4u) << "every room of the theme on one map";
    int colourless = 0, coloured = 0;
    for (auto* deco : host::GameObject::FindObjectsOfType<QLXDeco>()) {
        const auto room = deco->Root() ? deco->Root()->ParseInfo<DecoInfo>() : nullptr;
        ASSERT_TRUE(room);
        const bool grey = deco->ColorlessEffect() && deco->ColorlessEffect()->IsShowing();
        const bool completed = std::find(std::begin(kTutorialRooms), std::end(kTutorialRooms), room->Id) !=
                               std::end(kTutorialRooms);
        EXPECT_EQ(grey, !completed) << "deco " << deco->gameObject()->name() << " in " << room->Id;
        (grey ? colourless : coloured)++;
    }
    EXPECT_GT(colourless, 0);
    EXPECT_GT(coloured, 0);
    auto* camera = host::GameObject::FindObjectOfType<OxPanZoom>();
    ASSERT_TRUE(camera);
    EXPECT_GT(map->FitCameraSize(), 0);
    EXPECT_FLOAT_EQ(camera->Zoom(), map->FitCameraSize());
    auto* list = host::GameObject::FindObjectOfType<UIThemeRoomScroll>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Process()->text(), "2/4");

    ASSERT_TRUE(run.BackFromTheme()) << run.failure();
    const auto* param = std::any_cast<UISceneMenu::Param>(&VelmoSceneManager::Instance()->Param());
    ASSERT_TRUE(param);
    EXPECT_EQ(param->MenuTab, UISceneMenu::MenuTab::Room);

    ASSERT_TRUE(run.OpenThemeFromThemeTab(kFirstTheme)) << run.failure();
    const int energy = PlayerDatabase::Instance()->Energy().Energy();
    const int cost = PlayerDatabase::Instance()->Room().GetEnergyCost(kNextRoom);
    ASSERT_TRUE(run.StartRoomFromTheme(kNextRoom)) << run.failure();
    EXPECT_EQ(PlayerDatabase::Instance()->Energy().Energy(), energy - cost) << "paid once the room loaded";
    EXPECT_EQ(run.CurrentScene(), "scene_room");
}

}  // namespace
}  // namespace velmo::testing

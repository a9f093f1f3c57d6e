// The wonder's road through the real scenes on the null backend, for a player past the tutorial with the
// wonders open: the bottom menu's Wonder tab shows today's and tomorrow's cards from a fresh pair, and
// today's card leads into its room, held by the pause at its start, whose tap starts the first group.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/WonderModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderItem.h"
#include "game/Scripts/Configs/Wonder/ConfigWonderRecord.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/storage/StorageService.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "tests/app/RoadScript.h"
#include "tests/game/Scripts/Network/SyncData/RecordFiles.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

namespace velmo::testing {
namespace {

TEST(WonderRoad, TheWonderTabShowsTodaysAndTomorrowsCardsAndTodaysLeadsIntoItsRoom) {
    host::testing::TempFolder data;
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!std::filesystem::exists(bundles / "Android" / "600001.bundle")) GTEST_SKIP() << "no packed bundles at " << bundles;
    RoadScript run(data.path(), std::make_unique<host::NullBackend>(), bundles);
    const auto saves = host::Engine::Current().Service<host::StorageService>().saveStore().FolderOf(CofferSetting::GamePreset());
    PutRecordFile(saves, "TutorialModel", R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true,"Complete":true}})");
    PutRecordFile(saves, "RoomChallenge", R"({"Level":2,"CurrentDay":1,"ListIndexRoomReceived":[],"DictRoomChallenge":{}})");
    ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
    ASSERT_EQ(run.CurrentScene(), "scene_menu");

    ASSERT_TRUE(run.OpenWonderTab()) << run.failure();
    const std::string stored = host::PlayerPrefs::GetString(QLXDefine::KeyWonderData, "");
    EXPECT_EQ(stored.rfind(R"({"WondersID":[600001,600002],"LastDay":)", 0), 0u) << stored;
    UIMainMenuWonderItem* today = RoadScript::WonderCard(0);
    UIMainMenuWonderItem* tomorrow = RoadScript::WonderCard(1);
    ASSERT_TRUE(today && tomorrow);
    EXPECT_EQ(today->Record()->Id, 600001);
    EXPECT_EQ(tomorrow->Record()->Id, 600002);
    EXPECT_EQ(today->Bound().txtPercent->text(), "0%");
    EXPECT_EQ(today->Bound().txtTime->text().rfind("Closes in ", 0), 0u);
    EXPECT_EQ(tomorrow->Bound().txtTime->text().rfind("Opens in ", 0), 0u);

    ASSERT_TRUE(run.StartTodaysWonder()) << run.failure();
    auto* wonder = host::GameObject::FindObjectOfType<WonderModeController>();
    ASSERT_TRUE(wonder);
    EXPECT_EQ(wonder->scene().sceneRoom->WonderId(), 600001);
    EXPECT_EQ(wonder->CurrentGroup(), 1);
    EXPECT_TRUE(wonder->scene().timerController->IsPausedWonder());
    run.Step(60);  // the room's views have come in
    host::Button* start = RoadScript::FindButton("Pause Overlay");
    ASSERT_TRUE(start);
    run.Tap(start->gameObject());
    ASSERT_TRUE(run.Until([&] { return !wonder->scene().timerController->IsPausedWonder(); }, 300,
                          "the first group under way"))
        << run.failure();
}

}  // namespace
}  // namespace velmo::testing

// The menu's Wonder tab on the real renderer for a player past the tutorial with the wonders open: today's
// and tomorrow's cards, the info bubble popped up, the shared dark tooltip, and today's card with progress;
// written to $VELMO_SHOT_DIR when that is set.
//
//   VELMO_SHOT_DIR=/tmp/shots build/test/tests/host_sdl_tests --gtest_filter='WonderViewScreenshot*'

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderView.h"
#include "game/Scripts/UI/Room/UIGlobal.h"
#include "game/Scripts/UI/Room/UITooltip.h"
#include "game/Scripts/UI/Room/UITooltipManager.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/storage/StorageService.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/Network/SyncData/RecordFiles.h"
#include "tests/sdl/SdlRoadRun.h"

namespace velmo::testing {
namespace {

TEST(WonderViewScreenshot, TheTwoCardsTheInfoBubbleAndTheSharedTooltip) {
    SdlRoadRun sdl("600001");
    if (!sdl.Ready()) GTEST_SKIP() << sdl.Why();
    RoadScript& run = sdl.run();
    const auto saves = host::Engine::Current().Service<host::StorageService>().saveStore().FolderOf(CofferSetting::GamePreset());
    PutRecordFile(saves, "TutorialModel", R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true,"Complete":true}})");
    PutRecordFile(saves, "RoomChallenge", R"({"Level":2,"CurrentDay":1,"ListIndexRoomReceived":[],"DictRoomChallenge":{}})");
    std::map<std::string, host::PixelImage> shots;
    const auto shot = [&](const std::string& name) { shots[name] = sdl.Capture("wonder_view_" + name); };

    ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
    ASSERT_TRUE(run.OpenWonderTab()) << run.failure();
    run.Step(60);  // the pictures have loaded
    shot("cards");

    host::Button* info = RoadScript::FindButton("BtnInfo");
    ASSERT_TRUE(info);
    run.Tap(info->gameObject());
    run.Step(40);
    ASSERT_TRUE(UITooltipManager::Instance()->IsShow());
    shot("info");
    run.TapAt({270, 200});  // anywhere closes it
    run.Step(40);
    EXPECT_FALSE(UITooltipManager::Instance()->IsShow());

    host::GameObject* shared = UIGlobal::GetTooltip();
    ASSERT_TRUE(shared);
    auto* tooltip = shared->GetComponent<UITooltip>();
    tooltip->Show("tool tip", RoadScript::WonderCard(0)->transform()->position() + host::Vector3{0, -60, 0},
                  TooltipBackground::Dark, TooltipPivot::Top);
    run.Step(30);
    shot("tooltip");
    tooltip->Hide();
    run.Step(30);

    // Progress on today's wonder: two of its first group placed.
    PlayerDatabase::Instance()->Wonder().SaveWonder(
        600001, 0,
        R"({"0":[{"Info":"{\"Id\":1}","Size":{"X":6,"Y":6,"Z":1}}],"1":[)"
        R"({"Info":"{\"Id\":2,\"FillIndex\":0}","Group":1},{"Info":"{\"Id\":3,\"FillIndex\":1}","Group":1},)"
        R"({"Info":"{\"Id\":4}","Group":1},{"Info":"{\"Id\":5}","Group":2},{"Info":"{\"Id\":6}","Group":2}]})",
        0, 0, 0);
    host::GameObject::FindObjectOfType<UIMainMenuWonderView>()->SetupNewData();
    run.Step(30);
    EXPECT_EQ(RoadScript::WonderCard(0)->Bound().txtPercent->text(), "40%");
    shot("progress");

    for (const char* name : {"cards", "info", "tooltip", "progress"}) {
        EXPECT_EQ(shots[name].width, 540) << name;
    }
}

}  // namespace
}  // namespace velmo::testing

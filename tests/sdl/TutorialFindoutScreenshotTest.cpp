// The find-out room's tutorial on the real renderer (SDL dummy driver): the bed tap (the room bright, the
// hand on the bed, the view's buttons gone, the text at the top) and the clock lesson (the dimmed room,
// the time-out on its panel, the Start button), written to $VELMO_SHOT_DIR as findout_bedtap.png and
// findout_timer.png when that is set.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutorialFindoutRoomBuilder.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/core/Engine.h"
#include "host/storage/StorageService.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/game/Scripts/Network/SyncData/RecordFiles.h"
#include "tests/sdl/SdlRoadRun.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"

namespace velmo::testing {
namespace {

TEST(TutorialFindoutScreenshot, TheBedTapAndTheClockLesson) {
    SdlRoadRun road("101000");
    if (!road.Ready()) GTEST_SKIP() << road.Why();
    RoadScript& run = road.run();
    PutRecordFile(host::Engine::Current().Service<host::StorageService>().saveStore().FolderOf(CofferSetting::GamePreset()),
                  "TutorialModel", R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true}})");
    ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
    VelmoSceneManager::Instance()->ChangeScene("scene_room", "tip",
                                               UISceneRoom::Param(TutorialBigStepType::FindoutRoom, 101000, "{}", true));
    ASSERT_TRUE(run.Until(
        [] {
            const TutorialStep* step = TutorialManager::Instance()->CurrentStep();
            return step && step->Step == "FindoutRoomBedTap";
        },
        900, "the bed tap"))
        << run.failure();
    run.Step(150);  // the load's fade, the set-up, the hand's delay and the typing
    const host::PixelImage bed = road.Capture("findout_bedtap");
    ASSERT_EQ(bed.width, 540);

    // Captured rows run top down. The hand's skin shows on the bed; the room is not dimmed; the view's
    // hint button (its green) is gone from the right of the button row.
    const auto skinAround = [&](const host::PixelImage& shot, int cx, int cy) {
        int skin = 0;
        for (int y = cy - 50; y < cy + 70; ++y)
            for (int x = cx - 50; x < cx + 50; ++x) {
                const std::uint32_t p = shot.PixelRGBA(x, y);
                skin += (p >> 24) > 0xE0 && ((p >> 16) & 0xFF) > 0xB0 && ((p >> 8) & 0xFF) < 0xC8 ? 1 : 0;
            }
        return skin;
    };
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    ASSERT_TRUE(linker);
    const QLXDecoShadow* target = linker->GameController->LockedQLX() ? &*linker->GameController->LockedQLX() : nullptr;
    ASSERT_TRUE(target && target->Deco());
    const host::Vector2 on = TutLinkerSceneRoom::DecoCentreOnUi(*target->Deco());
    EXPECT_GT(skinAround(bed, static_cast<int>(on.x), 960 - static_cast<int>(on.y)), 200) << "the hand on the bed";
    const auto red = [](const host::PixelImage& shot, int x, int y) { return static_cast<int>(shot.PixelRGBA(x, y) >> 24); };
    EXPECT_GT(red(bed, 270, 700), 0xB0) << "the room is not dimmed";
    EXPECT_FALSE(linker->ViewRoomPlay->widgets().btnHint->gameObject()->activeSelf());

    // The clock lesson as the hinted find hands over to it.
    TutorialManager::Instance()->ShowStep("FindoutRoomTime");
    run.Step(150);
    const host::PixelImage timer = road.Capture("findout_timer");
    EXPECT_LT(red(timer, 270, 700), 0xB0) << "the room dimmed";
    EXPECT_GT(red(timer, 200, 440), 0xF0) << "the clock's panel";
}

}  // namespace
}  // namespace velmo::testing

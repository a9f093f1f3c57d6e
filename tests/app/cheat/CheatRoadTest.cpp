// The developer tools in the whole game on the null backend: seven taps on the hidden corner of the menu
// open the cheat popup, whose complete-current-room button only warns there; in a room the same taps open
// it and the button wins the room.
#include <gtest/gtest.h>

#include <memory>

#include "game/Scripts/Cheat/CheatTools.h"
#include "game/Scripts/Cheat/UICheatDlg.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "tests/app/RoadScript.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo::testing {
namespace {

UICheatDlg* CheatPopup() { return host::GameObject::FindObjectOfType<UICheatDlg>(); }
bool CheatShown() { return CheatPopup() && tarn::ui::UIManager::GetTopVisiblePopup() == CheatPopup(); }

// Seven taps on the canvas's hidden corner, the first six opening nothing.
bool OpenCheat(RoadScript& run, const char* canvasName) {
    host::GameObject* canvas = host::GameObject::Find(canvasName);
    host::Transform* target = canvas ? canvas->transform()->Find(CheatTools::kTapTargetName) : nullptr;
    if (!target) return run.Until([] { return false; }, 1, std::string("the tap target on ") + canvasName);
    for (int tap = 0; tap < 6; ++tap) run.Tap(target->gameObject());
    run.Step(40);
    if (CheatShown())
        return run.Until([] { return false; }, 1, "six taps opening nothing");
    run.Tap(target->gameObject());
    return run.Until(CheatShown, 120,
                     "the cheat popup");
}

TEST(CheatRoad, TheHiddenCornersOpenTheCheatPopupInTheMenuAndInARoomWhichItWinsOnce) {
    host::testing::TempFolder data;
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!std::filesystem::exists(bundles / "Android" / "520010.bundle")) GTEST_SKIP() << "no packed bundles at " << bundles;
    RoadScript run(data.path(), std::make_unique<host::NullBackend>(), bundles);
    ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
    ASSERT_TRUE(run.PlayTutorialFirstRoom()) << run.failure();
    ASSERT_TRUE(run.JoinTheTutorialRoom()) << run.failure();
    ASSERT_TRUE(run.PlayRoomToWin()) << run.failure();
    ASSERT_TRUE(run.ClaimAndBackToMenu()) << run.failure();
    ASSERT_TRUE(run.ClaimTheTutorialReward()) << run.failure();

    ASSERT_TRUE(OpenCheat(run, "Menu Canvas")) << run.failure();
    CheatPopup()->OnCompleteRoomClick2();  // no puzzle in the menu: an alert only
    run.Step(60);
    EXPECT_FALSE(host::GameObject::FindObjectOfType<FillShadowGame>());
    CheatPopup()->OnCloseClick();
    run.Step(60);

    ASSERT_TRUE(run.StartRoomFromCard(100000)) << run.failure();
    run.Step(180);  // past the room's opening, while taps are held back
    ASSERT_TRUE(OpenCheat(run, "Room Canvas")) << run.failure();
    auto* game = host::GameObject::FindObjectOfType<FillShadowGame>();
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->IsPlaying());
    CheatPopup()->OnCompleteRoomClick2();
    run.Step(120);
    EXPECT_TRUE(game->IsWon());
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_FALSE(CheatShown()) << "hidden after the win";
}

}  // namespace
}  // namespace velmo::testing

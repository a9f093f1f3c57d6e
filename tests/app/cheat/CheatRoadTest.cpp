// The developer tools in the whole game on the null backend: the menu's hidden tap target covers no control
// of any view; seven taps on it open the cheat popup, whose complete-current-room button only warns there;
// in a room the same taps on its corner open it and the button wins the room.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Cheat/CheatTools.h"
#include "game/Scripts/Cheat/UICheatDlg.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"
#include "tests/app/RoadScript.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo::testing {
namespace {

UICheatDlg* CheatPopup() { return host::GameObject::FindObjectOfType<UICheatDlg>(); }
// The screen rectangle of a UI object, as (left, bottom, right, top).
std::array<float, 4> ScreenBox(host::GameObject* go) {
    const auto corners = static_cast<host::RectTransform*>(go->transform())->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Names of the live controls on screen whose rectangles the tap target overlaps: popups aside, and views
// only while shown (a hidden one waits off its place).
std::vector<std::string> ControlsUnder(host::GameObject* target) {
    const std::array<float, 4> t = ScreenBox(target);
    std::vector<std::string> under;
    for (host::Button* button : host::GameObject::FindObjectsOfType<host::Button>(false)) {
        if (button->gameObject() == target || button->GetComponentInParent<tarn::ui::UIPopup>(true)) continue;
        const auto* view = button->GetComponentInParent<tarn::ui::UIView>(true);
        if (view && view->VisibilityState() != tarn::ui::VisibilityState::Shown) continue;
        const std::array<float, 4> b = ScreenBox(button->gameObject());
        if (b[0] < t[2] && t[0] < b[2] && b[1] < t[3] && t[1] < b[3]) under.push_back(button->gameObject()->name());
    }
    return under;
}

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

    host::Transform* menuTarget = host::GameObject::Find("Menu Canvas")->transform()->Find(CheatTools::kTapTargetName);
    ASSERT_TRUE(menuTarget);
    for (auto* controller : host::GameObject::FindObjectsOfType<tarn::ui::UIViewController>(true)) {
        const std::string name = controller->ViewName;
        UISceneMenu::Instance()->ViewManager()->ShowView(name);
        run.Step(60);
        EXPECT_EQ(ControlsUnder(menuTarget->gameObject()), std::vector<std::string>{}) << "over the view " << name;
    }
    UISceneMenu::Instance()->ViewManager()->ShowView("Room");
    run.Step(60);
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

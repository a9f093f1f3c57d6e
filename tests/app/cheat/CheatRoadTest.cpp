// The developer tools in the whole game on the null backend: the menu's hidden tap target covers no control
// of any view; seven taps on it open the cheat popup, whose resource and currency claims grant through the
// reward popup and whose complete-current-room button only warns there;
// in a room the same taps on its target, beside the back button, open it and the button wins the room, a
// fill room and a find-out room alike.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Cheat/CheatTools.h"
#include "game/Scripts/Cheat/UICheatDlg.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerProperty.h"
#include "game/Scripts/UI/MainMenu/RoomEntryRoad.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/GameObject.h"
#include "host/core/Task.h"
#include "host/core/Transform.h"
#include "host/render/Screen.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/Dropdown.h"
#include "host/ui/scroll/InputField.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/app/RoadScript.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo::testing {
namespace {

UICheatDlg* CheatPopup() {
    return host::GameObject::FindObjectOfType<UICheatDlg>();
}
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
        // A backdrop that takes a tap anywhere (the room's "tap to start") is under every spot.
        if (b[2] - b[0] >= static_cast<float>(host::Screen::width()) &&
            b[3] - b[1] >= static_cast<float>(host::Screen::height()))
            continue;
        if (b[0] < t[2] && t[0] < b[2] && b[1] < t[3] && t[1] < b[3])
            under.push_back(button->gameObject()->name());
    }
    return under;
}

bool CheatShown() {
    return CheatPopup() && tarn::ui::UIManager::GetTopVisiblePopup() == CheatPopup();
}

// Seven taps on the canvas's hidden corner, the first six opening nothing.
bool OpenCheat(RoadScript& run, const char* canvasName) {
    host::GameObject* canvas = host::GameObject::Find(canvasName);
    host::Transform* target = canvas ? canvas->transform()->Find(CheatTools::kTapTargetName) : nullptr;
    if (!target) return run.Until([] { return false; }, 1, std::string("the tap target on ") + canvasName);
    for (int tap = 0; tap < 6; ++tap) run.Tap(target->gameObject());
    run.Step(40);
    if (CheatShown()) return run.Until([] { return false; }, 1, "six taps opening nothing");
    run.Tap(target->gameObject());
    return run.Until(CheatShown, 120, "the cheat popup");
}

// Claims what the reward popup shows and waits for its fly-in.
bool ClaimReward(RoadScript& run) {
    if (!run.Until([] { return RoadScript::FindButton("BtnClaim") != nullptr; }, 300, "the reward's claim"))
        return false;
    run.Step(30);  // the popup's show
    run.Tap(RoadScript::FindButton("BtnClaim")->gameObject());
    return run.Until([] { return RoadScript::FindButton("BtnClaim") == nullptr; }, 600,
                     "the reward popup gone");
}

TEST(CheatRoad, TheHiddenTargetsOpenTheCheatPopupWhoseClaimsGrantAndWhichWinsAFillAndAFindoutRoom) {
    host::testing::TempFolder data;
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!std::filesystem::exists(bundles / "Android" / "520010.bundle"))
        GTEST_SKIP() << "no packed bundles at " << bundles;
    RoadScript run(data.path(), std::make_unique<host::NullBackend>(), bundles);
    ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
    ASSERT_TRUE(run.PlayTutorialFirstRoom()) << run.failure();
    ASSERT_TRUE(run.JoinTheTutorialRoom()) << run.failure();
    ASSERT_TRUE(run.PlayRoomToWin()) << run.failure();
    ASSERT_TRUE(run.ClaimAndBackToMenu()) << run.failure();
    ASSERT_TRUE(run.ClaimTheTutorialReward()) << run.failure();

    host::Transform* menuTarget =
        host::GameObject::Find("Menu Canvas")->transform()->Find(CheatTools::kTapTargetName);
    ASSERT_TRUE(menuTarget);
    for (auto* controller : host::GameObject::FindObjectsOfType<tarn::ui::UIViewController>(true)) {
        const std::string name = controller->ViewName;
        UISceneMenu::Instance()->ViewManager()->ShowView(name);
        run.Step(60);
        EXPECT_EQ(ControlsUnder(menuTarget->gameObject()), std::vector<std::string>{})
            << "over the view " << name;
    }
    UISceneMenu::Instance()->ViewManager()->ShowView("Room");
    run.Step(60);
    ASSERT_TRUE(OpenCheat(run, "Menu Canvas")) << run.failure();
    // The claims grant through the reward popup's Claim, read back from the wallet.
    PlayerProperty& wallet = PlayerDatabase::Instance()->Properties();
    const int coins = wallet.Coin(), gems = wallet.Gem(), wood = wallet.Wood();
    CheatPopup()->Bound()._ipfResources->SetText("1_100;2_5");
    CheatPopup()->OnAddResourceClick();
    ASSERT_TRUE(ClaimReward(run)) << run.failure();
    EXPECT_EQ(wallet.Coin(), coins + 100);
    EXPECT_EQ(wallet.Gem(), gems + 5);
    CheatPopup()->Bound()._ipfResources->SetText("40");
    CheatPopup()->Bound()._ddCurrenciesType->SetValue(3);  // wood
    CheatPopup()->OnAddCurrencies();
    ASSERT_TRUE(ClaimReward(run)) << run.failure();
    EXPECT_EQ(wallet.Wood(), wood + 40);
    EXPECT_EQ(wallet.Coin(), coins + 100) << "nothing else";

    CheatPopup()->OnCompleteRoomClick2();  // no puzzle in the menu: an alert only
    run.Step(60);
    EXPECT_FALSE(host::GameObject::FindObjectOfType<FillShadowGame>());
    CheatPopup()->OnCloseClick();
    run.Step(60);

    ASSERT_TRUE(run.StartRoomFromCard(100000)) << run.failure();
    run.Step(180);  // past the room's opening, while taps are held back
    host::Transform* roomTarget =
        host::GameObject::Find("Room Canvas")->transform()->Find(CheatTools::kTapTargetName);
    ASSERT_TRUE(roomTarget);
    EXPECT_EQ(ControlsUnder(roomTarget->gameObject()), std::vector<std::string>{})
        << "the back button keeps its taps";
    ASSERT_TRUE(OpenCheat(run, "Room Canvas")) << run.failure();
    auto* game = host::GameObject::FindObjectOfType<FillShadowGame>();
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->IsPlaying());
    CheatPopup()->OnCompleteRoomClick2();
    run.Step(120);
    EXPECT_TRUE(game->IsWon());
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_FALSE(CheatShown()) << "hidden after the win";

    // A find-out room, opened as its card opens it: the button finds everything at once.
    const auto& findouts = ConfigManager::ConfigFindout().Records();
    ASSERT_FALSE(findouts.empty());
    const int findoutId = findouts.front().Id;
    host::Task<std::optional<std::string>> load = RoomEntryRoad::LoadRoom(findoutId);
    ASSERT_TRUE(run.Until([&load] { return load.IsCompleted(); }, 600, "the find-out map")) << run.failure();
    const std::optional<std::string> map = load.Result();
    ASSERT_TRUE(map);
    VelmoSceneManager::Instance()->ChangeScene("scene_room", "", UISceneRoom::Param(findoutId, *map, true));
    const auto findout = [] {
        auto* g = host::GameObject::FindObjectOfType<FillShadowGame>();
        return g && g->IsFindoutMode() ? g : nullptr;
    };
    ASSERT_TRUE(run.Until([&findout] { return findout() != nullptr; }, 900, "the find-out room"))
        << run.failure();
    run.Step(180);
    ASSERT_TRUE(OpenCheat(run, "Room Canvas")) << run.failure();
    FillShadowGame* search = findout();
    ASSERT_TRUE(search && search->IsPlaying());
    CheatPopup()->OnCompleteRoomClick2();
    run.Step(120);
    EXPECT_TRUE(search->IsWon());
    EXPECT_FALSE(search->IsPlaying());
}

}  // namespace
}  // namespace velmo::testing

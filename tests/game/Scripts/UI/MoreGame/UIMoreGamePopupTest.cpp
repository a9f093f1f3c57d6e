// The more-games popup over the shipped links (two games) on the real menu: each tap's attribution and
// store requests on the stand-ins, the one-time 10 gems, and the flags and gems a restart finds; and the
// friends view the menu registers without a tab.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFriendView.h"
#include "game/Scripts/UI/MoreGame/UIMoreGameItem.h"
#include "game/Scripts/UI/MoreGame/UIMoreGamePopup.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "host/device/Application.h"
#include "host/device/InstallAttribution.h"
#include "host/device/StorePage.h"
#include "host/storage/PlayerPrefs.h"
#include "tests/game/Scripts/UI/MainMenu/Setting/MenuSettingsFixture.h"
#include "ui-framework/UI/Scripts/UITab/UITabButton.h"

namespace velmo::testing {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// Starts each test on the Room tab with a player whose tutorial is done. Entries are found by game
// name among the live objects, so the tests work on what the popup really built.
class MoreGames : public MenuSettingsFixture {
protected:
    void SetUp() override {
        MenuSettingsFixture::SetUp();
        LoadPlayer(kTutorialDone);
        OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
    }
    UIMoreGamePopup* Open() { return Show<UIMoreGamePopup>(tarn::ui::UIPopupName::MoreGame); }
    // Skips entries that are not active in the hierarchy, so one left under a hidden popup is not
    // returned. Gives null when no visible entry carries the name, which is why the tests assert
    // on it first.
    static UIMoreGameItem* Entry(const std::string& game) {
        for (auto* entry : host::GameObject::FindObjectsOfType<UIMoreGameItem>())
            if (entry->gameObject()->activeInHierarchy() && entry->Data().GameName == game) return entry;
        return nullptr;
    }
    // The entry's button, as a tap on its banner presses it.
    static void Press(UIMoreGameItem* entry) { entry->GetComponent<host::Button>()->onClick().Invoke(); }
    static int Gems() { return PlayerDatabase::Instance()->Properties().Gem(); }
    // Anything other than Hidden counts as shown, including a dialog that is still closing.
    // Callers therefore run frames after a tap or a close before they ask.
    static bool RewardShown() {
        auto* reward = PopupNamed<UIRewardDlg>("Reward");
        return reward && reward->VisibilityState() != tarn::ui::VisibilityState::Hidden;
    }
};

// Taps each game twice, then restarts and taps once more. The store page, the attribution request
// and the event must come with each of the first four taps, while gems come only if the game's
// flag was not yet set.
TEST_F(MoreGames, EveryTapOpensTheStoreAndOnlyTheFirstOfAGamePaysTenGems) {
    struct Game {
        const char* name;
        const char* package;
        bool collectedBefore;
    };
    const Game games[] = {{"Puzzle Town", "com.velmo.puzzletown", false},
                          {"Garden Match", "com.velmo.gardenmatch", true}};
    // Written before the popup opens, so Garden Match is already collected when its entry is
    // built. The key is a fixed prefix followed by the game's name, the same form that is read
    // back after each tap.
    host::PlayerPrefs::SetInt("QLXMoreGameGarden Match", 1);
    UIMoreGamePopup* popup = Open();
    ASSERT_TRUE(popup);
    // A running balance: it is read again after each tap, so the next tap is compared with what
    // the previous one left and not with the starting amount.
    int gems = Gems();
    for (const Game& game : games) {
        UIMoreGameItem* entry = Entry(game.name);
        ASSERT_TRUE(entry) << game.name;
        EXPECT_EQ(entry->IsCollected(), game.collectedBefore);
        EXPECT_EQ(entry->RewardItem()->gameObject()->activeSelf(), !game.collectedBefore);
        EXPECT_TRUE(entry->BannerImage()->sprite()) << "the banner of " << game.name;
        for (int tap = 0; tap < 2; ++tap) {
            fake->calls.clear();
            // The request list keeps growing through the test, so the count before the tap is what
            // shows that exactly one request was added.
            const std::size_t attributions = host::InstallAttribution::Instance().requests().size();
            Press(entry);
            Run(30);
            const auto& asked = host::InstallAttribution::Instance().requests();
            ASSERT_EQ(asked.size(), attributions + 1);
            EXPECT_EQ(asked.back().packageName, game.package);
            EXPECT_EQ(asked.back().campaign, "velmo_cross_promotion");
            EXPECT_EQ(asked.back().parameters, (Params{{"game_name", game.name}, {"source_game", "Velmo Rooms"}}));
            EXPECT_EQ(host::StorePage::Instance().requests().back().url,
                      std::string("https://play.google.com/store/apps/details?id=") + game.package);
            // For Puzzle Town the text is moregame_tap,{"game":"Puzzle Town"}) with the closing
            // parenthesis included in the comparison.
            EXPECT_EQ(Events(), std::vector<std::string>{std::string("moregame_tap,{\"game\":\"") + game.name + "\"})"});
            // True once in the four taps: Puzzle Town at tap 0. Its tap 1 finds the flag set by
            // tap 0, and Garden Match starts with the flag.
            const bool pays = tap == 0 && !game.collectedBefore;
            EXPECT_EQ(Gems(), gems + (pays ? 10 : 0)) << game.name << " tap " << tap;
            EXPECT_EQ(RewardShown(), pays);
            if (pays) {
                const auto shown = PopupNamed<UIRewardDlg>("Reward")->CurrentParam();
                EXPECT_EQ(shown->Type, UIRewardDlg::ViewType::Congratulation);
                ASSERT_EQ(shown->ListItems.size(), 1u);
                EXPECT_EQ(shown->ListItems[0].Id, "2");
                EXPECT_EQ(shown->ListItems[0].Count, 10);
                // The dialog has to be closed here, or RewardShown() would still be true at the
                // second tap, where no reward is expected.
                PopupNamed<UIRewardDlg>("Reward")->OnButtonOkClick();
                Run(30);
            }
            gems = Gems();
            EXPECT_EQ(host::PlayerPrefs::GetInt(std::string("QLXMoreGame") + game.name), 1);
            EXPECT_FALSE(entry->RewardItem()->gameObject()->activeSelf());
        }
    }

    // After this the flags and the balance have to come from what was saved. Entries are looked up
    // afresh, since the earlier pointers belong to the run that ended.
    Restart();
    EXPECT_EQ(Gems(), gems);
    OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
    Open();
    for (const Game& game : games) {
        ASSERT_TRUE(Entry(game.name));
        EXPECT_TRUE(Entry(game.name)->IsCollected()) << game.name;
        EXPECT_FALSE(Entry(game.name)->RewardItem()->gameObject()->activeSelf());
    }
    Press(Entry("Puzzle Town"));
    Run(30);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(MoreGames, AGameWithoutAPackageNameOpensNothingAndPaysNothing) {
    UIMoreGamePopup* popup = Open();
    UIMoreGameItem* entry = Entry("Puzzle Town");
    ASSERT_TRUE(entry);
    for (const char* package : {"", "not a package", "com.velmo/../x"}) {
        // The name Broken has no flag stored, so the reward is still on offer, and a gem gained or
        // a flag written below could only come from this tap.
        entry->Setup({"Broken", package, "", {}}, popup);
        const int gems = Gems();
        const std::size_t opened = host::Application::openedUrls().size();
        entry->OnClick();
        Run(30);
        EXPECT_EQ(Gems(), gems) << package;
        EXPECT_EQ(host::Application::openedUrls().size(), opened);
        EXPECT_FALSE(host::PlayerPrefs::HasKey("QLXMoreGameBroken"));
        EXPECT_TRUE(entry->RewardItem()->gameObject()->activeSelf()) << "kept for a later tap";
    }
}

TEST_F(MoreGames, TheFriendsViewShowsOnlyTheBackgroundEveryTimeAndHasNoTab) {
    tarn::ui::UIViewManager* views = UISceneMenu::Instance()->ViewManager();
    // The second round returns to the view after Room has taken its place, so a panel switched on
    // by the first showing would be caught.
    for (int round = 0; round < 2; ++round) {
        views->ShowView("Room");
        Run(30);
        views->ShowView(UIMainMenuFriendView::kViewName);
        Run(30);
        auto* view = views->GetViewByName<UIMainMenuFriendView>(UIMainMenuFriendView::kViewName);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->VisibilityState(), tarn::ui::VisibilityState::Shown);
        const UIMainMenuFriendView::Widgets& w = view->Bound();
        EXPECT_TRUE(w.objUIBackground->activeSelf());
        EXPECT_FALSE(w.objRequireConnectFB->activeSelf());
        EXPECT_FALSE(w.objListFriend->activeSelf());
        EXPECT_FALSE(w.objNotFoundFriend->activeSelf());
        // The connect button (inside the hidden prompt) changes nothing.
        view->OnFacebookClick();
        EXPECT_FALSE(w.objRequireConnectFB->activeSelf());
        EXPECT_EQ(view->VisibilityState(), tarn::ui::VisibilityState::Shown);
    }
    for (const auto& link : UISceneMenu::Instance()->BottomMenu()->Linkers()) EXPECT_NE(link.view, "Friend");
}

}  // namespace
}  // namespace velmo::testing

// What the menu opening does after the overlay went: the reward popups its parameter asks for (a completed
// wonder's reward, the announcement of a hive theme) and the theme notice; and the settings button. Over
// the shipped tables and the player data loaded through Play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/UI/MainMenu/Setting/UISettingPopup.h"
#include "game/Scripts/Firebase/FirebaseManager.h"
#include "game/Scripts/UI/Common/UIRecordingPopup.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardDlg.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"

namespace velmo {
namespace {

// Opens the menu with different scene parameters for a player whose tutorial is done, then checks
// which popup came up, what parameter it received and what happened to the player's balances and
// notices. The fixture loads the player first; a test then calls OpenMenu, runs frames so that the
// popup can open, and fetches it by name. The popup object outlives its closing, so tests that
// open it repeatedly compare show counts and visibility instead of asking whether it exists.
constexpr const char* kTutorialDone = R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true,"Complete":true}})";

class MenuPopups : public testing::LoginFlow {
protected:
    // The base fixture must be ready before the player is loaded, and both must be done before a
    // test opens the menu.
    void SetUp() override {
        LoginFlow::SetUp();
        LoadPlayer(kTutorialDone);
    }
    // Null until the popup has been shown for the first time in a test; after a close it still
    // returns the same popup, now hidden.
    static UIWonderRewardDlg* Reward() { return PopupNamed<UIWonderRewardDlg>("WonderReward"); }
    // The sixth argument asks for the theme announcement. The third, which asks for a completed
    // wonder's reward, stays false, with wonder 0 and an empty reward string.
    static UISceneMenu::Param ClaimTheme() {
        return UISceneMenu::Param(UISceneMenu::MenuTab::Room, 100000, false, 0, "", true, false, false);
    }
};

// The win paid the reward with the completion; the menu's popup shows it arriving and pays nothing more.
TEST_F(MenuPopups, ACompletedWonderShowsItsRewardPaidAtTheWinAndTheClaimOnlyShowsIt) {
    PlayerDatabase& hub = *PlayerDatabase::Instance();
    // Both balances are read before the menu opens, so a payment at the opening would be noticed
    // as well as one at the claim.
    const int coins = hub.Properties().Coin();
    const int tickets = hub.Properties().Ticket();
    // The reward string holds items split by ";" and each item as id and count split by "_":
    // "1_2000;6_1" is 2000 of item 1 and one of item 6.
    OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Wonder, 0, true, 7, "1_2000;6_1", false, false, false));
    ASSERT_EQ(finished, std::vector<std::string>{"scene_menu"});
    Run(30);
    UIWonderRewardDlg* popup = Reward();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->CurrentParam());
    const UIWonderRewardDlg::Param& shown = *popup->CurrentParam();
    EXPECT_EQ(shown.Description, LingoLocalizationManager::GetString("txtYourGift", LocalizationCategory::ConfigWonderName));
    ASSERT_EQ(shown.ListItems.size(), 2u);
    EXPECT_EQ(shown.ListItems[0].Id, "1");
    EXPECT_EQ(shown.ListItems[0].Count, 2000);
    EXPECT_EQ(shown.IDWonder, 7);
    EXPECT_TRUE(shown.IsCompletedWonder);
    // Marks the reward as already paid, which is why the claim below must leave coins and tickets
    // unchanged.
    EXPECT_TRUE(shown.IsGranted);
    EXPECT_FALSE(shown.IsThemeClaim);
    EXPECT_EQ(shown.AnalyticSource, "WonderReward");
    EXPECT_TRUE(shown.OnCloseCallback);
    EXPECT_EQ(popup->Bound().txtAmount->text(), "10000") << "the first item times 5";

    Tap(popup->Bound().btnClaim->gameObject());
    Run(90);
    EXPECT_EQ(hub.Properties().Coin(), coins);
    EXPECT_EQ(hub.Properties().Ticket(), tickets);
    EXPECT_EQ(popup->VisibilityState(), tarn::ui::VisibilityState::Hidden);
    popup->OnCloseClick();  // a second press on the way out does nothing
    EXPECT_EQ(hub.Properties().Coin(), coins);
}

// The announced theme is the last hive theme whose unlock needs the last room theme unlocked (shipped:
// 520010 opens 99001 and 99002, 520011 opens 99002, 520012 opens 99003, 520013 opens none).
TEST_F(MenuPopups, AClaimedThemeAnnouncesTheLastHiveThemeItOpensOrNothingWithALine) {
    struct Case {
        std::vector<int> unlocked;
        int hiveTheme;  // 0: no popup
    };
    // The order inside each list matters. In {520012, 520011} the last theme is 520011, so 99002
    // is announced although 520012 would open 99003; turned the other way, a list ending in 520012
    // gives 99003. For 520010 alone, which opens two, the later one, 99002, wins.
    const Case cases[] = {
        {{520010}, 99002},
        {{520012, 520011}, 99002},
        {{520010, 520012}, 99003},
        {{520013}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        NoticeManager* notices = NoticeManager::Instance();
        notices->LstThemeIDUnlock = c.unlocked;
        // Reset in each round, so the check after the opening proves that this opening set it.
        notices->IsNoticeTheme = false;
        // The popup of an earlier round is still found here, so only a higher show count proves
        // that this round opened it.
        const int before = Reward() ? Reward()->ShowCount() : 0;
        // Cleared so that the "no popup" line counted below can only come from this round.
        log->Clear();
        finished.clear();
        OpenMenu(ClaimTheme());
        Run(30);
        EXPECT_TRUE(notices->IsNoticeTheme);
        EXPECT_EQ(notices->CachedValue(Notice::Theme_Unlock), 1);
        const int after = Reward() ? Reward()->ShowCount() : 0;
        if (c.hiveTheme == 0) {
            EXPECT_EQ(after, before) << c.unlocked.size();
            EXPECT_EQ(LogCount(": no popup"), 1);
            // Reward() may still hold the parameter of an earlier round, so there is nothing to
            // check in it for this case.
            continue;
        }
        ASSERT_EQ(after, before + 1) << c.hiveTheme;
        const UIWonderRewardDlg::Param& shown = *Reward()->CurrentParam();
        const std::string id = std::to_string(c.hiveTheme);
        EXPECT_TRUE(shown.IsThemeClaim);
        ASSERT_EQ(shown.ListItems.size(), 1u);
        EXPECT_EQ(shown.ListItems[0].Id, id);
        EXPECT_EQ(shown.ListItems[0].Count, 1);
        // Two lookups, one inside the other: the theme's id gives its name, and that name is put
        // into the "txtUnlockTheme" sentence.
        EXPECT_EQ(shown.Description,
                  LingoLocalizationManager::GetString(
                      "txtUnlockTheme", LocalizationCategory::SceneMenu,
                      LingoLocalizationManager::GetString(id, LocalizationCategory::ConfigDecoThemeName)));
        Reward()->OnCloseClick();  // a theme claim pays nothing and closes at once
        Run(30);
        EXPECT_EQ(Reward()->VisibilityState(), tarn::ui::VisibilityState::Hidden);
    }
}

TEST_F(MenuPopups, WithoutRequestsNoRewardPopupShowsAndTheThemeNoticeIsOff) {
    OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
    Run(30);
    // Null means that the popup was not opened even once in this test.
    EXPECT_FALSE(Reward());
    EXPECT_EQ(NoticeManager::Instance()->CachedValue(Notice::Theme_Unlock), 0);
}

TEST_F(MenuPopups, ACloudGiftOpensTheRewardPopupToClaimItsItems) {
    OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
    FirebaseManager* cloud = FirebaseManager::Instance();
    ASSERT_TRUE(cloud);
    // The handler takes no arguments and reads the gift from these fields, so they are filled
    // before it is called.
    cloud->GiftTitle = "A gift";
    cloud->GiftDesc = "For you";
    // The closing ";" must not produce an empty third item: the text gives 5 of item 2 and 10 of
    // item 3.
    cloud->GiftData = "2_5;3_10;";
    UISceneMenu::Instance()->HandleReceivedCloudNotiGift();
    Run(30);
    auto* popup = PopupNamed<UIRewardDlg>("Reward");
    ASSERT_TRUE(popup);
    const auto param = popup->ParameterAs<UIRewardDlg::Param>();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->Type, UIRewardDlg::ViewType::Claim);
    EXPECT_EQ(param->Title, "A gift");
    EXPECT_EQ(param->Description, "For you");
    ASSERT_EQ(param->ListItems.size(), 2u);
    EXPECT_EQ(param->ListItems[1].Id, "3");
    EXPECT_EQ(param->ListItems[1].Count, 10);
    EXPECT_EQ(param->AnalyticSource, "CloudNotiReward");
    EXPECT_TRUE(param->OnCloseCallback);
}

TEST_F(MenuPopups, TheSettingsButtonOpensTheSettingPopup) {
    OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
    ASSERT_TRUE(button("Setting Button"));
    Run(60);  // the loading overlay fades away first
    Tap(button("Setting Button"));
    Run(30);
    auto* setting = PopupNamed<UISettingPopup>("Setting");
    ASSERT_TRUE(setting);
    // Finding the popup by name is not enough, since a hidden one is found too; it must have
    // finished opening.
    EXPECT_EQ(setting->VisibilityState(), tarn::ui::VisibilityState::Shown);
    EXPECT_FALSE(setting->Parameter());
}

}  // namespace
}  // namespace velmo

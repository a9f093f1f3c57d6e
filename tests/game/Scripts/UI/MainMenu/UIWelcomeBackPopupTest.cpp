// The welcome-back check inside the menu's opening on the manual UTC clock, and the popup's gift: the
// bucket by days away, the claim that pays once and starts the return offer, and what a restart finds.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/UIWelcomeBackPopup.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/MainMenu/Setting/MenuSettingsFixture.h"

namespace velmo::testing {
namespace {

// Moves a manual clock from day to day, opens the menu, and compares the player's balances and
// stored keys before and after the welcome-back popup. The difference between the clock's day and
// the stored day decides whether the popup appears and which gift it carries. The stored day moves
// forward at the opening itself, while the return offer's start is written only by a successful
// claim. Days are whole days of the UTC clock counted from its zero, and tests write the stored
// day before opening the menu.
constexpr int kBaseDay = 20000;
// 24 * 60 * 60 * 1000. It is 64-bit because day 20000 is already 1,728,000,000,000 ms, far beyond
// a 32-bit int.
constexpr std::int64_t kDayMs = 86'400'000;

class WelcomeBack : public MenuSettingsFixture {
protected:
    void SetUp() override {
        MenuSettingsFixture::SetUp();
        LoadPlayer(kTutorialDone);
    }
    // The menu opened at noon UTC of that day.
    void OpenMenuOnDay(int day) {
        // Noon leaves half a day on either side, so the frames run afterwards cannot carry the
        // clock into another day.
        clock->SetUtcNowMs(day * kDayMs + kDayMs / 2);
        OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
        Run(30);
    }
    static UIWelcomeBackPopup* Popup() { return PopupNamed<UIWelcomeBackPopup>("WelcomePopup"); }
    // Accepts null, so a popup never made and one made but hidden both count as not showing. A
    // pop-in still in progress counts as showing.
    static bool Showing(UIWelcomeBackPopup* popup) {
        return popup && (popup->VisibilityState() == tarn::ui::VisibilityState::Shown ||
                         popup->VisibilityState() == tarn::ui::VisibilityState::Showing);
    }
    // The defaulted comparison covers all four amounts, so one check catches a payment in any of
    // them. Read fills the fields by position, so their order matters.
    struct Balance {
        int coins, gems, energy, tickets;
        bool operator==(const Balance&) const = default;
    };
    static Balance Read() {
        PlayerDatabase& hub = *PlayerDatabase::Instance();
        return {hub.Properties().Coin(), hub.Properties().Gem(), hub.Energy().Energy(), hub.Properties().Ticket()};
    }
};

TEST_F(WelcomeBack, TheFirstOpeningEverShowsNothingAndKeepsTheDay) {
    host::PlayerPrefs::DeleteKey(QLXDefine::KeyCurrentDay);
    OpenMenuOnDay(kBaseDay);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyCurrentDay), kBaseDay);
}

TEST_F(WelcomeBack, TheGiftGrowsWithTheDaysAwayAndTheClaimPaysItAndStartsTheReturnOffer) {
    struct Case {
        int days;
        int coins;
    };
    // Each round starts from the day the last one ended on: 20000, then 20001, 20003, 20007,
    // 20015, 20025, and 20036 at the end. The clock therefore never runs backwards between cases.
    int last = kBaseDay;
    for (const Case c : {Case{1, 3000}, Case{2, 3000}, Case{4, 5000}, Case{8, 7000}, Case{10, 7000},
                         Case{11, 10000}}) {
        host::PlayerPrefs::SetInt(QLXDefine::KeyCurrentDay, last);
        const Balance before = Read();
        OpenMenuOnDay(last + c.days);
        UIWelcomeBackPopup* popup = Popup();
        ASSERT_TRUE(Showing(popup)) << c.days;
        ASSERT_TRUE(popup->CurrentParam());
        EXPECT_EQ(popup->CurrentParam()->Day, c.days);
        EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyCurrentDay), last + c.days);
        const UIWelcomeBackPopup::Widgets& w = popup->Bound();
        EXPECT_EQ(w.txtCoin->text(), std::to_string(c.coins)) << c.days;
        EXPECT_EQ(w.txtEnergy->text(), "30");
        EXPECT_EQ(w.txtGem->text(), "5");
        EXPECT_EQ(w.txtTicket->text(), "1");
        EXPECT_EQ(w.iconCoin->Id(), "11");
        EXPECT_EQ(w.iconEnergy->Id(), "14");
        EXPECT_EQ(w.iconGem->Id(), "16");
        EXPECT_EQ(w.iconCoin->Type(), ItemType::Shop);
        EXPECT_EQ(w.iconTicket->Id(), "6");
        EXPECT_EQ(w.iconTicket->Type(), ItemType::Ticket);

        Tap(ButtonIn(popup->gameObject(), "BtnClaim")->gameObject());
        // The second claim comes before any frame has run. The balance check below allows for a
        // single payment, so it has to be ignored.
        popup->OnClaimClick();  // pressed again before the hide ends
        Run(30);
        EXPECT_EQ(Read(), (Balance{before.coins + c.coins, before.gems + 5, before.energy + 30, before.tickets + 1}))
            << c.days;
        // The start is stored as text in seconds. With the default "0" a missing key fails the
        // lower bound below instead of making stoll throw.
        const long long started = std::stoll(host::PlayerPrefs::GetString(QLXDefine::KeyReturnOffer, "0"));
        EXPECT_LE(started, clock->UtcNowMs() / 1000);
        EXPECT_GE(started, clock->UtcNowMs() / 1000 - 2) << "the second of the claim";
        EXPECT_EQ(popup->VisibilityState(), tarn::ui::VisibilityState::Hidden);
        last += c.days;
    }
}

TEST_F(WelcomeBack, TheSameDayTwiceShowsItOnceAndClosingWithoutTheClaimPaysNothing) {
    host::PlayerPrefs::SetInt(QLXDefine::KeyCurrentDay, kBaseDay);
    host::PlayerPrefs::DeleteKey(QLXDefine::KeyReturnOffer);
    const Balance before = Read();
    OpenMenuOnDay(kBaseDay + 3);
    ASSERT_TRUE(Showing(Popup()));
    Popup()->OnCloseClick();
    Run(30);
    // The first opening stored the day although nothing was claimed, so this one finds a
    // difference of zero.
    OpenMenuOnDay(kBaseDay + 3);
    EXPECT_FALSE(Showing(Popup())) << "not shown again on the same day";
    EXPECT_EQ(Read(), before);
    EXPECT_FALSE(host::PlayerPrefs::HasKey(QLXDefine::KeyReturnOffer));
}

TEST_F(WelcomeBack, AClockSetBackShowsNothingAndLeavesTheDayUntilItIsPassed) {
    host::PlayerPrefs::SetInt(QLXDefine::KeyCurrentDay, kBaseDay + 5);
    OpenMenuOnDay(kBaseDay);
    EXPECT_FALSE(Popup());
    // Were the day lowered to the clock's, the opening five days later would count as five days
    // away and show a gift.
    EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyCurrentDay), kBaseDay + 5);
    OpenMenuOnDay(kBaseDay + 5);
    EXPECT_FALSE(Popup());
    // One day past the stored one is the first positive difference, so the gift counts 1 day and
    // not 6.
    OpenMenuOnDay(kBaseDay + 6);
    ASSERT_TRUE(Showing(Popup()));
    EXPECT_EQ(Popup()->CurrentParam()->Day, 1);
}

TEST_F(WelcomeBack, ADayThatIsTextCountsAsTheFirstOpening) {
    host::PlayerPrefs::SetString(QLXDefine::KeyCurrentDay, "yesterday");
    OpenMenuOnDay(kBaseDay);
    EXPECT_FALSE(Popup());
    // The text is replaced by a number, so the next opening has a day to count from.
    EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyCurrentDay), kBaseDay);
}

TEST_F(WelcomeBack, TheClaimedCoinsAreInTheSaveAfterARestartAndTheGiftIsNotShownAgain) {
    host::PlayerPrefs::SetInt(QLXDefine::KeyCurrentDay, kBaseDay);
    OpenMenuOnDay(kBaseDay + 12);
    ASSERT_TRUE(Showing(Popup()));
    // Read after the popup is open, so the difference below comes from the claim alone. Twelve
    // days fall in the top bucket, worth 10000.
    const int coins = Read().coins;
    Popup()->OnClaimClick();
    Run(2);  // the save's write lands
    const Balance left = Read();
    EXPECT_EQ(left.coins, coins + 10000);

    // This also runs SetUp again, which loads the player anew; the claimed balance has to survive
    // that load.
    Restart();
    EXPECT_EQ(Read(), left);
    OpenMenuOnDay(kBaseDay + 12);
    // The new engine has not shown the popup at all, so the lookup itself is expected to give
    // null.
    EXPECT_FALSE(Popup());
}

TEST_F(WelcomeBack, APopupShownWithoutItsParameterSetsNothingUpAndGrantsNothing) {
    OpenMenuOnDay(kBaseDay);
    const Balance before = Read();
    // One parameter is empty and the other belongs to a different popup. Both must leave
    // CurrentParam null, which makes the claim do nothing.
    for (tarn::ui::UIParameter param : {tarn::ui::UIParameter(), tarn::ui::UIParameter(std::make_shared<UIRewardDlg::Param>())}) {
        tarn::ui::UIManager::ShowPopup("WelcomePopup", param);
        Run(30);
        ASSERT_TRUE(Popup());
        EXPECT_FALSE(Popup()->CurrentParam());
        Popup()->OnClaimClick();
        Run(2);
        EXPECT_EQ(Read(), before);
        Popup()->OnCloseClick();
        Run(30);
    }
    // A claimed parameter shown again pays nothing more.
    auto param = std::make_shared<UIWelcomeBackPopup::Param>();
    param->Day = 2;
    tarn::ui::UIManager::ShowPopup("WelcomePopup", param);
    Run(30);
    Popup()->OnClaimClick();
    Run(30);
    const Balance paid = Read();
    EXPECT_EQ(paid.coins, before.coins + 3000);
    // Shown again with no parameter after a paid claim. The claim that follows must not fall back
    // on the one already paid.
    tarn::ui::UIManager::ShowPopup("WelcomePopup");
    Run(30);
    Popup()->OnClaimClick();
    Run(2);
    EXPECT_EQ(Read(), paid);
}

TEST_F(WelcomeBack, AGiftTheHubRefusesStaysOpenWithAnAlertAndStartsNoOffer) {
    OpenMenuOnDay(kBaseDay);
    PlayerDatabase& hub = *PlayerDatabase::Instance();
    // Leaves room for 2000 more coins, while the gift for one day is 3000 and would pass INT_MAX
    // by 1000. Subtracting the present coins first keeps the sum itself in range.
    ASSERT_TRUE(hub.Properties().AddCoin(INT_MAX - 2000 - hub.Properties().Coin(), "test"));
    host::PlayerPrefs::DeleteKey(QLXDefine::KeyReturnOffer);
    auto param = std::make_shared<UIWelcomeBackPopup::Param>();
    param->Day = 1;
    tarn::ui::UIManager::ShowPopup("WelcomePopup", param);
    Run(30);
    const Balance before = Read();
    Popup()->OnClaimClick();
    Run(2);
    // None of the four amounts has changed: when the coins do not fit, the gems, energy and ticket
    // are held back too.
    EXPECT_EQ(Read(), before);
    EXPECT_TRUE(Showing(Popup()));
    EXPECT_FALSE(host::PlayerPrefs::HasKey(QLXDefine::KeyReturnOffer));
    EXPECT_TRUE(AlertShown(LingoLocalizationManager::GetString("txtRewardNotGranted", LocalizationCategory::NONE)));
}

using WelcomeBackGift = host::testing::EngineTest;

TEST_F(WelcomeBackGift, BucketsAndTheirAmounts) {
    // A bucket begins the day after its number: 3 days still give bucket 1, 4 give bucket 3, 10
    // give 7 and 11 give 10. The last one has no upper end.
    for (const auto& [day, bucket] : {std::pair{1, 1}, {3, 1}, {4, 3}, {7, 3}, {8, 7}, {10, 7}, {11, 10}, {400, 10}})
        EXPECT_EQ(UIWelcomeBackPopup::BucketOf(day), bucket) << day;
    auto* popup = host::GameObject::Create("Popup")->AddComponent<UIWelcomeBackPopup>();
    // The call also fills the popup's reward list, one entry for each kind of item, which the next
    // checks read.
    EXPECT_EQ(popup->GetAmountItem(7), (UIWelcomeBackPopup::Amounts{5, 7000, 30, 1}));
    ASSERT_EQ(popup->Reward().size(), 4u);
    // A bucket the table lacks: zeros, and the list as it was.
    EXPECT_EQ(popup->GetAmountItem(2), (UIWelcomeBackPopup::Amounts{}));
    EXPECT_EQ(popup->Reward().size(), 4u);
    // The last entry still holds the coins of bucket 7, so the failed lookup did not touch the
    // list.
    EXPECT_EQ(popup->Reward().back().Count, 7000);
}

}  // namespace
}  // namespace velmo::testing

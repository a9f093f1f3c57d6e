// The voucher tab and the voucher popup, alike: their texts and language change, the free button's two
// faces, the free draw (granted with its use, in one save), the ten-draw in a no-ad build and behind a
// video, a quit in the middle of the reveal, the subscriptions, and no player data.
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherTab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherPopup.h"
#include "host/core/Object.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/MainMenu/Gacha/VoucherFixture.h"

namespace velmo {
namespace {

using W = VoucherDrawPanel::Widgets;

// Every case runs on the tab (false) and on the popup (true).
class UIVoucherTabTest : public testing::VoucherFixture, public ::testing::WithParamInterface<bool> {
protected:
    UIVoucherTabTest() {
        StartChannel();
        Open();
    }

    // Also called in the middle of a test to build a screen under changed conditions. A failed
    // assertion leaves only this function, not the test that called it.
    void Open() {
        if (GetParam()) {
            tarn::ui::UIManager::ShowPopup("VoucherPopup");
            Frames(2);
            popup = dynamic_cast<UIVoucherPopup*>(popupManager()->GetPopup("VoucherPopup"));
            ASSERT_NE(popup, nullptr);
        } else {
            tab = UIVoucherTab::BuildTemplate(uiRoot->transform());
            tab->Show();
            Frame();
        }
    }
    // Only the pointer that belongs to the current parameter is set, so widgets should be reached
    // through here and not through tab or popup directly.
    const W& w() const { return GetParam() ? popup->Panel().widgets() : tab->Panel().widgets(); }
    const VoucherDrawPanel& panel() const { return GetParam() ? popup->Panel() : tab->Panel(); }
    // Pressing the button instead of calling the handler also tests that the two are connected.
    void TapFree() { w().btnFree->Press(); }
    void TapTen() { w().btnDrawTen->Press(); }
    // The free button refreshed as its screen does when it comes up.
    void Refresh() {
        if (GetParam())
            popup->Setup();
        else
            tab->Show();
    }
    // Gives null unless the result popup is showing, so a parameter left over from an earlier draw
    // is not taken for a new one.
    std::shared_ptr<UIVoucherGachaResultPopup::Param> ResultParam() {
        UIVoucherGachaResultPopup* result = Result();
        return result && ResultShown() ? result->ParameterAs<UIVoucherGachaResultPopup::Param>() : nullptr;
    }
    // Builds the recorded call exactly as text; Roll("Free") ends in "type":"Free"}). A change to
    // the event's fields or their order has to be repeated here.
    std::string Roll(const char* type) const {
        return std::string(R"(UmCustomEvent(voucher_roll,{"id":"Voucher Gacha","type":")") + type + R"("}))";
    }

    UIVoucherTab* tab = nullptr;
    UIVoucherPopup* popup = nullptr;
};

TEST_P(UIVoucherTabTest, TheCountAndTheTenLabelAreWrittenKeptUpAndRewrittenInANewLanguage) {
    EXPECT_EQ(w().glyVoucherCount->text(), "Earned: 0");
    EXPECT_EQ(w().glyDrawTen->text(), "X10 Draw");
    // No refresh is called: the label must follow the change event on its own, and later the
    // language event as well.
    properties->AddVoucherEarned(45, "Test", true);
    EXPECT_EQ(w().glyVoucherCount->text(), "Earned: 45");
    ASSERT_TRUE(LingoLocalizationManager::Table().SetCurrentLanguage("fr"));
    // The count of 45 must survive the language change, so the text is rebuilt from the current
    // value and not reset.
    EXPECT_EQ(w().glyVoucherCount->text(), "Gagnes : 45");
    EXPECT_EQ(w().glyDrawTen->text(), "X10 Tirer");
}

TEST_P(UIVoucherTabTest, TheFreeButtonWhileAvailableElseItsCountdownInMinutesAndSeconds) {
    EXPECT_TRUE(Shown(w().objFree));
    EXPECT_FALSE(Shown(w().objTimeToFree));
    // Using the draw starts a countdown of 300 seconds, shown as 05:00.
    properties->UseFreeVoucherDraw();
    Refresh();
    EXPECT_FALSE(Shown(w().objFree));
    EXPECT_TRUE(Shown(w().objTimeToFree));
    EXPECT_EQ(w().glyTimeToFree->text(), "Free in 05:00");
    // 241 s later the countdown's tick brings the face with it.
    clock->SetUtcNowMs(clock->UtcNowMs() + 241 * 1000);
    properties->UpdateSecondVoucherTimer();
    // Of the 300 seconds 241 have passed, which leaves 59.
    EXPECT_EQ(w().glyTimeToFree->text(), "Free in 00:59");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is dropped from the text.
    EXPECT_EQ(VoucherDrawPanel::MinutesAndSeconds(3725), "02:05") << "minutes within the hour";
}

TEST_P(UIVoucherTabTest, AFreeDrawGrantsItsCardWithTheFreeDrawsUseInOneSaveAndOpensTheSingleResult) {
    // The dice are scripted so that the draw is known beforehand; this card is worth 30 vouchers.
    dice.Script({R::R});
    TapFree();
    EXPECT_EQ(Events("voucher_roll"), std::vector<std::string>{Roll("Free")});
    EXPECT_EQ(properties->grants, (std::vector<std::string>{"voucher 30 FreeVoucherGacha", "earned 30"}));
    EXPECT_FALSE(properties->IsFreeVoucherAvailable());
    EXPECT_FALSE(Shown(w().objFree)) << "the free button goes at once";
    Frames(2);
    const auto param = ResultParam();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->ItemInfo, R::R);
    // A single draw fills ItemInfo and leaves the list empty; the ten-draw does the opposite.
    EXPECT_TRUE(param->LstItemInfos.empty());
    EXPECT_EQ(param->Amount, 1);
    Settle();
    // Reads the saved model, not the one in memory. The vouchers and the used-up free draw must be
    // stored together, or a quit between them could give the draw away twice or lose it.
    const auto stored = Stored("PropertiesModel");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("Voucher"), 30);
    EXPECT_EQ(stored->at("VoucherEarned"), 30);
    EXPECT_EQ(stored->at("IsFreeVoucherAvailable"), false);

    // Not available (the button is away, a handler still bound to it): the tap is logged and nothing else
    // happens (an unscripted roll would fail).
    if (GetParam())
        popup->OnClickFreeDraw();
    else
        tab->OnClickFreeDraw();
    // The event is sent before availability is checked, so a refused tap still adds a second
    // entry, while the grants stay at the two from the first draw.
    EXPECT_EQ(Events("voucher_roll"), (std::vector<std::string>{Roll("Free"), Roll("Free")}));
    EXPECT_EQ(properties->grants.size(), 2u);
}

TEST_P(UIVoucherTabTest, TheNoAdTenDrawDrawsAtOnceGrantsTheTenAndRevealsThemInOrder) {
    UseChannel(GameSetting::ChannelType::NoAd);
    const std::vector<R> ten{R::N, R::N, R::N, R::R, R::N, R::SR, R::N, R::N, R::R, R::N};
    dice.Script(ten);
    TapTen();
    EXPECT_EQ(Events("voucher_roll"), std::vector<std::string>{Roll("Ads")});
    EXPECT_EQ(Videos(), 0);
    // The ten cards are granted as one sum: the two R cards give 60 and the other eight 110.
    EXPECT_EQ(properties->grants, (std::vector<std::string>{"voucher 170 AdsVoucherGacha", "earned 170"}));
    Frames(2);
    const auto param = ResultParam();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->LstItemInfos, ten);
    EXPECT_EQ(param->ItemInfo, R::NONE);
    EXPECT_EQ(param->Amount, 10);
    // All ten are granted already while the reveal is still on its first card.
    EXPECT_EQ(Result()->NumOfDraw(), 1);

    // No limit of its own.
    Result()->Hide(true);
    dice.Script(ten);
    TapTen();
    // A second draw straight after the first is allowed and doubles the total, 170 + 170.
    EXPECT_EQ(properties->Voucher(), 340);
}

TEST_P(UIVoucherTabTest, TheTenDrawBehindAVideoOpensNothingWhenClosedEarlyAndDrawsOnceItPays) {
    // The video ends without paying. No dice are scripted for this tap, so a roll made anyway
    // would fail the test.
    VideosPay(false);
    TapTen();
    Frames(2);
    EXPECT_EQ(Videos(), 1);
    EXPECT_EQ(ResultParam(), nullptr);
    EXPECT_TRUE(properties->grants.empty());

    VideosPay(true);
    dice.Script({R::HR, R::N, R::N, R::N, R::N, R::N, R::N, R::N, R::N, R::N});
    TapTen();
    Frames(2);
    // The count runs over the whole test: one unpaid video and one paid.
    EXPECT_EQ(Videos(), 2);
    EXPECT_EQ(properties->grants, (std::vector<std::string>{"voucher 702 AdsVoucherGacha", "earned 702"}));
    ASSERT_NE(ResultParam(), nullptr);
    EXPECT_EQ(ResultParam()->LstItemInfos.front(), R::HR);
}

TEST_P(UIVoucherTabTest, AQuitInTheMiddleOfTheRevealKeepsTheVouchersOfTheDraw) {
    UseChannel(GameSetting::ChannelType::NoAd);
    dice.Script({R::N, R::N, R::N, R::R, R::N, R::SR, R::N, R::N, R::R, R::N});
    TapTen();
    Frames(2);
    UIVoucherGachaResultPopup* result = Result();
    // Each tap moves the reveal on by one card, so three taps lead from card 1 to card 4. The wait
    // gives each card time before its tap.
    for (int card = 1; card <= 3; ++card) {
        Wait(1.0f);
        result->parts().overlayTap->Press();
    }
    ASSERT_EQ(result->NumOfDraw(), 4) << "the grid is still to come";

    // The restart drops what was only in memory. The full 170 must come back although most cards
    // were never revealed, because the grant is made at the draw and not card by card.
    RestartGame();
    EXPECT_EQ(properties->Voucher(), 170);
    EXPECT_EQ(properties->VoucherEarned(), 170);
}

TEST_P(UIVoucherTabTest, ItSubscribesOnceOfEachKindAndLetsGoWhenDestroyed) {
    // The counts are taken with the screen open, so they already include its own subscriptions.
    // Comparing against them, and not against fixed numbers, leaves room for other listeners.
    const std::size_t earned = properties->EventChangeVoucherEarned.Count();
    const std::size_t countdown = properties->EventChangeFreeVoucherRollPacingCountdown.Count();
    const std::size_t language = LingoLocalizationManager::Table().languageChanged().Count();
    EXPECT_TRUE(panel().IsSubscribed());
    // Hiding and showing again must not subscribe a second time, or each change would be handled
    // twice.
    if (GetParam()) {
        popup->Hide(true);
        tarn::ui::UIManager::ShowPopup("VoucherPopup");
        Frames(2);
    } else {
        tab->Hide();
        tab->Show();
    }
    EXPECT_EQ(properties->EventChangeVoucherEarned.Count(), earned);
    EXPECT_EQ(properties->EventChangeFreeVoucherRollPacingCountdown.Count(), countdown);
    EXPECT_EQ(LingoLocalizationManager::Table().languageChanged().Count(), language);

    // Immediate destruction lets the counts be read on the next line without running a frame.
    host::Object::DestroyImmediate(GetParam() ? popup->gameObject() : tab->gameObject());
    EXPECT_EQ(properties->EventChangeVoucherEarned.Count(), earned - 1);
    EXPECT_EQ(properties->EventChangeFreeVoucherRollPacingCountdown.Count(), countdown - 1);
    EXPECT_EQ(LingoLocalizationManager::Table().languageChanged().Count(), language - 1);
}

TEST_P(UIVoucherTabTest, WithoutPlayerDataNothingIsSubscribedWrittenOrDrawn) {
    host::Object::DestroyImmediate(hub);
    // Both pointers referred to the destroyed hub, so they are cleared to keep later code from
    // using them.
    hub = nullptr;
    properties = nullptr;
    if (GetParam()) {
        // The popup from the constructor was set up with player data and has to go, so that Open
        // builds a new one without it.
        host::Object::DestroyImmediate(popup->gameObject());
        Frame();
    }
    Open();
    EXPECT_FALSE(panel().IsSubscribed());
    EXPECT_EQ(w().glyVoucherCount->text(), "");
    TapFree();
    // With this channel the ten-draw needs no video, so the missing data is the only thing left to
    // stop it.
    UseChannel(GameSetting::ChannelType::NoAd);
    TapTen();
    Frames(2);
    // The taps are still logged, as the event does not depend on player data; only the draw and
    // its result popup are held back.
    EXPECT_EQ(Events("voucher_roll"), (std::vector<std::string>{Roll("Free"), Roll("Ads")}));
    EXPECT_EQ(ResultParam(), nullptr);
}

// The parameter gives readable test names, ending in /Tab for false and /Popup for true.
INSTANTIATE_TEST_SUITE_P(TabAndPopup, UIVoucherTabTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Popup" : "Tab"; });


}  // namespace
}  // namespace velmo

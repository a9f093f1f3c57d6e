// The four wonder popups opened by name, as the room and the menu open them, over a loaded player:
// the message's modes and switches, the reward's claim, multiplier and theme announcement, the review's
// ranges and the result's one-time voucher reward, with what the player holds read back from the saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/UI/MainMenu/Wonder/UIWonderResultDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardReviewDlg.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "game/Scripts/UI/Room/UIListItem.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/Mode/WonderFixture.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {
namespace {

using tarn::ui::UIPopupName;
using tarn::ui::VisibilityState;

// Adds what the popup tests share: a loaded player, a way to open a popup and get it back typed,
// and a ready-made turn reward. The popups are reused between showings, so several tests open the
// same one repeatedly to catch state that is left over.
class WonderPopups : public testing::WonderFixture {
protected:
    // The base fixture has to be set up first, since LoadPlayer builds on it, and the popups read
    // coins, vouchers and wonders from that player.
    void SetUp() override {
        WonderFixture::SetUp();
        LoadPlayer();
    }
    template <class Popup>
    Popup* Open(UIPopupName name, tarn::ui::UIParameter param) {
        // Goes through the manager by name and waits for the opening to finish before looking the
        // popup up, so a caller can tap its buttons at once. The result is null if no such popup
        // is found.
        tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(name), std::move(param));
        Run(30);
        return PopupNamed<Popup>(tarn::ui::ToString(name));
    }
    // The callback keeps the raw `calls` pointer, so the vector must outlive every use of the
    // parameter. IsGranted is left at its default, and the tests that need an already paid turn
    // set it themselves.
    static std::shared_ptr<UIWonderRewardDlg::Param> TurnReward(int coins, std::vector<std::string>* calls) {
        auto p = std::make_shared<UIWonderRewardDlg::Param>();
        p->ListItems = {QLXItem(ItemType::Coin, "1", coins)};
        p->IDWonder = kWonder;
        p->AnalyticSource = "WonderReward";
        p->OnCloseCallback = [calls] { calls->push_back("closed"); };
        return p;
    }
    // Looks through the texts of the whole scene for an exact match and skips inactive ones, so an
    // alert that has gone, or waits hidden for reuse, does not count.
    static bool AlertsContain(const std::string& text) {
        for (auto* t : host::GameObject::FindObjectsOfType<host::Text>())
            if (t->gameObject()->activeInHierarchy() && t->text() == text) return true;
        return false;
    }
};

TEST_F(WonderPopups, TheMessageShowsOnePanelByModeAndClosesBeforeItsAction) {
    std::vector<std::string> calls;
    // Declared outside the loop because the Continue action captures it by reference and looks at
    // it later, when the button is tapped; by then Open has assigned it.
    UIWonderDlg* popup = nullptr;
    struct Case {
        UIWonderDlg::Mode mode;
        int turn, openIn;
        std::string title;
    };
    const Case cases[] = {{UIWonderDlg::Mode::Pause, 2, 0, "Paused"},
                          {UIWonderDlg::Mode::CompletedTurn, 3, 0, "Turn complete!"},
                          {UIWonderDlg::Mode::OpenIn, 0, 13500, "Next wonder"},
                          {UIWonderDlg::Mode::Comback, 2, 0, "Welcome back!"}};
    for (const Case& c : cases) {
        auto param = std::make_shared<UIWonderDlg::Param>();
        param->Mode = c.mode;
        param->Turn = c.turn;
        param->TimeOpenIn = c.openIn;
        // The action notes whether the popup was still shown when it ran. Had the popup called it
        // before closing, the list would hold "continue, shown" and the comparison after the loop
        // would fail.
        param->Continue = [&] { calls.push_back(popup->VisibilityState() == VisibilityState::Shown ? "continue, shown" : "continue"); };
        param->BackToHome = [&] { calls.push_back("home"); };
        popup = Open<UIWonderDlg>(UIPopupName::WonderMessage, param);
        ASSERT_TRUE(popup);
        const UIWonderDlg::Widgets& w = popup->Bound();
        EXPECT_EQ(w.txtTitle->text(), c.title);
        EXPECT_EQ(w.containerPause->activeSelf(), c.mode == UIWonderDlg::Mode::Pause);
        EXPECT_EQ(w.containerCompletedTurn->activeSelf(), c.mode == UIWonderDlg::Mode::CompletedTurn);
        EXPECT_EQ(w.containerOpenIn->activeSelf(), c.mode == UIWonderDlg::Mode::OpenIn);
        EXPECT_EQ(w.containerComeBack->activeSelf(), c.mode == UIWonderDlg::Mode::Comback);
        if (c.mode == UIWonderDlg::Mode::CompletedTurn) {
            EXPECT_EQ(w.txtCompletedTurnNumber->text(), "3");
        }
        // This mode has no way home, just an OK button. That button runs the Continue action too,
        // which is why the four modes add up to four entries.
        if (c.mode == UIWonderDlg::Mode::OpenIn) {
            EXPECT_EQ(w.txtOpenInTime->text(), "3h 45m");
            EXPECT_FALSE(w.btnBackToHome->gameObject()->activeSelf());
            Tap(w.btnOk->gameObject());
        } else {
            if (c.mode == UIWonderDlg::Mode::Comback) {
                EXPECT_EQ(w.txtTurnComeBackLabel->text(), "Turn");
                EXPECT_EQ(w.txtTurnComeBackNumber->text(), "2");
            }
            Tap(w.btnContinue->gameObject());
        }
        Run(30);
        EXPECT_EQ(popup->VisibilityState(), VisibilityState::Hidden);
    }
    EXPECT_EQ(calls, std::vector<std::string>(4, "continue")) << "closed first, then the action";

    calls.clear();
    auto home = std::make_shared<UIWonderDlg::Param>();
    home->BackToHome = [&] { calls.push_back("home"); };
    // The result is not needed: the manager shows the same popup object again, so `popup` from the
    // loop still points at it.
    Open<UIWonderDlg>(UIPopupName::WonderMessage, home);
    Tap(popup->Bound().btnBackToHome->gameObject());
    // The back key continues, and without actions the buttons only close.
    Open<UIWonderDlg>(UIPopupName::WonderMessage, std::make_shared<UIWonderDlg::Param>());
    // True tells the framework that the key was handled. The list holds nothing but the earlier
    // "home" afterwards, so a parameter without actions is closed quietly and no action of a
    // former showing is run again.
    EXPECT_TRUE(popup->OnBackClick());
    Run(30);
    EXPECT_EQ(popup->VisibilityState(), VisibilityState::Hidden);
    EXPECT_EQ(calls, std::vector<std::string>{"home"});
    // Less than a minute still reads as one minute, and a full hour keeps its zero minutes: 3600
    // seconds give "1h 0m".
    EXPECT_EQ(UIWonderDlg::OpenInText(59), "1m");
    EXPECT_EQ(UIWonderDlg::OpenInText(3600), "1h 0m");
}

// The switches show the opposite of the flags: a muted track is a switch that is off. One flag is
// set and the other is not, so a popup that mixed up the two switches or forgot to invert would be
// caught.
TEST_F(WonderPopups, ThePauseSwitchesShowTheMuteFlagsAndFlipThem) {
    tarn::audio::AudioManager* audio = tarn::audio::AudioManager::Instance();
    ASSERT_TRUE(audio);
    audio->MuteMusic(true);
    audio->MuteSfx(false);
    auto param = std::make_shared<UIWonderDlg::Param>();
    UIWonderDlg* popup = Open<UIWonderDlg>(UIPopupName::WonderMessage, param);
    ASSERT_TRUE(popup);
    host::Toggle* music = popup->Bound().toggleMusic.Get();
    host::Toggle* sound = popup->Bound().toggleSoundEffect.Get();
    EXPECT_FALSE(music->isOn());
    EXPECT_TRUE(sound->isOn());
    EXPECT_TRUE(audio->IsMuteMusic()) << "set without firing";

    // Cleared after the popup is open, so the track lines counted below come from the taps alone.
    log->Clear();
    Tap(music->gameObject());
    EXPECT_FALSE(audio->IsMuteMusic());
    EXPECT_EQ(LogCount("scene name: scene_menu"), 1) << "music back on: the menu's track";
    Tap(music->gameObject());
    EXPECT_TRUE(audio->IsMuteMusic());
    // The shorter text would match the track line of any scene, so a count that stays at 1 means
    // the second tap started no music at all.
    EXPECT_EQ(LogCount("scene name: "), 1) << "muting starts nothing";
    Tap(sound->gameObject());
    EXPECT_TRUE(audio->IsMuteSfx());
    Tap(sound->gameObject());
    EXPECT_FALSE(audio->IsMuteSfx());
}

// IsGranted says that the turn's 150 coins were paid before the popup opened. The popup still
// offers 150 * 3 = 450 for vouchers, but the plain claim only closes it, and the saved coins must
// stay as they were.
TEST_F(WonderPopups, AGrantedTurnRewardShowsItsOfferAndClaimsOnceWithoutPayingAgain) {
    std::vector<std::string> calls;
    auto param = TurnReward(150, &calls);
    param->IsGranted = true;
    const int coins = SavedCoins();
    UIWonderRewardDlg* popup = Open<UIWonderRewardDlg>(UIPopupName::WonderReward, param);
    ASSERT_TRUE(popup);
    const UIWonderRewardDlg::Widgets& w = popup->Bound();
    EXPECT_EQ(w.txtAmount->text(), "450");
    EXPECT_EQ(w.txtMultiplier->text(), "x3");
    EXPECT_EQ(w.txtVoucherPrice->text(), "50");
    EXPECT_EQ(w.txtTitle->text(), "Congratulations!");
    EXPECT_TRUE(w.wonderContainer->activeSelf());
    EXPECT_FALSE(w.themeClaimContainer->activeSelf());
    EXPECT_TRUE(w.btnClaim->interactable());
    Tap(w.btnClaim->gameObject());
    EXPECT_FALSE(w.btnClaim->interactable());
    // The second tap falls into the time when the reward is still flying. The button was switched
    // off by the first one, so the close callback may come only once.
    Tap(w.btnClaim->gameObject());
    EXPECT_TRUE(calls.empty()) << "after the flights";
    Run(90);
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    EXPECT_EQ(popup->VisibilityState(), VisibilityState::Hidden);
    EXPECT_EQ(SavedCoins(), coins);

    // The framework's kept parameter does not claim again on a bare showing.
    tarn::ui::UIManager::ShowPopup("WonderReward");
    // Shown by name without a parameter, the popup may still be given the last one. The claim is
    // spent by then, so closing it with the back key must not call the callback a second time.
    Run(30);
    popup->OnBackClick();
    Run(30);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(WonderPopups, TheClaimGrantsAListNotYetGrantedAndAnEmptyOrUngrantableOneStillLeadsOn) {
    struct Case {
        QLXItemList items;
        int coinsAfter;  // more than before
        bool alert;
        const char* amount;
    };
    // The offer is three times the coins: 70 reads 210 and 5 reads 15, while an empty list has no
    // amount and reads "Claim". The last case shows that granting is all or nothing: the wonder
    // item cannot be granted, so the 5 coins beside it are not paid either.
    const Case cases[] = {
        {{QLXItem(ItemType::Coin, "1", 70)}, 70, false, "210"},
        {{}, 0, false, "Claim"},
        {{QLXItem(ItemType::Coin, "1", 0)}, 0, true, "0"},
        {{QLXItem(ItemType::Coin, "1", 5), QLXItem(ItemType::Wonder, "600001", 1)}, 0, true, "15"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        auto param = TurnReward(1, &calls);
        // IsGranted is not set here, so the claim itself has to pay, in contrast to the test
        // before.
        param->ListItems = c.items;
        const int coins = SavedCoins();
        log->Clear();
        UIWonderRewardDlg* popup = Open<UIWonderRewardDlg>(UIPopupName::WonderReward, param);
        EXPECT_EQ(popup->Bound().txtAmount->text(), c.amount);
        popup->OnButtonClaimClick();
        Run(90);
        EXPECT_EQ(SavedCoins(), coins + c.coinsAfter) << c.amount;
        EXPECT_EQ(LogCount("the reward could not be granted") > 0, c.alert) << c.amount;
        // The callback is what lets the wonder continue. It has to come even when the grant was
        // refused, or the player would be stuck behind the popup.
        EXPECT_EQ(calls, std::vector<std::string>{"closed"}) << "the wonder goes on: " << c.amount;
        EXPECT_EQ(popup->VisibilityState(), VisibilityState::Hidden);
    }
}

TEST_F(WonderPopups, TheMultiplierTakesFiftyVouchersWithItsGrantOrNothing) {
    // Too few: the alert and the voucher popup by name; nothing taken, the popup stays.
    std::vector<std::string> calls;
    auto param = TurnReward(150, &calls);
    param->IsGranted = true;
    // One voucher short of the price of 50, to test the exact edge; the single voucher added
    // further down makes it enough.
    hub().Properties().AddVoucher(49, "Test");
    const int vouchers = SavedVouchers();
    const int coins = SavedCoins();
    log->Clear();
    UIWonderRewardDlg* popup = Open<UIWonderRewardDlg>(UIPopupName::WonderReward, param);
    popup->OnClaimAdsClick();
    Run(5);
    EXPECT_TRUE(AlertsContain("Not enough Vouchers."));
    EXPECT_EQ(SavedVouchers(), vouchers);
    EXPECT_EQ(popup->VisibilityState(), VisibilityState::Shown);
    EXPECT_TRUE(calls.empty());

    // Enough: a granted turn of 150 gets 300 more (450 in all), one multiplied turn counted.
    hub().Properties().AddVoucher(1, "Test");
    // The count of multiplied turns is kept in the saved wonder, so there has to be a record for
    // it before the click.
    hub().Wonder().SaveWonder(kWonder, 0, "", 0, 0, 0);
    popup->OnClaimAdsClick();
    popup->OnClaimAdsClick();
    Run(90);
    // Two clicks in a row take one price: 49 + 1 - 50 leaves nothing. The coins rise by 300 and
    // not by 450, because the first 150 were paid with the turn, while the list in the parameter
    // is raised to the full 450.
    EXPECT_EQ(SavedVouchers(), vouchers + 1 - 50);
    EXPECT_EQ(SavedCoins(), coins + 300);
    EXPECT_EQ(param->ListItems[0].Count, 450);
    EXPECT_EQ(hub().Wonder().GetWonderClone(kWonder)->countAdsTurn, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});

    // A list the hub would refuse: nothing taken, the plain claim still there.
    calls.clear();
    auto refused = TurnReward(5, &calls);
    // A wonder item makes the hub refuse the whole list. The popup must find this out before it
    // takes the 50 vouchers, since the player would otherwise pay for nothing.
    refused->ListItems.push_back(QLXItem(ItemType::Wonder, "600001", 1));
    hub().Properties().AddVoucher(50, "Test");
    const int before = SavedVouchers();
    popup = Open<UIWonderRewardDlg>(UIPopupName::WonderReward, refused);
    popup->OnClaimAdsClick();
    Run(5);
    EXPECT_EQ(SavedVouchers(), before);
    // The popup stays open with its claim button still usable, so the player can leave by the
    // ordinary way after the refusal.
    EXPECT_EQ(popup->VisibilityState(), VisibilityState::Shown);
    EXPECT_TRUE(popup->Bound().btnClaim->interactable());
}

// The icon's own size is 96, so a theme shows it at 192. It is shown twice because the list item
// is reused: doubling whatever size is found would give 384 the second time.
TEST_F(WonderPopups, TheThemeClaimShowsItsIconAtTwiceItsOwnSizeEachTimeAndPaysNothing) {
    std::vector<std::string> calls;
    for (int showing = 0; showing < 2; ++showing) {
        auto claim = std::make_shared<UIWonderRewardDlg::Param>();
        claim->ListItems = {QLXItem("99002", 1)};
        claim->IsThemeClaim = true;
        claim->OnCloseCallback = [&] { calls.push_back("called"); };
        UIWonderRewardDlg* popup = Open<UIWonderRewardDlg>(UIPopupName::WonderReward, claim);
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->Bound().themeClaimContainer->activeSelf());
        EXPECT_FALSE(popup->Bound().wonderContainer->activeSelf());
        // The first item of the list is the one that carries the theme, and its transform can be
        // cast because UI objects are laid out with a RectTransform.
        UIItem* item = popup->Bound().listItem->AllUIItems().front().Get();
        auto* icon = static_cast<host::RectTransform*>(item->Icon()->transform());
        EXPECT_EQ(icon->sizeDelta().x, 192.0f) << "showing " << showing;
        EXPECT_EQ(icon->anchoredPosition().y, 0.0f);
        // The back key closes it without the button: the next showing still starts from the own size.
        if (showing == 0)
            popup->OnBackClick();
        else
            popup->OnThemeClaimClick();
        Run(30);
        EXPECT_EQ(popup->VisibilityState(), VisibilityState::Hidden);
    }
    // The callback belongs to the turn's reward. A theme claim only announces something, so
    // neither the back key nor its own button may call it.
    EXPECT_TRUE(calls.empty()) << "nothing granted, no callback";

    // A wonder reward afterwards: the icon at its own size.
    std::vector<std::string> turnCalls;
    // The same list item now serves an ordinary reward, so the doubling and its container must
    // have been undone by the new showing and not just by the theme's button.
    UIWonderRewardDlg* popup = Open<UIWonderRewardDlg>(UIPopupName::WonderReward, TurnReward(10, &turnCalls));
    auto* icon = static_cast<host::RectTransform*>(popup->Bound().listItem->AllUIItems().front()->Icon()->transform());
    EXPECT_EQ(icon->sizeDelta().x, 96.0f);
}

// The turn's range is taken as it stands from MinCoin and MaxCoin. The completion's range is
// worked out: the number after each underscore is the lower end and three times that the upper, so
// 2000 gives 6000 and 1 gives 3.
TEST_F(WonderPopups, TheReviewShowsEachTurnsAndTheCompletionsRanges) {
    auto param = std::make_shared<UIWonderRewardReviewDlg::Param>();
    param->ConfigWonder.MinCoin = 50;
    param->ConfigWonder.MaxCoin = 200;
    param->ConfigWonder.RewardCompleted = "1_2000;6_1";
    auto* popup = Open<UIWonderRewardReviewDlg>(UIPopupName::WonderRewardReview, param);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Bound().txtTurnReward->text(), "50 ~ 200");
    EXPECT_EQ(popup->Bound().txtCoinReward->text(), "2000 ~ 6000");
    EXPECT_EQ(popup->Bound().txtSecondReward->text(), "1 ~ 3");
}

// The wonder is completed before the popup opens because the offer depends on its saved record.
// The time is in seconds: 185 is 3 * 60 + 5 and reads 03:05.
TEST_F(WonderPopups, TheResultsVoucherRewardIsPaidWithItsPriceAndFlagThenShownAndOfferedOnce) {
    hub().Wonder().CompleteWonder(kWonder, 185);
    auto param = std::make_shared<UIWonderResultDlg::Param>();
    param->WonderID = kWonder;
    param->CompletedTime = 185;
    auto* popup = Open<UIWonderResultDlg>(UIPopupName::WonderResult, param);
    ASSERT_TRUE(popup);
    const UIWonderResultDlg::Widgets& w = popup->Bound();
    EXPECT_EQ(w.txtTitle->text(), "Coral Lighthouse");
    EXPECT_EQ(w.txtTime->text(), "03:05");
    EXPECT_TRUE(w.txtHint->gameObject()->activeSelf());
    EXPECT_TRUE(w.objVoucherButton->activeSelf());
    EXPECT_FALSE(w.objAdsButton->activeSelf());
    EXPECT_EQ(w.txtVoucherPrice->text(), "50");

    // Too few vouchers: the alert, nothing taken.
    const int vouchers = SavedVouchers();
    // Empties the purse if it could pay the price, so the first click must fail whatever the
    // loaded player holds. The offer has to stay visible after that, since nothing was bought.
    if (vouchers >= 50) hub().Properties().SubtractVoucher(vouchers, "Test");
    log->Clear();
    popup->OnRewardAdsClick();
    Run(5);
    EXPECT_TRUE(AlertsContain("Not enough Vouchers."));
    EXPECT_TRUE(w.objVoucherButton->activeSelf());

    hub().Properties().AddVoucher(50, "Test");
    const int coins = SavedCoins();
    const int tickets = SavedInt("PropertiesModel", "Ticket");
    // The second click comes before anything has had time to close. A rise of 2000 coins and two
    // tickets, not twice that, shows that the first click already used up the offer.
    popup->OnRewardAdsClick();
    popup->OnRewardAdsClick();
    Run(30);
    // The saved vouchers and the ones in memory must match, so the price is in the save together
    // with the reward and a restart could not bring the vouchers back.
    EXPECT_EQ(SavedVouchers(), hub().Properties().Voucher());
    EXPECT_EQ(SavedCoins(), coins + 2000) << "paid before anything is shown";
    EXPECT_EQ(SavedInt("PropertiesModel", "Ticket"), tickets + 2);
    // The flag is written into the saved wonder, not just kept in the popup. It is what keeps the
    // offer from coming back at a later showing.
    EXPECT_EQ(SavedWonder()["IsWatchedAds"], true);
    auto* shown = PopupNamed<UIRewardDlg>("Reward");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->CurrentParam()->Type, UIRewardDlg::ViewType::Congratulation);
    EXPECT_FALSE(w.objVoucherButton->activeSelf());
    EXPECT_FALSE(w.txtHint->gameObject()->activeSelf());
    shown->OnBackClick();
    Run(30);

    // Shown again later: the offer is gone.
    popup->Close();
    Run(30);
    // The same parameter is used again, so nothing in it tells the popup about the payment; the
    // offer is gone because of the saved record. `w` stays usable, as it refers to the widgets of
    // the popup object that is shown again.
    Open<UIWonderResultDlg>(UIPopupName::WonderResult, param);
    EXPECT_FALSE(w.objVoucherButton->activeSelf());
    EXPECT_FALSE(w.txtHint->gameObject()->activeSelf());

    // Without a saved wonder: only the title and the time.
    popup->Close();
    Run(30);
    auto other = std::make_shared<UIWonderResultDlg::Param>();
    // This id has a row in the table, which gives the title, but no saved wonder. Without a record
    // there is nothing to mark as paid, so no offer may be made.
    other->WonderID = 600004;
    other->CompletedTime = 59;
    Open<UIWonderResultDlg>(UIPopupName::WonderResult, other);
    EXPECT_EQ(w.txtTitle->text(), "Star Dome");
    EXPECT_EQ(w.txtTime->text(), "00:59");
    EXPECT_FALSE(w.objVoucherButton->activeSelf());
}

// A parameter of another kind, or none: one line each, nothing set up, nothing paid.
TEST_F(WonderPopups, APopupShownWithAnotherKindOfParameterSaysSoAndSetsNothingUp) {
    const int coins = SavedCoins();
    const std::pair<UIPopupName, const char*> cases[] = {
        {UIPopupName::WonderMessage, "UIWonderDlg: shown without its parameter"},
        {UIPopupName::WonderReward, "UIWonderRewardDlg: shown without its parameter"},
        {UIPopupName::WonderRewardReview, "UIWonderRewardReviewDlg: shown without its parameter"},
        {UIPopupName::WonderResult, "UIWonderResultDlg: shown without its parameter"},
    };
    for (const auto& [name, line] : cases) {
        log->Clear();
        // Opened as the common base type, since the loop needs only what the popups share: being
        // shown, the back key and the visibility state.
        auto* popup = Open<tarn::ui::UIPopup>(name, std::make_shared<UIRewardDlg::Param>());
        ASSERT_TRUE(popup) << line;
        EXPECT_EQ(LogCount(line), 1) << line;
        // A popup that set nothing up must still close on the back key, or the player could not
        // get past it.
        popup->OnBackClick();
        Run(30);
        EXPECT_EQ(popup->VisibilityState(), VisibilityState::Hidden) << line;
    }
    // Compared once at the end over all four popups, so a reward paid from a misread parameter in
    // any of them would show.
    EXPECT_EQ(SavedCoins(), coins);
}

}  // namespace
}  // namespace velmo

/*
 * Drives the purchase ledger with pay results, failure callbacks and restarts, and compares what
 * it keeps, grants, shows and saves. Pay hands a result to the ledger and yields whether it counts
 * as handled, while results raised on the fake channel reach the ledger only after
 * RegisterEventCallback and are confirmed back once saved. An order is known by product and order
 * id together, and that record is what stops a repeated result from paying again. Restart loads
 * the ledger anew from the store, so whatever is still there afterwards had been written. The
 * crash test repeats one grant with the disk failing at successive calls.
 */
#include "game/Scripts/Network/Controllers/PlayerIAP.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/storage/KeyFileName.h"
#include "host/storage/PlayerPrefs.h"
#include "tests/game/Scripts/Network/Controllers/LedgerFixture.h"

namespace velmo {
namespace {

using json = nlohmann::ordered_json;
using Strings = std::vector<std::string>;

class PlayerIAPTest : public testing::LedgerFixture {
protected:
    // DataPurchase() is null after a failed load and is dereferenced here unchecked, so a test of
    // an unreadable ledger has to ask DataPurchase() itself.
    const IAPModel& Ledger() { return *ledger().DataPurchase(); }
    bool Await(const host::Task<bool>& task) {
        EXPECT_TRUE(testing::SettleUntilDone(*engine, task));
        return task.Result();
    }
    // at() throws when fewer popups were shown than expected, and a list that cannot be turned
    // into text reads as empty.
    std::string Shown(std::size_t i) {
        return QLXItemUtils::ParseListItemToString(testing::ShownRewards().at(i)->ListItems).value_or("");
    }
};

TEST_F(PlayerIAPTest, AFirstPurchaseCountsGrantsRecordsShowsAndSavesTheOrder) {
    std::vector<std::string> packs;
    ledger().OnPurchasedPack += [&](const std::string& id) { packs.push_back(id); };
    ASSERT_TRUE(Pay("pack.starter", "order-1"));

    EXPECT_EQ(Ledger().AllPurchases.at("pack.starter"), 1);
    // The row's rewards are id_count pairs joined by semicolons: 1_5000 becomes AddCoin 5000 and
    // 2_50 becomes AddGem 50, in the order of the row.
    EXPECT_EQ(Grants(), (Strings{"AddCoin 5000 Shop", "AddGem 50 Shop"}));
    ASSERT_EQ(Ledger().History.size(), 1u);
    const IAPModel::IAPHistory& entry = Ledger().History[0];
    EXPECT_EQ(entry.ProductId, "pack.starter");
    EXPECT_EQ(entry.OrderId, "order-1");
    EXPECT_EQ(entry.Rewards, "1_5000;2_50");
    EXPECT_TRUE(entry.Success);
    EXPECT_EQ(entry.FailReason, "");
    ASSERT_EQ(testing::ShownRewards().size(), 1u);
    EXPECT_EQ(testing::ShownRewards()[0]->Type, UIRewardDlg::ViewType::Congratulation);
    // The text built from the popup's list ends each item with a semicolon, while the history
    // entry above has none after the last item.
    EXPECT_EQ(Shown(0), "1_5000;2_50;");
    EXPECT_EQ(packs, Strings{"pack.starter"});
    // The alert comes out over the following frames, so they have to run before it can be read.
    Frames(10);
    EXPECT_EQ(Alerts(), Strings{"Normal: Package"});

    // Reads the saved record rather than the model, to show that the count and the entry were both
    // written.
    const auto stored = Stored("IAPModel");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("AllPurchases").at("pack.starter"), 1);
    EXPECT_EQ(stored->at("History").at(0).at("Success"), true);
    EXPECT_EQ(stored->at("History").at(0).at("OrderId"), "order-1");
}

TEST_F(PlayerIAPTest, TwoOrdersOfOneProductRaiseItsCountToTwo) {
    ASSERT_TRUE(Pay("pack.gems", "order-1"));
    // Only the order id differs from the first call, and that is enough to make it a new purchase.
    ASSERT_TRUE(Pay("pack.gems", "order-2"));
    EXPECT_EQ(Ledger().AllPurchases.at("pack.gems"), 2);
    EXPECT_EQ(Grants(), (Strings{"AddGem 100 Shop", "AddGem 100 Shop"}));
    EXPECT_EQ(Ledger().History.size(), 2u);
    // Two alerts need more frames than the 10 that are enough for one.
    Frames(40);
    EXPECT_EQ(Alerts(), (Strings{"Normal: Gem", "Normal: Gem"}));
}

TEST_F(PlayerIAPTest, TheSameOrderIsGrantedOnceAlsoAfterARestart) {
    ASSERT_TRUE(Pay("pack.gems", "order-1"));
    // Emptied so that the line looked for below can only come from the second Pay.
    log->Clear();
    EXPECT_TRUE(Pay("pack.gems", "order-1")) << "a duplicate is confirmed again";
    EXPECT_TRUE(Logged("order order-1 of pack.gems was handled already"));
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
    // The repeated order leaves the count alone as well; counting before the duplicate check would
    // give 2 here.
    EXPECT_EQ(Ledger().AllPurchases.at("pack.gems"), 1);

    // The recorded grants start empty after a restart, so the checks below see only what the
    // reloaded ledger does. The order must be recognised from the saved history, as nothing in
    // memory is left.
    Restart();
    EXPECT_TRUE(Pay("pack.gems", "order-1"));
    EXPECT_TRUE(Grants().empty());
    EXPECT_EQ(Ledger().History.size(), 1u);
    // The same order id of another product is another order.
    EXPECT_TRUE(Pay("pack.starter", "order-1"));
    EXPECT_EQ(Grants(), (Strings{"AddCoin 5000 Shop", "AddGem 50 Shop"}));
}

TEST_F(PlayerIAPTest, AResultWithoutAnOrderIsGrantedWithALogLine) {
    ASSERT_TRUE(Pay("pack.gems", std::nullopt));
    // A missing id and an empty one are treated alike. Neither may serve as a key for duplicates,
    // or this second payment would be swallowed as a repeat of the first.
    ASSERT_TRUE(Pay("pack.gems", ""));
    EXPECT_EQ(Grants(), (Strings{"AddGem 100 Shop", "AddGem 100 Shop"}));
    EXPECT_TRUE(Logged("the pay result of pack.gems names no order"));
}

TEST_F(PlayerIAPTest, AProductWithoutAShopRowIsCountedAndRecordedButGrantsAndShowsNothing) {
    std::vector<std::string> packs;
    ledger().OnPurchasedPack += [&](const std::string& id) { packs.push_back(id); };
    // Pay is true although nothing was granted: the order counts as handled, and the history keeps
    // the reason for looking into it later.
    ASSERT_TRUE(Pay("pack.gone", "order-9"));
    EXPECT_EQ(Ledger().AllPurchases.at("pack.gone"), 1);
    EXPECT_TRUE(grants->empty());
    EXPECT_TRUE(testing::ShownRewards().empty());
    EXPECT_TRUE(packs.empty());
    EXPECT_TRUE(Logged("no shop row for product pack.gone"));
    ASSERT_EQ(Ledger().History.size(), 1u);
    EXPECT_FALSE(Ledger().History[0].Success);
    EXPECT_EQ(Ledger().History[0].FailReason, "ProductUnavailable");
    EXPECT_EQ(Ledger().History[0].Rewards, "");
    Frames(10);
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(PlayerIAPTest, ARowWithoutRewardsIsHandledWithItsAlertAndPackEvent) {
    std::vector<std::string> packs;
    ledger().OnPurchasedPack += [&](const std::string& id) { packs.push_back(id); };
    // Unlike a product with no row, a row with an empty reward list is a success: the pack event
    // and the alert go out, and only the popup is left out because it would have nothing to list.
    ASSERT_TRUE(Pay("pack.empty", "order-1"));
    EXPECT_TRUE(Grants().empty());
    EXPECT_TRUE(testing::ShownRewards().empty());
    EXPECT_EQ(packs, Strings{"pack.empty"});
    EXPECT_TRUE(Ledger().History.at(0).Success);
    Frames(10);
    EXPECT_EQ(Alerts(), Strings{"Normal: Package"});
}

TEST_F(PlayerIAPTest, AFailedGrantKeepsTheCountAndWhatWasGrantedBeforeIt) {
    ASSERT_TRUE(Pay("pack.broken", "order-1"));
    // The row is 1_100;2_777;1_5. The first item lands, the second fails, and the third is never
    // tried, so 100 coins stay granted and the last 5 are missing; nothing is rolled back.
    EXPECT_EQ(Grants(), Strings{"AddCoin 100 Shop"});
    EXPECT_EQ(Ledger().AllPurchases.at("pack.broken"), 1);
    const IAPModel::IAPHistory& entry = Ledger().History.at(0);
    EXPECT_FALSE(entry.Success);
    EXPECT_EQ(entry.FailReason, "FailWhenAddReward");
    EXPECT_TRUE(testing::ShownRewards().empty());
    Frames(40);
    // The failure alert comes first and names the product with its full reward text; the usual
    // pack alert still follows.
    EXPECT_EQ(Alerts(), (Strings{"Normal: Fail to Add Rewards pack.broken - 1_100;2_777;1_5", "Normal: Package"}));
}

TEST_F(PlayerIAPTest, ASpecialEnergyPackAddsEnergyAndTakesHintsUnlessItsOfferShowsTheFirstTheme) {
    struct Case {
        int shownTheme;
        Strings granted;
    };
    // Theme 520010 yields 40 energy and 30 hints; another theme, or 0 for none, yields 100 energy
    // and 5 hints. The coins are the same in all three cases.
    const std::vector<Case> cases = {
        {520010, {"AddEnergy 40 Shop", "AddHintPoint 30", "AddCoin 10 Shop"}},
        {520011, {"AddEnergy 100 Shop", "AddHintPoint 5", "AddCoin 10 Shop"}},
        {0, {"AddEnergy 100 Shop", "AddHintPoint 5", "AddCoin 10 Shop"}},
    };
    int order = 0;
    for (const Case& c : cases) {
        host::PlayerPrefs::SetInt(QLXDefine::KeyShowSpecialEnergy, c.shownTheme);
        // Grants and popups would otherwise pile up across the cases and break the exact
        // comparisons below.
        grants->clear();
        testing::ShownRewards().clear();
        // Each case needs an order id of its own, since a repeated one would be taken as handled
        // and grant nothing.
        ASSERT_TRUE(Pay("pack.energy", "order-" + std::to_string(++order)));
        EXPECT_EQ(Grants(), c.granted) << c.shownTheme;
        ASSERT_EQ(testing::ShownRewards().size(), 1u);
        // The popup has to list the adjusted amounts, energy first and hints second, so that the
        // player sees what was really granted.
        const QLXItemList& shown = testing::ShownRewards()[0]->ListItems;
        EXPECT_EQ(shown.at(0).Count, c.shownTheme == 520010 ? 40 : 100) << c.shownTheme;
        EXPECT_EQ(shown.at(1).Count, c.shownTheme == 520010 ? 30 : 5) << c.shownTheme;
    }
    // Only the special energy pack is adjusted.
    QLXItemList energy = *QLXItemUtils::ParseStringToListItem("3_40;4_30");
    ConfigShopRecord other;
    other.PackType = PackageType::ReturnPack;
    // The last case left the theme at 0, where a special energy pack would come out at 100 energy.
    // The 40 that stays shows that the pack type is checked before the amounts are touched.
    PlayerIAP::HandleAmountRewardSpecialEnergy(other, energy);
    EXPECT_EQ(energy[0].Count, 40);
}

TEST_F(PlayerIAPTest, TheCloseStepOfEachPackRunsOnlyWhenTheRewardPopupCloses) {
    int hint = 0, home = 0;
    ledger().OnPurchasedHintPack += [&] { ++hint; };
    ledger().OnPurchasedHivePack += [&] { ++home; };
    // Both offer keys get a value beforehand, so that the close steps have something to overwrite.
    host::PlayerPrefs::SetString(QLXDefine::KeyHintOffer, "1798761600");
    host::PlayerPrefs::SetString(QLXDefine::KeyHiveOffer, "1798761600");
    host::PlayerPrefs::SetInt(QLXDefine::KeyShowSpecialEnergy, 520013);

    int order = 0;
    for (const char* product : {"pack.hint2", "pack.hive3", "pack.energy"}) {
        ASSERT_TRUE(Pay(product, "order-" + std::to_string(++order)));
        Frames(2);
        // With the first product order is 1 and no event may have fired; with the second, only the
        // hint event; with the third, both. The energy pack raises neither event, so its step is
        // checked through KeyBuyEnergy below.
        EXPECT_EQ(hint + home, order - 1) << product << ": nothing before the popup closes";
        ASSERT_TRUE(RewardPopup());
        RewardPopup()->OnButtonOkClick();
    }
    EXPECT_EQ(hint, 1);
    EXPECT_EQ(home, 1);
    // A removed key would answer with the fallback "unset", so this tells a key that was
    // overwritten from one that was deleted.
    EXPECT_EQ(host::PlayerPrefs::GetString(QLXDefine::KeyHintOffer, "unset"), "");
    EXPECT_EQ(host::PlayerPrefs::GetString(QLXDefine::KeyHiveOffer, "unset"), "");
    // The close step of the energy pack copies the theme that was on show into KeyBuyEnergy.
    EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyBuyEnergy), 520013);
}

TEST_F(PlayerIAPTest, FailuresAreRecordedWithTheirReasonAndShownAsErrors) {
    // A failure that names no product has nothing to be filed under: it leaves no history entry,
    // and the alert list further down shows none for it either.
    ledger().OnVeySDKIAPFailed(PurchaseFailureReason::ExistingPurchasePending, std::nullopt);
    ledger().OnVeySDKIAPVerifyFailed("bad receipt", std::nullopt);
    EXPECT_TRUE(Ledger().History.empty());

    VEYPayParams gems;
    gems.productId = "pack.gems";
    VEYPayParams unknown;
    unknown.productId = "pack.gone";
    ledger().OnVeySDKIAPFailed(PurchaseFailureReason::UserCancelled, gems);
    ledger().OnVeySDKIAPVerifyFailed("bad receipt", unknown);
    StoreProduct stored;
    stored.definition.id = "pack.starter";
    // Store failures arrive with a StoreProduct instead of pay parameters but end in the same kind
    // of entry and alert.
    ledger().OnIAPFailed(PurchaseFailureReason::PaymentDeclined, stored);
    ledger().OnIAPVerifyFailed("timeout", stored);

    ASSERT_EQ(Ledger().History.size(), 4u);
    // Rewards come from the shop row, so pack.gone, which has none, is recorded with an empty
    // text. The reason is the enum's name for a failed purchase and the given message for a failed
    // verification.
    const Strings expected[] = {{"pack.gems", "2_100", "UserCancelled"},
                                {"pack.gone", "", "bad receipt"},
                                {"pack.starter", "1_5000;2_50", "PaymentDeclined"},
                                {"pack.starter", "1_5000;2_50", "timeout"}};
    for (std::size_t i = 0; i < 4; ++i) {
        const IAPModel::IAPHistory& entry = Ledger().History[i];
        EXPECT_EQ((Strings{entry.ProductId, entry.Rewards, entry.FailReason}), expected[i]);
        EXPECT_FALSE(entry.Success);
    }
    EXPECT_TRUE(grants->empty());
    // A failed purchase must not raise the count, because the pack queries would then report it as
    // bought.
    EXPECT_TRUE(Ledger().AllPurchases.empty());
    Frames(100);
    EXPECT_EQ(Alerts(), (Strings{"Error: Purchase pack.gems failed! Error: UserCancelled",
                                 "Error: Verify pack.gone with server failed! Error: bad receipt",
                                 "Error: Purchase pack.starter failed! Error: PaymentDeclined",
                                 "Error: Verify pack.starter with server failed! Error: timeout"}));
    Settle();
    EXPECT_EQ(Stored("IAPModel")->at("History").size(), 4u);
}

TEST_F(PlayerIAPTest, EachPackQueryAnswersForItsOwnRowsProduct) {
    using Query = bool (PlayerIAP::*)() const;
    // The order matters: the packs are bought from top to bottom, and the loop below relies on a
    // query's position to know whether its pack has been bought yet.
    const std::vector<std::pair<const char*, Query>> queries = {
        {"pack.energy", &PlayerIAP::GetPurchasedSpecialPack}, {"pack.return", &PlayerIAP::GetPurchasedReturnPack},
        {"pack.hint1", &PlayerIAP::GetPurchasedHintPack1},    {"pack.hint2", &PlayerIAP::GetPurchasedHintPack2},
        {"pack.hint3", &PlayerIAP::GetPurchasedHintPack3},    {"pack.hive1", &PlayerIAP::GetPurchasedHivePack1},
        {"pack.hive2", &PlayerIAP::GetPurchasedHivePack2},    {"pack.hive3", &PlayerIAP::GetPurchasedHivePack3},
    };
    int order = 0;
    for (std::size_t bought = 0; bought < queries.size(); ++bought) {
        ASSERT_TRUE(Pay(queries[bought].first, "order-" + std::to_string(++order)));
        // After the second purchase, for example, queries 0 and 1 must be true and 2 to 7 false,
        // which catches a query that looks at another pack's row.
        for (std::size_t q = 0; q < queries.size(); ++q)
            EXPECT_EQ((ledger().*queries[q].second)(), q <= bought) << queries[q].first;
    }
    // Takes the purchase out of memory only; the stored record still holds 1 after settling.
    ledger().RemovePurchasedHintPack2();
    EXPECT_FALSE(ledger().GetPurchasedHintPack2());
    Settle();
    EXPECT_EQ(Stored("IAPModel")->at("AllPurchases").at("pack.hint2"), 1) << "not saved";

    // A table without those rows answers false.
    ConfigManager::ConfigShop().Clear();
    // The query finds its product through the shop table, so it is false here although pack.hive3
    // is still counted in the ledger.
    EXPECT_FALSE(ledger().GetPurchasedHivePack3());
}

TEST_F(PlayerIAPTest, AResultHeldBeforeTheLedgerSubscribesIsGrantedOnceWhenItDoes) {
    // Nobody is subscribed yet, so the manager keeps the result and neither grants nor confirms
    // it.
    fake->OnPayResult(0, "pack.gems", "order-1");
    EXPECT_EQ(iap->HeldResultCount(), 1u);
    Frames(2);
    EXPECT_TRUE(grants->empty());
    EXPECT_TRUE(Confirmed().empty());

    ledger().RegisterEventCallback();
    Frame();
    EXPECT_EQ(iap->HeldResultCount(), 0u);
    EXPECT_TRUE(Confirmed().empty()) << "confirmed once the ledger's save is on disk";
    // The confirmation waits for the save, which takes an unstated number of rounds; the limit of
    // 10 keeps a missing one from looping forever.
    for (int i = 0; i < 10 && Confirmed().empty(); ++i) Settle();
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
    EXPECT_EQ(Confirmed(), Strings{"SetPropDeliveredComplete(order-1)"});

    // Sent again by the channel: passed on, not granted, confirmed again.
    fake->OnPayResult(0, "pack.gems", "order-1");
    for (int i = 0; i < 10 && Confirmed().size() < 2; ++i) Settle();
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
    EXPECT_EQ(Confirmed().size(), 2u);

    ledger().UnregisterEventCallback();
    fake->OnPayResult(0, "pack.gems", "order-2");
    // After unsubscribing, a new result is held again instead of being lost.
    EXPECT_EQ(iap->HeldResultCount(), 1u);
}

TEST_F(PlayerIAPTest, AHeadlessPurchaseGrantsOnceShowsItsRewardRunsItsCloseStepAndSurvivesARestart) {
    ledger().RegisterEventCallback();
    int hint = 0;
    ledger().OnPurchasedHintPack += [&] { ++hint; };
    iap->PurchaseAProduct("pack.hint1", "");
    EXPECT_EQ(fake->calls.back(), "Pay(pack.hint1)");
    fake->OnPayResult(0, "pack.hint1", "GPA.1234");
    for (int i = 0; i < 10 && Confirmed().empty(); ++i) Settle();
    EXPECT_EQ(Confirmed(), Strings{"SetPropDeliveredComplete(GPA.1234)"});
    EXPECT_EQ(Grants(), Strings{"AddHintPoint 5"});
    Frames(2);
    ASSERT_TRUE(RewardPopup());
    EXPECT_EQ(Shown(0), "4_5;");
    RewardPopup()->OnButtonOkClick();
    EXPECT_EQ(hint, 1);

    Restart();
    // The restarted ledger has to subscribe again before channel results reach it.
    ledger().RegisterEventCallback();
    fake->OnPayResult(0, "pack.hint1", "GPA.1234");  // the channel's pending orders, queried again
    for (int i = 0; i < 10 && Confirmed().empty(); ++i) Settle();
    EXPECT_EQ(Confirmed(), Strings{"SetPropDeliveredComplete(GPA.1234)"});
    EXPECT_TRUE(Grants().empty());
    ASSERT_EQ(Ledger().History.size(), 1u);
    EXPECT_TRUE(Ledger().History[0].Success);
    EXPECT_TRUE(ledger().GetPurchasedHintPack1());
}

TEST_F(PlayerIAPTest, InitAndTheCallbacksNeedNoPurchaseManager) {
    host::Object::DestroyImmediate(iap->gameObject());
    ASSERT_FALSE(IAPManager::IsInstanceValid());
    // Cleared once the manager is gone, so a failed lookup by any of the calls below would show in
    // the log.
    log->Clear();
    AwaitDone(ledger().Init());
    ledger().RegisterEventCallback();
    ledger().UnregisterEventCallback();
    EXPECT_FALSE(ledger().IsLoadFailed());
    EXPECT_FALSE(Logged("Cannot find Object"));
    Settle();
    EXPECT_TRUE(Stored("IAPModel")) << "every start writes the ledger";
}

TEST_F(PlayerIAPTest, AnUnreadableLedgerGrantsNothingAndConfirmsNothing) {
    const auto dir = store().FolderOf(hub->CofferLocalSaveLoader->saveSettingPreset);
    // Lets outstanding writes finish first; a late one would replace the broken file written next.
    Settle();
    // The JSON breaks off inside a key, so it cannot be parsed.
    std::ofstream(dir / (host::KeyFileName::Stem("IAPModel") + ".json")) << R"({"key":"IAPModel","record":{"All)";
    Restart();
    EXPECT_TRUE(ledger().IsLoadFailed());
    EXPECT_EQ(ledger().DataPurchase(), nullptr);
    ledger().RegisterEventCallback();
    fake->OnPayResult(0, "pack.gems", "order-1");
    // There is no event to wait for when nothing should happen, so a few rounds give a wrong grant
    // or confirmation time to appear.
    for (int i = 0; i < 5; ++i) Settle();
    EXPECT_TRUE(grants->empty());
    EXPECT_TRUE(Confirmed().empty());
    EXPECT_FALSE(ledger().GetPurchasedSpecialPack());
}

TEST_F(PlayerIAPTest, ReloadLoadsAgainAndSavesAndWithDeletionForgetsThePurchases) {
    ASSERT_TRUE(Pay("pack.gems", "order-1"));
    EXPECT_TRUE(Await(ledger().Reload(false)));
    EXPECT_EQ(Ledger().AllPurchases.at("pack.gems"), 1);
    // Deleting the ledger also deletes its memory of handled orders, which is why the same order
    // pays again below.
    EXPECT_TRUE(Await(ledger().Reload(true)));
    EXPECT_TRUE(Ledger().AllPurchases.empty());
    EXPECT_TRUE(Pay("pack.gems", "order-1")) << "the deleted ledger holds no order any more";
}

// Whatever the disk does while an order is granted, the order pays exactly once: a result granted before
// a crash finds its entry after it, one whose entry did not reach the disk was not granted, and one whose
// entry is still pending had its grant lost with the crash and is granted when it comes again.
class PlayerIAPCrashTest : public PlayerIAPTest {};

TEST_F(PlayerIAPCrashTest, ACrashAnywhereInAGrantNeverPaysTheOrderTwice) {
    using Fault = host::FaultInjectingFileSystem::Fault;
    bool sawPendingGrant = false;
    // Each round starts on a new disk and crashes one file system call later than the round
    // before.
    for (std::size_t at = 0;; ++at) {
        auto disk = std::make_shared<host::FaultInjectingFileSystem>();
        Restart(disk);
        // Start-up writes must be done before the calls are counted, or the fault would hit them
        // instead of the grant.
        Settle();
        const std::size_t before = disk->callCount();
        disk->InjectFault(at, Fault::Crash);
        VEYPayParams params;
        params.productId = "pack.gems";
        params.orderId = "order-1";
        const host::Task<> handled = ledger().OnVeySDKIAPCompleted(params);
        AwaitDone(handled);
        // Has to be read before the restart, which empties the recorded grants.
        const bool grantedFirst = !Grants().empty();
        // True when the faulty call was really made. With 12 calls before and at = 3, calls 13 to
        // 15 pass and the 16th crashes, so the count must exceed 15.
        const bool reached = disk->callCount() > before + at;

        // The power loss is applied to a copy, and the ledger is loaded from what that copy still
        // holds.
        auto afterCut = std::make_shared<host::FaultInjectingFileSystem>(*disk);
        afterCut->PowerLoss();
        Restart(afterCut);
        ASSERT_FALSE(ledger().IsLoadFailed()) << "crash at call " << at;
        const bool recorded = !Ledger().History.empty();
        const bool pending = recorded && !Ledger().History[0].Success;
        EXPECT_TRUE(recorded || !grantedFirst) << "granted without its entry on disk, crash at call " << at;
        if (recorded && !Ledger().History[0].Success) {
            EXPECT_EQ(Ledger().History[0].FailReason, "GrantPending");
            sawPendingGrant = true;
        }
        // The channel sends the unconfirmed order again.
        ASSERT_TRUE(Pay("pack.gems", "order-1"));
        const bool grantedAgain = !Grants().empty();
        // The second delivery must pay in exactly two cases: there is no entry, or the entry is
        // still pending. A finished entry must block it.
        EXPECT_EQ(grantedAgain, !recorded || pending) << "a pending grant never landed, crash at call " << at;
        // A first grant whose batch did not land was lost with the crash; one whose batch landed says so.
        EXPECT_FALSE(grantedFirst && grantedAgain && !pending) << "paid twice, crash at call " << at;
        // The grant ended before the fault came up, so later positions would add nothing. This
        // last round still passes through all checks as the run without a crash.
        if (!reached) break;
    }
    // Without this the sweep could pass while never having met the pending state it is meant to
    // cover.
    EXPECT_TRUE(sawPendingGrant) << "some crash fell between the ledger's entry and the grant's end";
}

TEST_F(PlayerIAPTest, ALedgerSaveThatFailsGrantsNothingAndLeavesTheOrderOpen) {
    using Fault = host::FaultInjectingFileSystem::Fault;
    auto disk = std::make_shared<host::FaultInjectingFileSystem>();
    Restart(disk);
    Settle();
    // Position 0 is the next disk call, so the very first step of saving the order fails, and only
    // once.
    disk->InjectFault(0, Fault::Error);
    EXPECT_FALSE(Pay("pack.gems", "order-1"));
    EXPECT_TRUE(grants->empty());
    // The entry must leave memory too. If it stayed, the order sent again would look handled and
    // the player would never be paid.
    EXPECT_TRUE(Ledger().History.empty());
    EXPECT_TRUE(Ledger().AllPurchases.empty());
    EXPECT_TRUE(Logged("could not be recorded; nothing granted"));
    // The channel sends it again, and now it goes through.
    EXPECT_TRUE(Pay("pack.gems", "order-1"));
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
}

}  // namespace
}  // namespace velmo

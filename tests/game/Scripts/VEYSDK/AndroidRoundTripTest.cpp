// The game's channel requests and the answers of a scripted channel SDK in the Android activity stand-in,
// through the real bridge, receiver, facade, glue and purchases ledger.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/device/AndroidActivity.h"
#include "publisher-sdk/TipPanel/ToastMgr.h"
#include "tests/game/Scripts/Network/Controllers/LedgerFixture.h"
#include "tests/publisher-sdk/support/ScriptedChannel.h"

namespace velmo::testing {
namespace {

using Strings = std::vector<std::string>;
using VeySDK::SendAndroid;
using VeySDK::testing::ScriptedChannel;

// Adds a scripted channel to the ledger fixture. Requests reach the channel inside the call and
// its answers arrive with a later frame, so a test can look at the state between the two. The
// ledger must be registered for purchase events before a payment is answered, or the paid order
// would find nobody to grant it.
class AndroidRoundTrip : public LedgerFixture {
public:
    AndroidRoundTrip() : LedgerFixture(true) {
        host::Debug::SetFilter(host::LogType::Log);  // the UI manager keeps only errors
        channel = std::make_unique<ScriptedChannel>(host::AndroidActivity::Instance());
        ledger().RegisterEventCallback();
    }
    ~AndroidRoundTrip() override { channel.reset(); }

    // A second start of the game: a new activity, the same channel script.
    void RestartGame() {
        // The old channel goes before the restart replaces the activity it was made for, and the
        // new one is made afterwards from the new instance. It starts with an empty record, so
        // what it lists as sent counts from the restart.
        channel.reset();
        Restart();
        host::Debug::SetFilter(host::LogType::Log);
        channel = std::make_unique<ScriptedChannel>(host::AndroidActivity::Instance());
        // The restarted game has a new ledger, which has to be registered again before an answer
        // arrives.
        ledger().RegisterEventCallback();
    }
    // Lets the answers arrive and the saves they start reach the disk.
    void Answered() {
        for (int i = 0; i < 10; ++i) Settle();
    }
    // The payload of each such message is the order id, so the list shows both which orders were
    // confirmed and how often.
    Strings DeliveryConfirmations() const { return channel->Sent(SendAndroid::payOK); }

    std::unique_ptr<ScriptedChannel> channel;
};

TEST_F(AndroidRoundTrip, ALoginIsAnsweredAndTheFacadeIsLoggedInWithoutTheTokenInTheLog) {
    // Cleared first, so that a true value later can come only from the channel's answer.
    facade->IsLogin = false;
    handler->InitializeLogin();
    EXPECT_EQ(channel->Sent(SendAndroid::Login), Strings{""});
    // The request has gone out, but the answer waits for the next frame; sending alone must not
    // count as being logged in.
    EXPECT_FALSE(facade->IsLogin);
    Frame();
    EXPECT_TRUE(facade->IsLogin);
    const std::string length = std::to_string(channel->loginData.size());
    EXPECT_TRUE(log->Contains("Login Success: (" + length + " characters)"));
    EXPECT_TRUE(log->Contains("Stage ======== VSYSDK ======== 回调  type2  msg:(" + length + " characters)"));
    // The two messages above give the login data's length in place of its text. This loop widens
    // the check to every captured line, whoever wrote it.
    for (const std::string& line : log->Texts()) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

// The same order is answered three times: after the purchase, again in the same run, and after a
// restart. The goods must come once, while the confirmation must follow every answer, since a
// repeated answer is a request for it.
TEST_F(AndroidRoundTrip, APaidOrderIsGrantedOnceAndConfirmedAfterItsSaveAlsoWhenItComesAgain) {
    iap->PurchaseAProduct("pack.gems", "");
    const Strings orders = channel->Sent(SendAndroid::Pay);
    ASSERT_EQ(orders.size(), 1u);
    // The channel must receive exactly the JSON of the parameters kept for the product, with
    // nothing added on the way.
    EXPECT_EQ(orders[0], iap->GetVEYPayParamsByProductId("pack.gems")->ToJson().dump());
    EXPECT_TRUE(iap->IsPurchaseInProgress());

    Frame();
    // The answer ends the purchase at once, but the confirmation waits for the save. Confirming
    // earlier would lose the order if the game stopped before the record was written.
    EXPECT_FALSE(iap->IsPurchaseInProgress());
    EXPECT_TRUE(DeliveryConfirmations().empty()) << "confirmed once the ledger's save is on disk";
    Answered();
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
    EXPECT_EQ(DeliveryConfirmations(), Strings{"order-1"});
    // Reads the saved model itself, because after a restart this history is what identifies the
    // order as already granted.
    const auto stored = Stored("IAPModel");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("History").at(0).at("OrderId"), "order-1");

    // The channel sends the same answer again: passed on, not granted, confirmed again.
    channel->Send(VeySDK::FromAndroid::PayResult, channel->lastPayAnswer);
    Answered();
    // The list of grants runs on from the first answer, so one entry still means that nothing was
    // added.
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
    EXPECT_EQ(DeliveryConfirmations(), (Strings{"order-1", "order-1"}));

    // And once more after a restart.
    RestartGame();
    // Written out by hand because the new channel has not answered a payment yet. The product and
    // order id match the first purchase, and a payResult of 0 means paid.
    channel->Send(VeySDK::FromAndroid::PayResult, R"({"payResult":0,"productId":"pack.gems","orderId":"order-1"})");
    Answered();
    // Both lists count from the restart: no grant, and one confirmation. The ledger can know the
    // order only from what it had saved.
    EXPECT_TRUE(Grants().empty());
    EXPECT_EQ(DeliveryConfirmations(), Strings{"order-1"});
}

TEST_F(AndroidRoundTrip, AFailedPaymentGrantsAndConfirmsNothingAndTheNextPurchaseGoesOut) {
    // Any purchase from here on is answered as failed; 0 would be success.
    channel->payResult = 1;
    iap->PurchaseAProduct("pack.starter", "");
    Answered();
    EXPECT_TRUE(Grants().empty());
    EXPECT_TRUE(DeliveryConfirmations().empty());
    EXPECT_FALSE(iap->IsPurchaseInProgress());
    iap->PurchaseAProduct("pack.starter", "");
    // Two requests: the failed one and the new one. Had the failure left the purchase pending, the
    // second would not have reached the channel.
    EXPECT_EQ(channel->Sent(SendAndroid::Pay).size(), 2u);
}

TEST_F(AndroidRoundTrip, AnOrderRefusedOrUnsentDuringTheRequestLeavesNoPurchasePending) {
    std::vector<PurchaseFailureReason> refusals;
    // Collects refusals, so that the end of the test can tell whether the second purchase was
    // turned away because the first still counted as pending.
    iap->OnIAPProcessFailed += [&](PurchaseFailureReason r, const std::optional<VEYPayParams>&) {
        refusals.push_back(r);
    };
    iap->PurchaseAProduct("pack.unknown", "");  // a record without fields, refused by the bridge
    EXPECT_FALSE(iap->IsPurchaseInProgress());
    EXPECT_TRUE(channel->Sent(SendAndroid::Pay).empty());

    // From here on every message to the activity throws, so the request fails inside the purchase
    // call itself and no answer will ever come to clear the pending state.
    host::AndroidActivity::Instance().SetMessageHandler(
        [](const host::AndroidActivity::Message&) { throw host::AndroidException("native crash"); });
    iap->PurchaseAProduct("pack.gems", "");
    EXPECT_FALSE(iap->IsPurchaseInProgress());
    EXPECT_TRUE(refusals.empty()) << "no purchase was refused as pending";
    EXPECT_TRUE(Grants().empty());
}

// Takes the video through both entries: the facade with its separate callbacks, then the glue,
// which turns the reward into an amount.
TEST_F(AndroidRoundTrip, AnEarnedVideoPausesTheGameReportsItsStatusesAndPays) {
    Strings heard;
    facade->ShowReward([&] { heard.push_back("earned"); }, [&] { heard.push_back("not earned"); },
                       {.onAdShowSuccess = [&] { heard.push_back("shown"); },
                        .OnAdClosed = [&] { heard.push_back("closed"); }});
    EXPECT_EQ(channel->Sent(SendAndroid::ShowRewardedVideo), Strings{""});
    // The game is stopped within the call, before the channel has answered anything.
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    Frame();
    // One frame brings all three answers, and their order is part of the contract: the reward is
    // reported after the video has closed. "not earned" must stay out.
    EXPECT_EQ(heard, (Strings{"shown", "closed", "earned"}));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);

    int paid = 0;
    handler->ShowRewardedVideo(AdsType::Free_Coin, [&](int amount) { paid = amount; });
    Frame();
    // The glue pays 1200 for a free coin video; paid starts at 0, so a callback that never ran
    // would show.
    EXPECT_EQ(paid, 1200);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(AndroidRoundTrip, AVideoClosedWithoutARewardAnswerStillLetsTheGameRunOn) {
    channel->video = ScriptedChannel::Video::ClosedWithoutAnswer;
    Strings heard;
    facade->ShowReward([&] { heard.push_back("earned"); }, [&] { heard.push_back("not earned"); },
                       {.OnAdClosed = [&] { heard.push_back("closed"); }});
    // Paused as with any other video; what differs is that neither an earned nor a not-earned
    // answer will follow.
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    Frame();
    EXPECT_EQ(heard, Strings{"closed"});
    // The close alone sets the time running again. If that depended on the reward answer, the game
    // would stay frozen here.
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(AndroidRoundTrip, NoVideoAvailableShowsTheToastAndSendsNothing) {
    ToastMgr* toast = ToastMgr::CreateOverlay();
    // The game asks for this flag before it requests a video; false stands for none being ready.
    host::AndroidActivity::Instance().SetAnswer("getVideoFlag", false);
    bool failed = false;
    handler->ShowRewardedVideo(AdsType::Free_Coin, [](int) { FAIL() << "no video, no pay"; });
    // Through the facade the player's loss is reported to the second callback, while the glue's
    // callback above must not be called at all.
    facade->ShowReward({}, [&] { failed = true; });
    Frame();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(toast->panel->activeSelf());
    EXPECT_EQ(toast->toastText->text(), "暂时没有广告！");
    EXPECT_TRUE(channel->Sent(SendAndroid::ShowRewardedVideo).empty());
    // Nothing was shown, so the time must not have been left stopped.
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(AndroidRoundTrip, AGiftCodeIsAnsweredGrantedAndCalledValid) {
    handler->CodeRedemption("GIFT-500");
    EXPECT_EQ(channel->Sent(SendAndroid::Gift), Strings{"GIFT-500"});
    Frame();
    EXPECT_EQ(Grants(), Strings{"AddCoin 500 RedemptionCode"});
    // The grant is there after one frame; the further frames give the alert time to appear.
    Frames(30);
    EXPECT_EQ(Alerts(), Strings{"Normal: txtCouponValid"});
}

TEST_F(AndroidRoundTrip, AGiftTheWalletRefusesIsCalledInvalid) {
    // Makes the wallet fail for the value 500, which is the number of coins this code brings.
    properties->failingValue = 500;
    handler->CodeRedemption("GIFT-500");
    Frames(30);
    EXPECT_TRUE(Grants().empty());
    // The channel accepted the code, yet the player is told it is invalid: the message follows the
    // grant's outcome, not the channel's answer.
    EXPECT_EQ(Alerts(), Strings{"Error: txtCouponInvalid"});
}

TEST_F(AndroidRoundTrip, AnalyticsEventsAndUserPropertiesReachTheChannel) {
    QLX::AnalyticsManager::LogEvent("level_start", {{"room", 12}, {"chapter", "3"}, {"mode", "normal"}});
    QLX::AnalyticsManager::SetUserProperties("dev-9", {{"coin", "300"}, {"gem", "0"}});
    EXPECT_EQ(channel->Sent(SendAndroid::UmCustomEvent),
              Strings{R"({"eventId":"level_start","data":{"room":"12","chapter":"3","mode":"normal"}})"});
    // Each property goes out as a message of its own, made of the id, the name and the value
    // joined by underscores: dev-9, coin and 300 give dev-9_coin_300.
    EXPECT_EQ(channel->Sent(SendAndroid::setUserProperty), (Strings{"dev-9_coin_300", "dev-9_gem_0"}));
}

}  // namespace
}  // namespace velmo::testing

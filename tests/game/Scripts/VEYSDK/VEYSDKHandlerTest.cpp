/*
 * Drives VEYSDKHandler against the recording back end and checks both directions: calls the
 * handler makes appear in order in the fake's calls, and channel answers are imitated by invoking
 * the handlers it installed at its start. The tests cover log in, rewarded videos, interstitials,
 * banners, forwarded events and quitting. Tests that compare the whole call list clear it after
 * StartGlue, since starting may itself record calls.
 */
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/World.h"
#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/VeySDKManager/AdParams.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceNoAd.h"
#include "tests/game/Scripts/VEYSDK/PublisherGlueTest.h"

namespace velmo::testing {
namespace {

using Strings = std::vector<std::string>;

// Nothing is started here, so each test can choose the log-in state or back end first.
class Handler : public PublisherGlueTest {};

TEST_F(Handler, ItsStartLogsInAndPutsItsHandlersOnTheBackEnd) {
    StartGlue(false);
    // The list is compared whole, so the start must make this one call and no other.
    EXPECT_EQ(fake->calls, Strings{"Login"});
    EXPECT_TRUE(fake->OnLoginSuccess);
    EXPECT_TRUE(fake->OnPayResult);
    EXPECT_TRUE(fake->OnRedeemResult);
}

TEST_F(Handler, ALogInIsWrittenWithoutTheChannelsData) {
    StartGlue(false);
    fake->OnLoginSuccess("{\"token\":\"s3cret\"}");
    // The answer is 18 characters long, quotes and braces included; the log gives that length in
    // place of the content.
    EXPECT_TRUE(log->Contains("Login Success: (18 characters)"));
    for (const std::string& line : log->Texts()) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

TEST_F(Handler, OnTheNoAdBackEndTheLogInAnswersBeforeTheHandlerIsOn) {
    // This back end replaces the fake, so the object is built by hand and the result is read from
    // the facade and the log.
    VeySDK::VeySDKManager::ResetForTests(std::make_unique<VeySDKInterfaceNoAd>());
    host::GameObject* go = host::GameObject::Create("VEYSDKHandler");
    go->AddComponent<IAPManager>();
    go->AddComponent<VEYSDKHandler>();
    Frame();
    EXPECT_TRUE(VeySDK::VeySDKManager::Instance()->IsLogin);
    for (const std::string& line : log->Texts())
        EXPECT_EQ(line.rfind("Login Success: ", 0), std::string::npos);
}

TEST_F(Handler, AnEarnedVideoPaysTheChannelAmountAndAFifthThenLogsTheRewardedAd) {
    struct Case {
        AdsType type;
        int paid;
    };
    StartGlue();
    // The fake answers from inside the show call, so the payment and event are already there when
    // ShowRewardedVideo returns, with no frame stepped.
    fake->onShowReward = [this] { fake->OnRewardVideo("1"); };
    // The amounts already include the extra fifth: 1200 is 1000 plus 200, and 36 is 30 plus 6.
    // Replay pays 0, yet its callback must still run.
    for (const Case& c :
         {Case{AdsType::Free_Coin, 1200}, Case{AdsType::Free_Gem, 6}, Case{AdsType::Free_Hint, 2},
          Case{AdsType::Bonus_Time, 36}, Case{AdsType::Replay, 0}}) {
        fake->calls.clear();
        std::vector<int> paid;
        handler->ShowRewardedVideo(c.type, [&](int amount) {
            paid.push_back(amount);
            EXPECT_TRUE(Events().empty()) << "the callback comes before the event";
        });
        EXPECT_EQ(paid, std::vector<int>{c.paid}) << static_cast<int>(c.type);
        EXPECT_EQ(handler->adsType, c.type);
        ASSERT_FALSE(Events().empty());
        EXPECT_EQ(Events()[0],
                  "UmCustomEvent(ads_rewarded,{\"context\":\"" + QLXUtil::EnumName(c.type) + "\"})");
    }
    // One view is counted for each of the five videos, and the count is kept in PlayerPrefs.
    EXPECT_EQ(host::PlayerPrefs::GetInt("AdViewCount"), 5);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(Handler, AVideoNotEarnedOrNotAvailableNeverCallsBack) {
    StartGlue();
    int calls = 0;
    fake->onShowReward = [this] { fake->OnRewardVideo("0"); };
    handler->ShowRewardedVideo(AdsType::Free_Coin, [&](int) { ++calls; });
    fake->videoFlag = false;
    EXPECT_FALSE(handler->HasAdsRewardedVideo());
    handler->ShowRewardedVideo(AdsType::Free_Coin, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(Handler, ALaterVideoReplacesTheCallbackOfOneThatNeverAnswered) {
    StartGlue();
    Strings heard;
    // onShowReward is not set, so this video stays unanswered and its callback is still waiting
    // when the next one is shown.
    handler->ShowRewardedVideo(AdsType::Free_Coin, [&](int) { heard.push_back("first"); });
    handler->ShowRewardedVideo(AdsType::Free_Gem,
                               [&](int amount) { heard.push_back("second " + std::to_string(amount)); });
    fake->OnRewardVideo("1");
    // The one answer pays 6, the Free_Gem amount, so the later ad type has replaced the earlier
    // one along with the callback.
    EXPECT_EQ(heard, Strings{"second 6"});
}

TEST_F(Handler, AnInterstitialIsLoggedWhenShownAndTheBannerUsesPositionOne) {
    StartGlue();
    fake->calls.clear();
    handler->ShowInterstitial(AdsType::End_Game);
    EXPECT_TRUE(Events().empty());
    VeySDK::AdParams shown;
    shown.adType = VeySDK::AdParams::AD_TYPE_INTERSTITIAL;
    shown.adStatus = VeySDK::AdParams::AD_SHOW_SUCCESS;
    // The result is given no context, so End_Game in the event must come from the type the handler
    // kept when showing the ad.
    fake->OnIntersResult(shown);
    EXPECT_EQ(Events(), Strings{"UmCustomEvent(ads_inters,{\"context\":\"End_Game\"})"});
    EXPECT_EQ(host::PlayerPrefs::GetInt("AdViewCount"), 1);

    handler->ShowBannerAd();
    EXPECT_TRUE(handler->IsBannerAdShowing);
    handler->HideBannerAd();
    EXPECT_FALSE(handler->IsBannerAdShowing);
    EXPECT_EQ(fake->calls, (Strings{"ShowInters()", "UmCustomEvent(ads_inters,{\"context\":\"End_Game\"})",
                                    "ShowBanner(1,)", "HideBanner"}));
}

TEST_F(Handler, FlagsForwardsAndCodesPassToTheFacade) {
    StartGlue();
    fake->calls.clear();
    fake->intersFlag = false;
    EXPECT_FALSE(handler->HasAdsInterstitial());
    EXPECT_TRUE(handler->HasAdsRewardedVideo());
    handler->UmCustomeEvent("e");
    handler->UmCustomeEventDictionary("f", {{"b", "2"}, {"a", "1"}});
    handler->SetUserProperty("u_coin_1");
    handler->CodeRedemption("GIFT-1");
    // The two availability queries leave no entry in calls, and the dictionary keeps the order
    // given, b before a.
    EXPECT_EQ(fake->calls, (Strings{"UmCustomEvent(e,<none>)", "UmCustomEvent(f,{\"b\":\"2\",\"a\":\"1\"})",
                                    "setUserProperty(u_coin_1)", "Gift(GIFT-1)"}));
}

TEST_F(Handler, TheGameQuittingTellsTheChannel) {
    StartGlue();
    fake->calls.clear();
    engine->world().QuitPass();
    EXPECT_EQ(fake->calls, Strings{"Exit"});
}

}  // namespace
}  // namespace velmo::testing

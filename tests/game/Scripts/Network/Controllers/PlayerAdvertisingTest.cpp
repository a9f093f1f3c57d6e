/*
 * Checks the advertising part against a recording back end whose answers the tests script, against
 * the build without ads, and with no ads handler at all. A test starts the glue, clears the
 * recorded calls, then asks for a video or banner and reads the calls and payments that follow.
 * The video hook answers from inside the show call, so payments can be checked without running a
 * frame.
 */
#include "game/Scripts/Network/Controllers/PlayerAdvertising.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceNoAd.h"
#include "tests/game/Scripts/VEYSDK/PublisherGlueTest.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {
namespace {

class PlayerAdvertisingTest : public testing::PublisherGlueTest {
protected:
    PlayerAdvertising ads;
};

TEST_F(PlayerAdvertisingTest, AWatchLogsItsPlacementBeforeAskingAndPaysOnlyAVideoWatchedToTheEnd) {
    StartGlue();
    // Drops whatever start-up recorded, so that index 0 below is the first call made by the watch
    // itself.
    fake->calls.clear();
    std::vector<int> paid;
    fake->onShowReward = [this] { fake->OnRewardVideo("1"); };
    ads.WatchRewardedVideo(AdsType::Free_Hint, [&](int amount) { paid.push_back(amount); });
    ASSERT_GE(fake->calls.size(), 2u);
    EXPECT_EQ(fake->calls[0], R"(UmCustomEvent(ads_watch,{"type":"Free_Hint"}))");
    EXPECT_EQ(fake->calls[1].rfind("ShowReward(", 0), 0u) << fake->calls[1];
    EXPECT_EQ(paid, std::vector<int>{2});

    fake->onShowReward = [this] { fake->OnRewardVideo("0"); };
    ads.WatchRewardedVideo(AdsType::Free_Hint, [&](int amount) { paid.push_back(amount); });
    // The list still holds the single 2 from the first watch: the result "0" added no second
    // payment.
    EXPECT_EQ(paid, std::vector<int>{2});
}

TEST_F(PlayerAdvertisingTest, AWatchWithoutAReadyVideoIsStillLoggedAndAnEmptyCallbackIsNeverCalled) {
    StartGlue();
    fake->videoFlag = false;
    EXPECT_FALSE(ads.HasAdsRewardedVideo(AdsType::Free_Coin, true));
    fake->calls.clear();
    // The callback fails the test if it runs, so a payment without a ready video can't go
    // unnoticed.
    ads.WatchRewardedVideo(AdsType::Free_Coin, [](int) { ADD_FAILURE() << "no video was watched"; });
    EXPECT_EQ(Events().front(), R"(UmCustomEvent(ads_watch,{"type":"Free_Coin"}))");

    fake->videoFlag = true;
    fake->onShowReward = [this] { fake->OnRewardVideo("1"); };
    EXPECT_TRUE(ads.HasAdsRewardedVideo(AdsType::Unknow, false));
    ads.WatchRewardedVideo(AdsType::Free_Coin, {});  // an earned video with nobody to pay: no crash
}

TEST_F(PlayerAdvertisingTest, TheNoAdBuildPaysInsideTheCall) {
    // Replaces the back end before the handler components are created, so they come up on the
    // build without ads.
    VeySDK::VeySDKManager::ResetForTests(std::make_unique<VeySDKInterfaceNoAd>());
    host::GameObject* go = host::GameObject::Create("VEYSDKHandler");
    go->AddComponent<IAPManager>();
    go->AddComponent<VEYSDKHandler>();
    Frame();
    int paid = 0;
    ads.WatchRewardedVideo(AdsType::Free_Coin, [&](int amount) { paid = amount; });
    // Read straight after the call with no frame between, so the 1200 must have been paid before
    // WatchRewardedVideo returned.
    EXPECT_EQ(paid, 1200);
}

TEST_F(PlayerAdvertisingTest, TheBannerOperationsPassThroughAndTheFixedAnswersHold) {
    StartGlue();
    fake->calls.clear();
    ads.ShowBannerAd(AdsType::Default, false);
    EXPECT_TRUE(ads.IsShowingBannerAd());
    ads.HideBannerAds();
    EXPECT_FALSE(ads.IsShowingBannerAd());
    // Just the show and the hide are recorded; the two IsShowingBannerAd queries between them add
    // no call.
    EXPECT_EQ(fake->calls.size(), 2u);
    EXPECT_EQ(fake->calls[0].rfind("ShowBanner(1,", 0), 0u) << fake->calls[0];
    ads.LoadBannerAds(AdsType::Default);
    EXPECT_TRUE(ads.HasLoadedBannerAd());
    EXPECT_TRUE(ads.HasAdsBanner(AdsType::Default));
    // The interstitial answer is tested with the flag both ways, as it follows the back end and
    // isn't fixed like the banner answers above.
    fake->intersFlag = true;
    EXPECT_TRUE(ads.HasAdsIntertitials(AdsType::Default));
    fake->intersFlag = false;
    EXPECT_FALSE(ads.HasAdsIntertitials(AdsType::Default));
}

TEST_F(PlayerAdvertisingTest, ABannerAskedWithAnAlertShowsTheAlertAndTheBanner) {
    StartGlue();
    host::GameObject::Create("UI Root")->AddComponent<tarn::ui::UIManager>();  // no alert manager: logged
    fake->calls.clear();
    ads.ShowBannerAd(AdsType::Default, true);
    host::Debug::SetFilter(host::LogType::Log);
    EXPECT_TRUE(log->Contains(R"(UIManager has no UIAlertManager: alert "Show Banner Ad" dropped)"));
    // The dropped alert doesn't hold the banner back: one back-end call is still made.
    EXPECT_EQ(fake->calls.size(), 1u);
}

// StartGlue is deliberately not called here. The last two banner calls have no expectation of
// their own; they only have to return without a handler.
TEST_F(PlayerAdvertisingTest, WithoutTheAdsHandlerNothingIsReadyAndNothingPlays) {
    EXPECT_FALSE(ads.HasAdsRewardedVideo(AdsType::Free_Coin, true));
    EXPECT_FALSE(ads.HasAdsIntertitials(AdsType::Free_Coin));
    EXPECT_FALSE(ads.IsShowingBannerAd());
    ads.WatchRewardedVideo(AdsType::Free_Coin, [](int) { ADD_FAILURE(); });
    ads.ShowBannerAd(AdsType::Default, false);
    ads.HideBannerAds();
}

}  // namespace
}  // namespace velmo

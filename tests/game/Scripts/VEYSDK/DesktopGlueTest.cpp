// The glue as the desktop build runs it: the no-ad back end, which earns every video inside the call and
// never answers a purchase, with the data hub's real parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceNoAd.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "tests/game/Scripts/Network/Controllers/PlayerPartFixture.h"
#include "tests/game/Scripts/VEYSDK/AlertReader.h"

namespace velmo::testing {
namespace {

using Strings = std::vector<std::string>;

class DesktopGlue : public PlayerPartFixture {
public:
    DesktopGlue() {
        // Put in place before the components are added, so that they start on the no-ad back end.
        VeySDK::VeySDKManager::ResetForTests(std::make_unique<VeySDKInterfaceNoAd>());
        host::GameObject* glue = host::GameObject::Create("VEYSDKHandler");
        iap = glue->AddComponent<IAPManager>();
        handler = glue->AddComponent<VEYSDKHandler>();
        Frame();
        // The player's properties have to be loaded before a test reads the coins or adds to them.
        AwaitDone(hub->Properties().Init());
    }
    // The selected back end is static and outlives the fixture; without the reset the next test
    // would start with this one.
    ~DesktopGlue() override { VeySDK::VeySDKManager::ResetForTests(); }

    IAPManager* iap = nullptr;
    VEYSDKHandler* handler = nullptr;
};

TEST_F(DesktopGlue, AFreeCoinVideoPaysInsideTheCallAndTheSixthAdSendsTheFirstMilestone) {
    const int coins = hub->Properties().Coin();
    for (int ad = 1; ad <= 6; ++ad) {
        // A value that cannot be paid. No frame is stepped before the check, so 1200 shows that
        // the callback ran inside the call.
        int paid = -1;
        hub->Advertising().WatchRewardedVideo(AdsType::Free_Coin, [&](int amount) {
            paid = amount;
            // The caller adds the coins itself. The total of 6 * 1200 = 7200 at the end therefore
            // also shows that the glue did not add them a second time.
            hub->Properties().AddCoin(amount, "Ads");
        });
        EXPECT_EQ(paid, 1200) << ad;
        EXPECT_EQ(engine->time().timeScale, 1) << "the game runs on after the video";
        // The key belongs to more than five views: it is still 0 after the fifth video and becomes
        // 1 with the sixth.
        EXPECT_EQ(host::PlayerPrefs::GetInt("AdViewMin_5"), ad == 6 ? 1 : 0) << ad;
    }
    EXPECT_EQ(hub->Properties().Coin(), coins + 6 * 1200);
    EXPECT_EQ(host::PlayerPrefs::GetInt("AdViewCount"), 6);
}

TEST_F(DesktopGlue, APurchaseNeverGrants) {
    int granted = 0;
    iap->OnIAPProcessSuccess += [&](const VEYPayParams&) { ++granted; };
    iap->PurchaseAProduct("pack.starter", "");
    // The frames give a late answer the chance to arrive before the count is checked.
    Frames(5);
    EXPECT_EQ(granted, 0);
}

TEST_F(DesktopGlue, AGiftCodeOfCoinsGrantsThemBeforeTheValidAlert) {
    host::GameObject* uiRoot = BuildSampleUiRoot(*engine);
    const int coins = hub->Properties().Coin();
    Strings alertsAtGrant;
    // Records the alerts on screen at the moment the coins change, which makes the order visible:
    // an alert shown before the grant would be in this list.
    hub->Properties().EventChangeCoin += [&](int, int) { alertsAtGrant = ShownAlerts(uiRoot); };
    VeySDK::VeySDKManager::_veySDKInterface().OnRedeemResult(500, "tmkqjb", "success", "[]");
    EXPECT_EQ(hub->Properties().Coin(), coins + 500);
    EXPECT_TRUE(alertsAtGrant.empty()) << "the code is called valid once its goods are granted";
    EXPECT_EQ(ShownAlerts(uiRoot), Strings{"Normal: txtCouponValid"});

    // A toast stays for 2 s, so these frames let the first one go; otherwise the last check would
    // find both.
    Frames(200);
    // Same amount and same success message, but another code: this one is refused, so the code
    // itself decides and the coins stay as they were.
    VeySDK::VeySDKManager::_veySDKInterface().OnRedeemResult(500, "tmkqxx", "success", "[]");
    EXPECT_EQ(hub->Properties().Coin(), coins + 500);
    EXPECT_EQ(ShownAlerts(uiRoot), Strings{"Error: txtCouponInvalid"});
}

}  // namespace
}  // namespace velmo::testing

// A mini-game build end to end: the platform's back end of our own under the channel's class name, the
// stand-in of the publisher's server, and the real facade, glue and purchases ledger. Whatever sends a paid
// order's success again, the order is granted once.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/assets/SceneManager.h"
#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "publisher-sdk/VeySDKManager/ClassRegistry.h"
#include "publisher-sdk/VeySDKManager/MiniGameManager.h"
#include "publisher-sdk/WEBGL/MiniSDKConfig.h"
#include "publisher-sdk/WEBGL/QdnControl.h"
#include "publisher-sdk/WEBGL/VeySDKMiniManager.h"
#include "tests/game/Scripts/Network/Controllers/LedgerFixture.h"
#include "tests/publisher-sdk/support/FakeQdnSlots.h"
#include "tests/publisher-sdk/support/MiniPlatform.h"
#include "tests/publisher-sdk/support/MiniServerTest.h"

namespace velmo::testing {
namespace {

using Channel = GameSetting::ChannelType;
using Strings = std::vector<std::string>;
using VeySDK::MiniSDKConfig;
using VeySDK::VeySDKMiniManager;
using VeySDK::testing::MiniPaths;
using VeySDK::testing::MiniPlatform;

const std::string kPaid = R"({"status":200,"data":{"pollOrderNum":1,"pollOrderNumLimited":50,"orderState":2}})";
// Members in name order, as the client writes the configuration back.
const std::string kAdConfig = R"({"adSwitch":{"customSwitch":true},"advertSwitch":true})";
// The order of pack.gems (4.99, sent as 5) the server makes.
const std::string kOrderId = "mo-1";

// What a mini-game build meets at launch, before the glue starts: the publisher's server, where the player
// can sign in and pay, the platform's settings, and the ad slots.
struct MiniLaunch : VeySDK::testing::MiniServer {
    MiniLaunch() {
        Reply(MiniPaths::login, R"({"status":200,"data":{"token":"tok-1","userId":"u7","nickName":"Mia",)"
                          R"("channelUserId":"open-1"}})");
        Reply(MiniPaths::adConfig, R"({"status":200,"data":)" + kAdConfig + "}");
        Reply(MiniPaths::check, R"({"status":200,"data":[]})");
        Reply(MiniPaths::order, R"({"status":200,"data":{"orderId":")" + kOrderId + R"(","productId":"pack.gems"}})");
        Reply(MiniPaths::query, kPaid);
        Settings();
        VeySDKMiniManager::Instance().ResetForTests();
        VeySDK::QdnControl::ResetForTests();
        VeySDK::QdnControl::Instance().setQdnManageAdInterface(std::make_shared<VeySDK::testing::FakeQdnFactory>());
    }
    ~MiniLaunch() {
        VeySDKMiniManager::Instance().ResetForTests();
        VeySDK::QdnControl::ResetForTests();
    }
    // The platform's settings as its integration fills them at every launch.
    static void Settings() {
        MiniSDKConfig::ResetForTests();
        MiniSDKConfig::channelId = 41;
        MiniSDKConfig::AndroidchannelId = 41;
        MiniSDKConfig::gameId = 9;
    }
};

class MiniRoundTrip : protected MiniLaunch, public LedgerFixture {
public:
    explicit MiniRoundTrip(Channel channel = Channel::TiKTok)
        : LedgerFixture(false, [channel] { return Build(channel); }) {
        host::Debug::SetFilter(host::LogType::Log);  // the UI manager keeps only errors
        ledger().RegisterEventCallback();
    }

    // The build's setting and the platform's back end under the channel's class name. Only a TiKTok build
    // selects the mini-game back end by itself; on another mini-game channel it is put in place here.
    static std::unique_ptr<VeySDK::VeySDKInterface> Build(Channel channel) {
        GameSetting::CreateKept(channel, GameSetting::AnalyticsType::NoAnalytics);
        VeySDK::ClassRegistry::Instance().Register(MiniGameManager::InnerClassFor(static_cast<int>(channel)), [channel] {
            auto platform = std::make_unique<MiniPlatform>();
            if (channel == Channel::WeiXin) platform->confirmation = MiniPlatform::Confirmation::WeiXin;
            return platform;
        });
        if (channel == Channel::TiKTok) return nullptr;
        return std::make_unique<MiniGameManager>();
    }

    // The platform's back end inside the selected one.
    MiniPlatform& platform() {
        auto& selected = dynamic_cast<MiniGameManager&>(VeySDK::VeySDKManager::_veySDKInterface());
        return dynamic_cast<MiniPlatform&>(selected.inner());
    }
    VeySDKMiniManager& mini() { return VeySDKMiniManager::Instance(); }

    // Steps frames, letting the saves reach the disk, until `done` holds (at most five seconds).
    bool Until(const std::function<bool()>& done) {
        return StepUntil([this] { Settle(); }, done);
    }
    bool SignedIn() {
        return Until([&] { return facade->IsLogin && mini().startCheck && Sent(MiniPaths::query) >= Pending(); });
    }
    int Pending() { return static_cast<int>(mini().PendingOrders().size()); }
    bool StillPending(const std::string& orderId) {
        for (const VeySDK::OrderInfo& order : mini().PendingOrders())
            if (order.orderId == orderId) return true;
        return false;
    }
    Strings Delivered() {
        Strings delivered;
        for (const std::string& call : platform().calls)
            if (call.starts_with("SetPropDeliveredComplete(")) delivered.push_back(call);
        return delivered;
    }
    // The ledger's record of the order, as on disk.
    bool RecordedOnDisk(const std::string& orderId) {
        const auto stored = Stored("IAPModel");
        if (!stored) return false;
        for (const auto& entry : stored->at("History"))
            if (entry.at("OrderId") == orderId && entry.at("Success") == true) return true;
        return false;
    }
    // Lets replies come and go for a while without counting on any of them.
    void Idle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            Settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // A purchase of pack.gems from the game, paid and granted; the delivery is left as the platform holds it.
    void BuyGems() {
        iap->PurchaseAProduct("pack.gems", "");
        ASSERT_TRUE(Until([&] { return !Grants().empty() && !Delivered().empty(); }));
    }
    // The game starts again: a new process, so the client forgets what it learnt; the list stays on disk.
    void RestartGame() {
        ForgetRequests();
        mini().ResetForTests();
        Settings();
        Restart();
        host::Debug::SetFilter(host::LogType::Log);
        ledger().RegisterEventCallback();
    }
};

TEST_F(MiniRoundTrip, TheLogInAppliesTheAdConfigurationChecksFailedOrdersAndStartsThePoll) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(SignedIn());
    ASSERT_TRUE(Until([&] { return host::PlayerPrefs::HasKey(VeySDKMiniManager::AdKey); }));
    EXPECT_EQ(VeySDK::VeySDKManager::_veySDKInterface().ClassName(), "MiniGameManager");
    EXPECT_EQ(platform().calls.front(), "Login");
    EXPECT_EQ(MiniSDKConfig::userId, "u7");
    EXPECT_EQ(host::PlayerPrefs::GetString(VeySDKMiniManager::AdKey), kAdConfig);
    EXPECT_TRUE(facade->getCustomSwitch());  // from the ad configuration
    EXPECT_EQ(Bodies(MiniPaths::check), Strings{"gameId=9&gameVersion=1.0.0&userId=u7"});
    for (const auto& r : Requests()) {
        if (r.path != MiniPaths::login) {
            EXPECT_EQ(r.authorization, "tok-1") << r.path;
        }
    }
    for (const std::string& line : log->Texts()) EXPECT_EQ(line.find("tok-1"), std::string::npos) << line;
}

TEST_F(MiniRoundTrip, APurchaseIsOrderedConfirmedQueriedGrantedOnceThenDeliveredAndLeavesTheList) {
    ASSERT_TRUE(SignedIn());
    platform().holdDeliveries = true;
    BuyGems();
    EXPECT_EQ(Bodies(MiniPaths::tiktok), Strings{"customId=" + kOrderId});
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
    EXPECT_FALSE(iap->IsPurchaseInProgress());
    // The delivery reaches the platform once the ledger's record is on disk; till it passes, the order stays.
    EXPECT_EQ(Delivered(), Strings{"SetPropDeliveredComplete(" + kOrderId + ")"});
    EXPECT_TRUE(RecordedOnDisk(kOrderId));
    EXPECT_TRUE(StillPending(kOrderId));
    EXPECT_EQ(Sent(MiniPaths::complete), 0);

    platform().PassDeliveries();
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
    ASSERT_TRUE(Until([&] { return Sent(MiniPaths::complete) == 1; }));
    EXPECT_EQ(Bodies(MiniPaths::complete), Strings{"userId=u7&channelId=41&orderId=" + kOrderId});

    // The poll finds nothing left to ask about.
    ForgetRequests();
    Frame(20.0);
    Idle();
    EXPECT_EQ(Sent(MiniPaths::query), 0);
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
}

TEST_F(MiniRoundTrip, AnOrderTheServerRefusesStoresAndGrantsNothingAndTheNextPurchaseGoesOut) {
    ASSERT_TRUE(SignedIn());
    Reply(MiniPaths::order, R"({"status":500,"data":null})");
    iap->PurchaseAProduct("pack.gems", "");
    EXPECT_TRUE(iap->IsPurchaseInProgress());
    ASSERT_TRUE(Until([&] { return !iap->IsPurchaseInProgress(); }));
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
    EXPECT_EQ(Sent(MiniPaths::tiktok), 0);
    EXPECT_TRUE(Grants().empty());

    Reply(MiniPaths::order, R"({"status":200,"data":{"orderId":")" + kOrderId + R"(","productId":"pack.gems"}})");
    BuyGems();
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
}

TEST_F(MiniRoundTrip, ThePollAskingAgainAboutAPaidOrderGrantsNothingMore) {
    ASSERT_TRUE(SignedIn());
    platform().holdDeliveries = true;
    BuyGems();
    for (int poll = 1; poll <= 2; ++poll) {
        const int asked = Sent(MiniPaths::query);
        Frame(20.0);
        ASSERT_TRUE(Until([&] { return Sent(MiniPaths::query) > asked && Delivered().size() == 1u + poll; })) << poll;
    }
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
    platform().PassDeliveries();
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
    ASSERT_TRUE(Until([&] { return Sent(MiniPaths::complete) == 3; }));
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
}

TEST_F(MiniRoundTrip, APaymentFoundByThePollBeforeThePlatformConfirmsItIsGrantedOnce) {
    ASSERT_TRUE(SignedIn());
    platform().holdPayments = true;
    platform().holdDeliveries = true;
    iap->PurchaseAProduct("pack.gems", "");
    ASSERT_TRUE(Until([&] { return platform().heldPayments.size() == 1u; }));
    EXPECT_TRUE(StillPending(kOrderId));
    Frame(20.0);  // the poll asks first
    ASSERT_TRUE(Until([&] { return Delivered().size() == 1u; }));
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
    platform().ConfirmPayments();
    ASSERT_TRUE(Until([&] { return Delivered().size() == 2u; }));
    EXPECT_EQ(Sent(MiniPaths::tiktok), 1);
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
    platform().PassDeliveries();
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
}

TEST_F(MiniRoundTrip, ARestartWithAPaidOrderStillPendingConfirmsItAgainWithoutASecondGrant) {
    ASSERT_TRUE(SignedIn());
    platform().holdDeliveries = true;
    BuyGems();
    // Killed before the platform passed the delivery on.
    RestartGame();
    EXPECT_TRUE(StillPending(kOrderId));
    ASSERT_TRUE(SignedIn());
    ASSERT_TRUE(Until([&] { return !Delivered().empty(); }));
    EXPECT_EQ(Delivered(), Strings{"SetPropDeliveredComplete(" + kOrderId + ")"});
    EXPECT_TRUE(Grants().empty());
    ASSERT_EQ(ledger().DataPurchase()->History.size(), 1u);
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
    ASSERT_TRUE(Until([&] { return Sent(MiniPaths::complete) == 1; }));
}

TEST_F(MiniRoundTrip, APaymentLeftUnconfirmedByAKillIsGrantedAfterTheRestart) {
    ASSERT_TRUE(SignedIn());
    platform().holdPayments = true;
    iap->PurchaseAProduct("pack.gems", "");
    ASSERT_TRUE(Until([&] { return platform().heldPayments.size() == 1u; }));
    RestartGame();  // the payment was taken, the game never heard
    ASSERT_TRUE(SignedIn());
    ASSERT_TRUE(Until([&] { return !Delivered().empty(); }));
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
}

TEST_F(MiniRoundTrip, FailedOrdersTheServerHoldsAreGrantedOnceEachAndThoseAlreadyGrantedNotAgain) {
    ASSERT_TRUE(SignedIn());
    BuyGems();  // delivered; the server lists it again all the same
    ASSERT_TRUE(Until([&] { return Sent(MiniPaths::complete) == 1; }));
    Reply(MiniPaths::check, R"({"status":200,"data":[)"
                      R"({"orderId":"mo-1","productId":"pack.gems","realMoney":500,"productName":"Gems"},)"
                      R"({"orderId":"mo-0","productId":"pack.starter","realMoney":100,"productName":"Starter"}]})");
    RestartGame();
    ASSERT_TRUE(SignedIn());
    ASSERT_TRUE(Until([&] { return Delivered().size() == 2u; }));
    EXPECT_EQ(Grants(), (Strings{"AddCoin 5000 Shop", "AddGem 50 Shop"}));  // the starter pack only
    Idle();
    EXPECT_EQ(Delivered().size(), 2u);
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
    EXPECT_EQ(ledger().DataPurchase()->History.size(), 2u);
}

TEST_F(MiniRoundTrip, ThePollStillRunsAfterASceneChange) {
    ASSERT_TRUE(SignedIn());
    platform().holdDeliveries = true;
    BuyGems();
    auto& scenes = engine->Service<host::SceneManager>();
    scenes.RegisterScene("scene_menu", [] {});
    scenes.LoadSceneAsync("scene_menu");
    Frames(3);
    const int asked = Sent(MiniPaths::query);
    Frame(20.0);
    ASSERT_TRUE(Until([&] { return Sent(MiniPaths::query) > asked; }));
    EXPECT_EQ(Grants(), Strings{"AddGem 100 Shop"});
}

class MiniRoundTripOnWeiXin : public MiniRoundTrip {
public:
    MiniRoundTripOnWeiXin() : MiniRoundTrip(Channel::WeiXin) {}
};

TEST_F(MiniRoundTripOnWeiXin, TheResendAfterLogInConfirmsAPaidOrderAgainWithoutASecondGrant) {
    ASSERT_TRUE(SignedIn());
    platform().holdDeliveries = true;
    BuyGems();
    EXPECT_EQ(Bodies(MiniPaths::wx), Strings{"outTradeNo=" + kOrderId});
    RestartGame();
    ASSERT_TRUE(SignedIn());
    ASSERT_TRUE(Until([&] { return Sent(MiniPaths::wx) == 1; }));  // sent again after the log-in
    EXPECT_EQ(Bodies(MiniPaths::wx), Strings{"outTradeNo=" + kOrderId});
    ASSERT_TRUE(Until([&] { return !Delivered().empty(); }));
    Idle();
    EXPECT_TRUE(Grants().empty());
    EXPECT_EQ(ledger().DataPurchase()->History.size(), 1u);
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
}

}  // namespace
}  // namespace velmo::testing

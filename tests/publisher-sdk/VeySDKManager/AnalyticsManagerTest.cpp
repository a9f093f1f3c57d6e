/*
 * Checks how the analytics facade finds its back end by class name, keeps it and forwards calls to
 * it. A test picks the channel and analytics type, registers a factory under the name the facade
 * looks up, calls the facade and then reads the recorded calls or the exception lines in the log.
 * The last test covers a separate implementation whose operations throw instead of doing work.
 */
#include "publisher-sdk/VeySDKManager/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/NotImplementedException.h"
#include "publisher-sdk/VeySDKManager/AnalyticsInterfaceManager.h"
#include "tests/publisher-sdk/support/RecordingAnalytics.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace VeySDK::testing {
namespace {

using Strings = std::vector<std::string>;

// Can be made by name but is no analytics interface, which gives the wrong-type failure below.
struct NotAnalytics : NamedClass {};

constexpr const char* kException = "VEYSDK AnalyticsManager _analyticsInterface Exception:";

class Analytics : public SdkTest {
public:
    std::size_t ExceptionLines() {
        std::size_t n = 0;
        for (const std::string& line : log.sink().Texts())
            if (line.rfind(kException, 0) == 0) ++n;
        return n;
    }
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    Strings calls;
};

TEST_F(Analytics, WithoutGravityEngineEverythingIsDroppedSilently) {
    int made = 0;
    ClassRegistry::Instance().Register("VeyGravityEngine", [&] {
        ++made;
        return std::make_unique<RecordingAnalytics>(calls);
    });
    // No analytics type is chosen here, so the factory must stay unused although it is registered;
    // made shows that.
    Setting(GameSetting::ChannelType::NoAd);
    analytics.Init();
    analytics.Login("u1");
    EXPECT_EQ(analytics._analyticsInterface(), nullptr);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(ExceptionLines(), 0u);
}

TEST_F(Analytics, ABackEndThatCannotBeMadeIsRetriedAtEveryUse) {
    Setting(GameSetting::ChannelType::NoAd, GameSetting::AnalyticsType::GravityEngine);
    // Three ways to fail, one log line each: no class registered, a factory that throws, and an
    // object of the wrong type. A failure is not remembered, so each Init tries again with
    // whatever is registered by then.
    analytics.Init();  // missing
    ClassRegistry::Instance().Register("VeyGravityEngine", []() -> std::unique_ptr<NamedClass> {
        throw std::runtime_error("no licence");
    });
    analytics.Init();
    ClassRegistry::Instance().Register("VeyGravityEngine", [] { return std::make_unique<NotAnalytics>(); });
    analytics.Init();
    EXPECT_EQ(ExceptionLines(), 3u);
    EXPECT_TRUE(log->Contains(std::string(kException) + "Could not load type 'VeyGravityEngine'"));
    EXPECT_TRUE(log->Contains(std::string(kException) + "no licence"));
    // The message holds the class's full name, written with dots. Moving or renaming NotAnalytics
    // changes the expected text.
    EXPECT_TRUE(log->Contains(std::string(kException) + "VeySDK.testing.(anonymous namespace).NotAnalytics is not an AnalyticsInterface"));

    int made = 0;
    ClassRegistry::Instance().Register("VeyGravityEngine", [&] {
        ++made;
        return std::make_unique<RecordingAnalytics>(calls);
    });
    analytics.Init();
    analytics.Init();
    // Once made, the back end is kept: two further Init calls run the factory once and add no
    // exception line.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(ExceptionLines(), 3u);
}

TEST_F(Analytics, ForwardsTheNineOperations) {
    Setting(GameSetting::ChannelType::TiKTok, GameSetting::AnalyticsType::GravityEngine);
    ClassRegistry::Instance().Register("VeyGravityEngine", [&] { return std::make_unique<RecordingAnalytics>(calls); });
    VEYPayParams order;
    order.productId = "gems";
    AdParams ad;
    ad.adType = AdParams::AD_TYPE_VIDEO;
    analytics.Init();
    analytics.setRegister("r");
    analytics.Login("l");
    analytics.Pay(order);
    analytics.setCustom("e", "{}");
    analytics.TrackAdEvent(ad);
    analytics.setUserProperty("a");
    analytics.setUserSetOnce("b");
    analytics.setTrackUserAdd("c");
    // The order of the calls is compared as well. The payment is recorded by its product id and
    // the ad event by the number of its type.
    EXPECT_EQ(calls, (Strings{"Init", "setRegister(r)", "Login(l)", "Pay(gems)", "setCustom(e,{})", "TrackAdEvent(4)",
                              "setUserProperty(a)", "setUserSetOnce(b)", "setTrackUserAdd(c)"}));
}

TEST(AnalyticsInterfaceManager, ServesNothing) {
    AnalyticsInterfaceManager unserved;
    EXPECT_THROW(unserved.Init(), host::NotImplementedException);
    EXPECT_THROW(unserved.Login("u"), host::NotImplementedException);
    EXPECT_THROW(unserved.TrackAdEvent({}), host::NotImplementedException);
    EXPECT_THROW(unserved.setTrackUserAdd("u"), host::NotImplementedException);
}

}  // namespace
}  // namespace VeySDK::testing

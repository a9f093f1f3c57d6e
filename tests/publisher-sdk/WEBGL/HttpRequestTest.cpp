/*
 * Sends requests through the SDK's HTTP client to a test server, then checks both the answer
 * handed back and what the server recorded. A test passes a callback that fills an optional and
 * pumps frames until it has a value, because replies arrive on later frames. The delay timer is
 * driven by frames too, some of a chosen length. Timeout, token and base address are static
 * settings shared between tests, so they are set before the call that uses them. The last two
 * tests need no server and cover the MD5 helper and the default settings.
 */
#include "publisher-sdk/WEBGL/HttpRequest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "publisher-sdk/WEBGL/MiniSDKConfig.h"
#include "publisher-sdk/WEBGL/MiniTtrackConfig.h"
#include "publisher-sdk/WEBGL/VeySDKMD5.h"
#include "tests/publisher-sdk/support/MiniServerTest.h"

namespace VeySDK::testing {
namespace {

// Holds its own copies of the error text and the body, so a test can compare them after the
// callback has returned.
struct Answer {
    std::string error, body;
};

class MiniHttp : public MiniServerTest {
public:
    // The base fixture is constructed before this initialiser runs, so whatever MiniServerTest
    // sets up in its constructor is in place when the client is fetched.
    MiniHttp() : http(HttpRequest::Instance()) {}

    // The returned callback writes through a reference, so the optional passed in has to outlive
    // the request. An empty optional means no answer yet, and a second answer would replace the
    // first.
    HttpRequest::Callback Keep(std::optional<Answer>& into) {
        return [&into](const host::HttpResponse& r) { into = Answer{r.errorMessage(), r.body()}; };
    }

    HttpRequest* http;
};

TEST_F(MiniHttp, IsOneKeptObjectThatSurvivesASceneChange) {
    ASSERT_TRUE(started);
    ASSERT_NE(http, nullptr);
    EXPECT_EQ(http->gameObject()->name(), "HttpRequest");
    EXPECT_TRUE(http->gameObject()->IsDontDestroyOnLoad());
    EXPECT_EQ(HttpRequest::Instance(), http);

    int runs = 0;
    http->setDelayTime(1.0f, -1, [&] { ++runs; });
    auto& scenes = engine->Service<host::SceneManager>();
    scenes.RegisterScene("scene_menu", [] {});
    scenes.LoadSceneAsync("scene_menu");
    Frames(3);
    EXPECT_EQ(HttpRequest::Instance(), http);
    // Together with the three frames above this has to cover two one-second periods but not a
    // third. A timer lost in the scene change would leave runs below 2.
    Frames(130);
    EXPECT_EQ(runs, 2);  // the repeating timer goes on after the load
}

// The fields hold complete addresses, not just paths. Most sit under the prefix in main, while the
// advert and tracking ones have prefixes of their own.
TEST_F(MiniHttp, EndpointsAreTheBaseAddressesAndTheirPaths) {
    const std::string main = server.Url("/api/zephra-veysdk-server");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {http->loginApi, main + "/mobile/login/getMiniToken"},
        {http->refToeknApi, main + "/mobile/login/loginVeyToken"},
        {http->reportUser, main + "/mobile/reportUserAscribeTrack"},
        {http->payApi, main + "/mobile/pay/getOrderId"},
        {http->payQuery, main + "/mobile/pay/payQuery"},
        {http->checkOrder, main + "/mobile/pay/automaticResendOrder"},
        {http->payComplete, main + "/mobile/pay/propComplete"},
        {http->exGift, main + "/mobile/giftbag/exchangeGiftbag"},
        {http->wxPay, main + "/pay/callback/weixinminigame"},
        {http->tiktokPay, main + "/pay/callback/tiktokminigamepay"},
        {http->kspay, main + "/pay/callback/kuaishouminigamepay"},
        {http->kspayDiscount, main + "/pay/callback/kuaishouminisubsidy"},
        {http->adConfig, server.Url("/api/zephra-veysdk-advert/mobile/advert/downAdConfigure")},
        {http->trackLinkApi, server.Url("/tracking/track/link/")},
        {http->trackActivateMultiApi, server.Url("/tracking/track/mobile/activateMulti")},
    };
    for (const auto& [field, expected] : cases) EXPECT_EQ(field, expected);
}

TEST_F(MiniHttp, PostsTheFormEncodedWithIntegersAsDecimalText) {
    std::optional<Answer> answer;
    http->HttpRequestPost(http->payApi, {{"productId", std::string("gem pack&1")}, {"price", 600LL}},
                          Keep(answer));
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->error, "");
    // No reply was set for this path, so this is what the server answers by default.
    EXPECT_EQ(answer->body, R"({"status":200,"data":{}})");
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/zephra-veysdk-server/mobile/pay/getOrderId");
    // The space becomes %20 and the ampersand %26; a bare ampersand would split the product id
    // into two fields. The fields keep the order given, where sorting by name would put price
    // first.
    EXPECT_EQ(requests[0].body, "productId=gem%20pack%261&price=600");
    EXPECT_NE(requests[0].contentType.find("application/x-www-form-urlencoded"), std::string::npos);
}

TEST_F(MiniHttp, GetsAndPostsJsonAsUtf8) {
    std::optional<Answer> got, posted;
    Reply("/api/zephra-veysdk-advert/mobile/advert/downAdConfigure", R"({"status":200,"data":"cfg"})");
    http->HttpRequestGet(http->adConfig + "?gameId=7", Keep(got));
    http->HttpRequestPostJson(http->trackActivateMultiApi, R"({"name":"café"})", Keep(posted));
    // Both requests are in flight together, so the wait ends only when both callbacks have run.
    ASSERT_TRUE(FramesUntil([&] { return got && posted; }));
    EXPECT_EQ(got->body, R"({"status":200,"data":"cfg"})");
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The two may reach the server in either order, so they are told apart by method and not by
    // index.
    for (const auto& r : requests) {
        if (r.method == "GET") {
            EXPECT_EQ(r.query, "gameId=7");
        } else {
            EXPECT_EQ(r.path, "/tracking/track/mobile/activateMulti");
            EXPECT_EQ(r.contentType, "application/json;charset=utf-8");
            EXPECT_EQ(r.body, R"({"name":"café"})");
        }
    }
}

TEST_F(MiniHttp, CarriesTheBareTokenOnlyOnceSignedIn) {
    std::optional<Answer> before, after;
    http->HttpRequestPost(http->loginApi, {}, Keep(before));
    // Waiting here keeps the first request clear of the token set next, and fixes which request is
    // recorded first.
    ASSERT_TRUE(FramesUntil([&] { return before.has_value(); }));
    MiniSDKConfig::token = "tok-123";
    http->HttpRequestGet(http->adConfig, Keep(after));
    ASSERT_TRUE(FramesUntil([&] { return after.has_value(); }));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].hasAuthorization);
    EXPECT_TRUE(requests[1].hasAuthorization);
    // The header value is the token alone, with no scheme word such as Bearer in front of it.
    EXPECT_EQ(requests[1].authorization, "tok-123");
    EXPECT_EQ(log->Count("tok-123"), 0u);
}

TEST_F(MiniHttp, ATransportFailureStillCallsBackWithItsText) {
    std::optional<Answer> answer;
    // With the server stopped, the request fails in transport and there is no HTTP reply to read a
    // body from.
    server.server().stop();
    http->HttpRequestGet(http->adConfig, Keep(answer));
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    EXPECT_NE(answer->error, "");
    EXPECT_EQ(answer->body, "");
}

TEST_F(MiniHttp, AHungRequestEndsAtTheTimeOutSetting) {
    EXPECT_EQ(HttpRequest::timeoutSeconds, 5000);
    // The setting is in seconds. It has to be lowered before the request goes out, or the hung
    // path would hold the test for the default 5000.
    HttpRequest::timeoutSeconds = 1;
    Hang("/api/zephra-veysdk-server/mobile/pay/payQuery");
    std::optional<host::HttpTransportError> error;
    http->HttpRequestPost(http->payQuery, {},
                          [&](const host::HttpResponse& r) { error = r.transportError(); });
    const bool ended = FramesUntil([&] { return error.has_value(); });
    // Restored before the assertion, because a failing ASSERT leaves the test at once and later
    // tests would inherit the one-second limit.
    HttpRequest::timeoutSeconds = 5000;
    ASSERT_TRUE(ended);
    EXPECT_EQ(*error, host::HttpTransportError::Timeout);
}

TEST_F(MiniHttp, AnEmptyBaseCallsBackWithATransportErrorAndOneLine) {
    HttpRequest::Baseurl.clear();
    // The object is destroyed and fetched again so that its endpoint fields are built from the
    // cleared base, which leaves just the path in loginApi.
    host::Object::DestroyImmediate(http->gameObject());
    http = HttpRequest::Instance();
    EXPECT_EQ(http->loginApi, "/api/zephra-veysdk-server/mobile/login/getMiniToken");
    std::optional<Answer> answer;
    http->HttpRequestPost(http->loginApi, {}, Keep(answer));
    EXPECT_FALSE(answer.has_value());  // never inside the call
    Frames(2);
    ASSERT_TRUE(answer.has_value());
    EXPECT_NE(answer->error, "");
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(log->Count("VEYSDK-Mini-SDK: no server address configured for "
                         "/api/zephra-veysdk-server/mobile/login/getMiniToken"),
              1u);
}

TEST_F(MiniHttp, DelayTimeRunsOnGameTimeUntilItsCount) {
    struct Case {
        float seconds;
        int count;
        int runsAtOnce, runsAfterTenSeconds;
    };
    // A delay of 0 runs the callback once inside the call, whatever the count. With 2 seconds,
    // counts 0 and 1 both give a single run, 3 gives runs at 2, 4 and 6 seconds, and -1 repeats
    // without end: 2, 4, 6, 8 and 10 make five.
    const std::vector<Case> cases = {
        {0.0f, -1, 1, 1}, {0.0f, 5, 1, 1}, {2.0f, 0, 0, 1},
        {2.0f, 1, 0, 1},  {2.0f, 3, 0, 3}, {2.0f, -1, 0, 5},
    };
    for (const Case& c : cases) {
        int runs = 0;
        http->setDelayTime(c.seconds, c.count, [&runs] { ++runs; });
        EXPECT_EQ(runs, c.runsAtOnce) << c.seconds << " s, count " << c.count;
        for (int i = 0; i < 10; ++i) Frame(1.0);
        // A small step past the ten-second mark, so that the run due exactly there is counted
        // despite rounding.
        Frame(0.01);
        EXPECT_EQ(runs, c.runsAfterTenSeconds) << c.seconds << " s, count " << c.count;
        // The endless timer holds a reference to runs, which goes out of scope at the end of this
        // round, so it must be stopped first.
        http->StopAllRoutines();
    }
}

TEST_F(MiniHttp, DelayTimeEveryTwentySecondsNeverEnds) {
    int runs = 0;
    http->setDelayTime(20.0f, -1, [&runs] { ++runs; });
    for (int i = 0; i < 200; ++i) Frame(1.0);
    Frame(0.01);
    // 200 seconds divided by 20 gives ten runs, the last one due right at the end.
    EXPECT_EQ(runs, 10);
}

TEST(VeySDKMD5, DigestsInThreeSpellings) {
    // MD5("abc") = 900150983cd24fb0d6963f7d28e17f72
    EXPECT_EQ(VeySDKMD5::EncryptMD5_32("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The short form is the middle of the long one: the first and last eight hex digits are
    // dropped.
    EXPECT_EQ(VeySDKMD5::EncryptMD5_16("abc"), "3CD24FB0D6963F7D");
    // Here 64 means Base64, taken over the 16 raw digest bytes and not over the hex text, which
    // gives 24 characters with padding.
    EXPECT_EQ(VeySDKMD5::EncryptMD5_64("abc"), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(VeySDKMD5::EncryptMD5_32(""), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST(MiniSettings, StartWithTheLaunchDefaultsAndKeepUnsetApartFromEmpty) {
    // The settings are static, so values left by earlier tests have to be cleared before defaults
    // can be checked.
    MiniSDKConfig::ResetForTests();
    MiniTtrackConfig::ResetForTests();
    EXPECT_FALSE(MiniSDKConfig::onlineGame);
    EXPECT_EQ(MiniSDKConfig::gameType, 3);
    EXPECT_EQ(MiniSDKConfig::gameVersion, "1.0.0");
    EXPECT_EQ(MiniSDKConfig::gameVersionCode, 1);
    EXPECT_EQ(MiniSDKConfig::sdkVersionCode, "0");
    EXPECT_EQ(MiniSDKConfig::gameId + MiniSDKConfig::channelId + MiniSDKConfig::AndroidchannelId +
                  MiniSDKConfig::IOSchannelId,
              0);
    EXPECT_EQ(MiniSDKConfig::nickName, "");
    // These are optionals, and the test is for having no value at all, unlike nickName above,
    // which starts as an empty string.
    EXPECT_FALSE(MiniSDKConfig::userId || MiniSDKConfig::token || MiniSDKConfig::openId);
    EXPECT_FALSE(MiniTtrackConfig::trackSwitch);
    EXPECT_EQ(MiniTtrackConfig::trackChannelId, "");
    EXPECT_EQ(MiniTtrackConfig::trackAppKey, "");
    EXPECT_FALSE(MiniTtrackConfig::trackParams || MiniTtrackConfig::trackDeviceId ||
                 MiniTtrackConfig::trackOpenId || MiniTtrackConfig::deviceSource ||
                 MiniTtrackConfig::trackToken);
    // An empty token still counts as set, so code that asks has_value() sees a difference between
    // this and the default.
    MiniSDKConfig::token = "";
    EXPECT_TRUE(MiniSDKConfig::token.has_value());
    MiniSDKConfig::ResetForTests();
}

}  // namespace
}  // namespace VeySDK::testing

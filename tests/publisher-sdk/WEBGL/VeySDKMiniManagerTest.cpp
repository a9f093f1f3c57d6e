#include "publisher-sdk/WEBGL/VeySDKMiniManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/WEBGL/QdnControl.h"
#include "publisher-sdk/WEBGL/VeySDKMD5.h"
#include "tests/publisher-sdk/support/FakeQdnSlots.h"
#include "tests/publisher-sdk/support/MiniServerTest.h"

namespace VeySDK::testing {
namespace {

const std::string kLoginPath = "/api/zephra-veysdk-server/mobile/login/getMiniToken";
const std::string kAdPath = "/api/zephra-veysdk-advert/mobile/advert/downAdConfigure";
const std::string kAdConfig = R"({"advertSwitch":false})";

class MiniLogin : public MiniServerTest {
public:
    MiniLogin() {
        sdk = FacadeOnFake();
        VeySDKMiniManager::Instance().ResetForTests();
        QdnControl::ResetForTests();
        QdnControl::Instance().setQdnManageAdInterface(std::make_shared<FakeQdnFactory>());
        fake->OnLoginSuccess = [this](const std::string& message) { heard.push_back("success(" + message + ")"); };
        fake->OnLoginFail = [this] { heard.push_back("fail"); };
        MiniSDKConfig::channelId = 4101;
        MiniSDKConfig::gameVersion = "1.2 beta&x=1";
        host::PlayerPrefs::DeleteAll();
    }
    ~MiniLogin() override { QdnControl::ResetForTests(); }

    // Logs in and waits for the answer and for the ad configuration when one is asked for.
    void LogIn(bool expectAdConfig = true) {
        ASSERT_TRUE(started);
        VeySDKMiniManager::Instance().login("platform-code");
        ASSERT_TRUE(FramesUntil([&] { return !heard.empty(); }));
        if (expectAdConfig) {
            ASSERT_TRUE(FramesUntil([&] { return log->Contains(QdnControl::TAG + "QdnControl" + kAdConfig); }));
        }
    }
    const Received* Find(const std::string& path) {
        for (const Received& r : (requests = Requests()))
            if (r.path == path) return &r;
        return nullptr;
    }

    VeySDKManager* sdk = nullptr;
    std::vector<std::string> heard;
    std::vector<Received> requests;
};

TEST_F(MiniLogin, ASignedInReplyFillsThePlayerAndFetchesTheAdConfiguration) {
    Reply(kLoginPath, R"({"status":200,"data":{"token":"secret-tok","userId":"u7","nickName":"Mia",)"
                      R"("channelUserId":"open-1"}})");
    Reply(kAdPath, R"({"status":200,"data":)" + kAdConfig + "}");
    LogIn();
    EXPECT_EQ(heard, std::vector<std::string>{"success()"});
    EXPECT_TRUE(sdk->IsLogin);
    EXPECT_EQ(MiniSDKConfig::token, "secret-tok");
    EXPECT_EQ(MiniSDKConfig::userId, "u7");
    EXPECT_EQ(MiniSDKConfig::nickName, "Mia");
    EXPECT_EQ(MiniSDKConfig::openId, "open-1");
    EXPECT_EQ(MiniTtrackConfig::trackOpenId, "open-1");
    EXPECT_EQ(host::PlayerPrefs::GetString(VeySDKMiniManager::AdKey), kAdConfig);

    const Received* login = Find(kLoginPath);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->body, "channelId=4101&extension=platform-code&gameVersion=1.2%20beta%26x%3D1&sdkVersionCode=0");
    const Received* ad = Find(kAdPath);
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->query, "channelId=4101&gameVersion=1.2 beta&x=1");  // decoded by the server: one value
    for (const std::string& line : log->Texts()) EXPECT_EQ(line.find("secret-tok"), std::string::npos) << line;
}

TEST_F(MiniLogin, AFailedAdDownloadUsesTheStoredConfiguration) {
    host::PlayerPrefs::SetString(VeySDKMiniManager::AdKey, kAdConfig);
    Reply(kLoginPath, R"({"status":200,"data":{"token":"t","userId":"u","nickName":"n","channelUserId":null}})");
    Reply(kAdPath, R"({"status":500,"data":null})");
    LogIn();
    EXPECT_EQ(MiniSDKConfig::openId, std::nullopt);
    EXPECT_EQ(host::PlayerPrefs::GetString(VeySDKMiniManager::AdKey), kAdConfig);
}

TEST_F(MiniLogin, UnusableRepliesFailTheLogInAndChangeNothing) {
    const char* replies[] = {
        R"({"status":401,"data":{"token":"t","userId":"u","nickName":"n","channelUserId":"c"}})",
        R"({"status":200,"data":{"token":"t","userId":"u","nickName":"n"}})",
        R"({"status":200,"data":{"token":"t","userId":7,"nickName":"n","channelUserId":"c"}})",
        R"({"status":200})",
        R"(<html>busy</html>)",
        R"([1,2])",
    };
    for (const char* reply : replies) {
        heard.clear();
        Reply(kLoginPath, reply);
        LogIn(false);
        EXPECT_EQ(heard, std::vector<std::string>{"fail"}) << reply;
        EXPECT_FALSE(sdk->IsLogin) << reply;
        EXPECT_EQ(MiniSDKConfig::token, std::nullopt) << reply;
        EXPECT_EQ(MiniSDKConfig::userId, std::nullopt) << reply;
    }
}

TEST_F(MiniLogin, AnUnreachableServerFailsTheLogIn) {
    HttpRequest::Baseurl = "";
    VeySDKMiniManager::Instance().login("code");
    ASSERT_TRUE(FramesUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string>{"fail"});
}

TEST_F(MiniLogin, AttributionSignsTheActivationWithoutSendingTheKeyThenReportsTheUser) {
    MiniTtrackConfig::trackSwitch = true;
    MiniTtrackConfig::trackChannelId = "ab12xyz";
    MiniTtrackConfig::trackAppKey = "key-secret";
    MiniSDKConfig::gameType = 2;  // no ad download, no failed-order check
    Reply(kLoginPath, R"({"status":200,"data":{"token":"t","userId":"u","nickName":"n","channelUserId":"c"}})");
    Reply("/tracking/track/mobile/activateMulti",
          R"({"status":200,"data":{"deviceSource":"ds","trackDeviceId":"dev","trackToken":"tt"}})");
    LogIn(false);
    ASSERT_TRUE(FramesUntil([&] { return Find("/api/zephra-veysdk-server/mobile/reportUserAscribeTrack"); }));
    const Received* active = Find("/tracking/track/mobile/activateMulti");
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->body, "trackChannelId=ab12xyz&gameAppId=ab12&osType=3&sign=" +
                                VeySDKMD5::EncryptMD5_32("ab12xyz3key-secret"));
    EXPECT_EQ(MiniTtrackConfig::trackDeviceId, "dev");
    EXPECT_EQ(Find("/api/zephra-veysdk-server/mobile/reportUserAscribeTrack")->body,
              "channelId=4101&deviceSource=ds&trackChannelId=ab12xyz&trackDeviceId=dev&userId=u");
    for (const Received& r : Requests()) EXPECT_EQ(r.body.find("key-secret"), std::string::npos);
}

TEST_F(MiniLogin, AShortTrackingIdSendsNoActivation) {
    MiniTtrackConfig::trackChannelId = "ab1";
    MiniTtrackConfig::trackAppKey = "k";
    log->Clear();
    VeySDKMiniManager::Instance().ascribeTrackActive();
    Frames(3);
    EXPECT_EQ(log->Texts().size(), 1u);
    EXPECT_EQ(Find("/tracking/track/mobile/activateMulti"), nullptr);
}

TEST(VeySDKMiniManagerLog, MasksTokensAndCountsWhatIsNoJson) {
    EXPECT_EQ(VeySDKMiniManager::ForLog(R"({"status":200,"data":{"token":"abc","userId":"u","trackToken":null}})"),
              R"({"data":{"token":"***","trackToken":null,"userId":"u"},"status":200})");
    EXPECT_EQ(VeySDKMiniManager::ForLog("token=abc"), "(not JSON, 9 bytes)");
}

}  // namespace
}  // namespace VeySDK::testing

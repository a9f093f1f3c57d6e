/*
 * Runs log-in and attribution against a test server and compares what arrives there with what the
 * manager stores. A test sets its replies first and then calls login; frames are run until a
 * delegate or a log line shows the answer. A good reply fills the shared configuration values and
 * can start the ad configuration download. With tracking on, the launch link, the activation and
 * the user report follow one another, the report using values from the activation's reply.
 */
#include "publisher-sdk/WEBGL/VeySDKMiniManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/WEBGL/QdnControl.h"
#include "publisher-sdk/WEBGL/VeySDKMD5.h"
#include "tests/publisher-sdk/support/FakeQdnSlots.h"
#include "tests/publisher-sdk/support/MiniServerTest.h"

namespace VeySDK::testing {
namespace {

// Switched off, so that the controller has no slots to make. The text is compared as it stands
// with the log and the stored value, so its spelling matters.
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
        // The space, "&" and "=" would split or distort a form body if the value were sent
        // unescaped.
        MiniSDKConfig::gameVersion = "1.2 beta&x=1";
        host::PlayerPrefs::DeleteAll();
    }
    ~MiniLogin() override { QdnControl::ResetForTests(); }

    // Logs in and waits for the answer and for the ad configuration when one is asked for.
    void LogIn(bool expectAdConfig = true) {
        // A failed ASSERT leaves only this helper and not the calling test. The wait below ends as
        // soon as heard has an entry, so a test that logs in repeatedly must clear it first.
        ASSERT_TRUE(started);
        VeySDKMiniManager::Instance().login("platform-code");
        ASSERT_TRUE(FramesUntil([&] { return !heard.empty(); }));
        if (expectAdConfig) {
            ASSERT_TRUE(FramesUntil([&] { return log->Contains(QdnControl::TAG + "QdnControl" + kAdConfig); }));
        }
    }
    // The pointer refers into the requests member, which each call replaces. Finish with one
    // result before looking for the next path.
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
    Reply(MiniPaths::login, R"({"status":200,"data":{"token":"secret-tok","userId":"u7","nickName":"Mia",)"
                      R"("channelUserId":"open-1"}})");
    Reply(MiniPaths::adConfig, R"({"status":200,"data":)" + kAdConfig + "}");
    LogIn();
    EXPECT_EQ(heard, std::vector<std::string>{"success()"});
    EXPECT_TRUE(sdk->IsLogin);
    EXPECT_EQ(MiniSDKConfig::token, "secret-tok");
    EXPECT_EQ(MiniSDKConfig::userId, "u7");
    EXPECT_EQ(MiniSDKConfig::nickName, "Mia");
    EXPECT_EQ(MiniSDKConfig::openId, "open-1");
    EXPECT_EQ(MiniTtrackConfig::trackOpenId, "open-1");
    EXPECT_EQ(host::PlayerPrefs::GetString(VeySDKMiniManager::AdKey), kAdConfig);

    const Received* login = Find(MiniPaths::login);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->body, "channelId=4101&extension=platform-code&gameVersion=1.2%20beta%26x%3D1&sdkVersionCode=0");
    const Received* ad = Find(MiniPaths::adConfig);
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->query, "channelId=4101&gameVersion=1.2 beta&x=1");  // decoded by the server: one value
    // The token is in the reply and is stored, but no log line may show it.
    for (const std::string& line : log->Texts()) EXPECT_EQ(line.find("secret-tok"), std::string::npos) << line;
}

TEST_F(MiniLogin, AFailedAdDownloadUsesTheStoredConfiguration) {
    host::PlayerPrefs::SetString(VeySDKMiniManager::AdKey, kAdConfig);
    // A null channelUserId is accepted and leaves the open id unset. Leaving the member out makes
    // the log-in fail, as the next test shows.
    Reply(MiniPaths::login, R"({"status":200,"data":{"token":"t","userId":"u","nickName":"n","channelUserId":null}})");
    Reply(MiniPaths::adConfig, R"({"status":500,"data":null})");
    LogIn();
    EXPECT_EQ(MiniSDKConfig::openId, std::nullopt);
    // The failed download must leave the stored text in place, as it is the fallback for the next
    // time too.
    EXPECT_EQ(host::PlayerPrefs::GetString(VeySDKMiniManager::AdKey), kAdConfig);
}

TEST_F(MiniLogin, UnusableRepliesFailTheLogInAndChangeNothing) {
    // The first reply is complete but has a refusing status; the others lack a member, have a
    // wrong type, or are no JSON object. In the third the token is fine and only userId is a
    // number, yet the token stays unset: nothing is stored until the whole reply has been checked.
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
        Reply(MiniPaths::login, reply);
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
    Reply(MiniPaths::login, R"({"status":200,"data":{"token":"t","userId":"u","nickName":"n","channelUserId":"c"}})");
    Reply(MiniPaths::activate,
          R"({"status":200,"data":{"deviceSource":"ds","trackDeviceId":"dev","trackToken":"tt"}})");
    LogIn(false);
    ASSERT_TRUE(FramesUntil([&] { return Find(MiniPaths::reportUser); }));
    const Received* active = Find(MiniPaths::activate);
    ASSERT_NE(active, nullptr);
    // gameAppId is the first four characters of the tracking id, "ab12" from "ab12xyz". The
    // signature is the MD5 of the tracking id, the osType 3 and the app key joined without
    // separators, so the key takes part without being sent.
    EXPECT_EQ(active->body, "trackChannelId=ab12xyz&gameAppId=ab12&osType=3&sign=" +
                                VeySDKMD5::EncryptMD5_32("ab12xyz3key-secret"));
    EXPECT_EQ(MiniTtrackConfig::trackDeviceId, "dev");
    // deviceSource and trackDeviceId come from the activation's reply, so this report cannot be
    // built before that reply is in.
    EXPECT_EQ(Find(MiniPaths::reportUser)->body,
              "channelId=4101&deviceSource=ds&trackChannelId=ab12xyz&trackDeviceId=dev&userId=u");
    for (const Received& r : Requests()) EXPECT_EQ(r.body.find("key-secret"), std::string::npos);
}

TEST_F(MiniLogin, ALaunchLinkIsReportedBeforeTheActivationWhateverItsReply) {
    MiniTtrackConfig::trackSwitch = true;
    MiniTtrackConfig::trackChannelId = "ab12 x&y=1";
    MiniTtrackConfig::trackAppKey = "k";
    MiniTtrackConfig::trackParams = "clickid=77";
    MiniSDKConfig::gameType = 2;
    Reply(MiniPaths::login, R"({"status":200,"data":{"token":"t","userId":"u","nickName":"n","channelUserId":"c"}})");
    const std::string linkPath = "/tracking/track/link/ab12 x&y=1";  // one path segment, decoded by the server
    // The refused link report must not hold back the activation.
    Reply(linkPath, R"({"status":500,"data":null})");
    LogIn(false);
    ASSERT_TRUE(FramesUntil([&] { return Find(MiniPaths::activate); }));
    // The extra frames give any further request time to arrive, so that the exact list of paths
    // below means something. No activation reply is set here, and no user report follows.
    Frames(3);
    std::vector<std::string> paths;
    for (const Received& r : Requests())
        if (r.path.starts_with("/tracking/")) paths.push_back(r.path);
    EXPECT_EQ(paths, (std::vector<std::string>{linkPath, MiniPaths::activate}));
    const Received* link = Find(linkPath);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->body, "trackParams=clickid%3D77&openId=c");
}

TEST_F(MiniLogin, AttributionWithoutItsSettingsSendsNothing) {
    const struct {
        std::function<void()> send;
        const char* line;
    } cases[] = {
        {[] { VeySDKMiniManager::Instance().ascribeTrackLink(); }, "sdkConfig is null , can not do ascribeTrackLink"},
        {[] { VeySDKMiniManager::Instance().ascribeTrackActive(); }, "sdkConfig is null , can not do ascribeTrackActive"},
        {[] { VeySDKMiniManager::Instance().reportUserAscribeTrack(); }, "sdkConfig is null , can not do login report"},
    };
    MiniTtrackConfig::trackParams = "clickid=77";  // but no open id
    MiniSDKConfig::channelId = 0;
    for (const auto& c : cases) {
        log->Clear();
        c.send();
        // Comparing the whole log shows that each call stops after its one line.
        EXPECT_EQ(log->Texts(), std::vector<std::string>{VeySDKMiniManager::TAG + c.line});
    }
    // Requests travel while frames run, so an empty list would prove little without these.
    Frames(3);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(MiniLogin, AShortTrackingIdSendsNoActivation) {
    // Three characters, one fewer than the four that gameAppId takes from the tracking id.
    MiniTtrackConfig::trackChannelId = "ab1";
    MiniTtrackConfig::trackAppKey = "k";
    log->Clear();
    VeySDKMiniManager::Instance().ascribeTrackActive();
    Frames(3);
    EXPECT_EQ(log->Texts().size(), 1u);
    EXPECT_EQ(Find(MiniPaths::activate), nullptr);
}

TEST(VeySDKMiniManagerLog, MasksTokensAndCountsWhatIsNoJson) {
    // A token with a value is masked, while a null one stays visible as null, so the log still
    // tells whether a token came. Members come out sorted by name, whatever their order in the
    // reply.
    EXPECT_EQ(VeySDKMiniManager::ForLog(R"({"status":200,"data":{"token":"abc","userId":"u","trackToken":null}})"),
              R"({"data":{"token":"***","trackToken":null,"userId":"u"},"status":200})");
    // Text that cannot be parsed cannot be masked by member name, so only its length is given:
    // "token=abc" has 9 bytes.
    EXPECT_EQ(VeySDKMiniManager::ForLog("token=abc"), "(not JSON, 9 bytes)");
}

}  // namespace
}  // namespace VeySDK::testing

/*
 * Exercises the back end for builds without ads, mostly through the facade that a game would call.
 * The fixture selects the channel and then lets VeySDKManager make its own back end, so the choice
 * by setting is covered too. Login and rewarded videos are answered inside the call, payments get
 * no answer, and most other requests are dropped silently. Handlers are installed on the back end
 * itself, and what they and the ad callbacks report is gathered in `heard`.
 */
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceNoAd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/NotImplementedException.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace VeySDK::testing {
namespace {

using Strings = std::vector<std::string>;

class NoAdBuild : public SdkTest {
public:
    // The channel has to be set before Instance(), because the facade picks its back end from that
    // setting.
    NoAdBuild() {
        Setting(GameSetting::ChannelType::NoAd);
        sdk = VeySDKManager::Instance();
    }
    // Reaches the very object the facade uses, so handlers installed through it are the ones its
    // answers run.
    VeySDKInterface& backEnd() { return VeySDKManager::_veySDKInterface(); }
    VeySDKManager* sdk;
    Strings heard;
};

TEST_F(NoAdBuild, LogsInAtOnceAndOnlyOnce) {
    EXPECT_EQ(backEnd().ClassName(), "VeySDKInterfaceNoAd");
    sdk->Login();  // no handler installed: nothing raised
    EXPECT_TRUE(sdk->IsLogin);
    EXPECT_TRUE(log->Contains("登录"));
    sdk->Login();
    // The second login is stopped at the facade by IsLogin, which the first one had set before it
    // returned.
    EXPECT_EQ(log->Count("玩家已经登录"), 1u);
}

TEST_F(NoAdBuild, LoginAndLogoutRaiseTheirHandlers) {
    backEnd().OnLoginSuccess = [&](const std::string& message) { heard.push_back("in:" + message); };
    backEnd().OnLoginOut = [&] { heard.push_back("out"); };
    sdk->Login();
    sdk->LogOut();
    EXPECT_FALSE(sdk->IsLogin);
    EXPECT_TRUE(log->Contains("登出"));
    EXPECT_EQ(heard, (Strings{"in:", "out"}));
}

// No frame runs between the request and the checks, so the answer must come during ShowReward. No
// ad was on screen, hence the "shown" and "closed" callbacks stay silent while success still runs
// once.
TEST_F(NoAdBuild, ARewardedVideoIsEarnedInsideTheCallAtFullSpeed) {
    int successes = 0, fails = 0;
    sdk->ShowReward([&] { ++successes; }, [&] { ++fails; },
                    {.onAdShowSuccess = [&] { heard.push_back("shown"); }, .OnAdClosed = [&] { heard.push_back("closed"); }});
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(engine->time().timeScale, 1.0f);
}

TEST_F(NoAdBuild, ShowsNothingAndOnlyTheUnavailableKindsFail) {
    // The word is copied into the callback because the parameter is gone by the time the callback
    // runs; `heard` belongs to the fixture and can be used by reference.
    auto failed = [&](std::string kind) { return VeySDKManager::AdCallbacks{.onAdShowFailed = [&, kind] { heard.push_back(kind); }}; };
    sdk->ShowHidenVideo([&] { heard.push_back("hidden success"); }, [&] { heard.push_back("hidden fail"); });
    sdk->ShowInters(failed("inters"));
    sdk->ShowBigNative(failed("big native"));
    sdk->ShowSplash(failed("splash"));
    sdk->ShowBanner("1", failed("banner"));
    sdk->ShowFloatIcon(0, 0, failed("float icon"));
    sdk->ShowNativeLucency(0, 0, failed("lucency"));
    // The float icon and the transparent ad fail because their flags are false. The other kinds
    // are passed to the back end, which drops them without any status, and the hidden video gets
    // neither success nor fail.
    EXPECT_EQ(heard, (Strings{"float icon", "lucency"}));
}

TEST_F(NoAdBuild, AnswersItsQueriesByTheTable) {
    EXPECT_TRUE(sdk->IsInterFlag());
    EXPECT_TRUE(sdk->IsVideoFlag());
    EXPECT_TRUE(sdk->IsHiddenVideoFlag());
    EXPECT_TRUE(sdk->IsBigNativeFlag());
    EXPECT_FALSE(sdk->getFloatIconFlag());
    EXPECT_FALSE(sdk->getNativeLucencyFlag());
    EXPECT_FALSE(sdk->getCustomSwitch());
    EXPECT_TRUE(sdk->isSupportExit());
    EXPECT_TRUE(sdk->isSingleGame());
    EXPECT_EQ(sdk->RequestChannelValue(), 0);
}

TEST_F(NoAdBuild, TheUnservedOperationsRaiseNotImplemented) {
    EXPECT_THROW(sdk->getNewTime(), host::NotImplementedException);
    EXPECT_THROW(sdk->CrossPushAction(1), host::NotImplementedException);
    EXPECT_THROW(sdk->RequestDeviceID(), host::NotImplementedException);
    EXPECT_THROW(sdk->OpenURL("https://example.com"), host::NotImplementedException);
}

// The first Pay is turned into a login, which succeeds at once, so the second one does reach the
// back end. The three frames leave time for a late answer to appear.
TEST_F(NoAdBuild, APurchaseAfterTheLoginNeverAnswers) {
    int results = 0;
    backEnd().OnPayResult = [&](int, const std::string&, const std::string&) { ++results; };
    VEYPayParams order;
    order.productId = "gems_60";
    sdk->Pay(order);  // logs in first
    sdk->Pay(order);
    Frames(3);
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(sdk->IsLogin);
}

TEST_F(NoAdBuild, EverythingElseIsDropped) {
    // Set by hand so that SwitchAccount gets past the facade's login check and really reaches the
    // back end.
    sdk->IsLogin = true;
    sdk->SwitchAccount();
    sdk->Exit();
    sdk->SetPropDeliveredComplete("o");
    sdk->GetGift("c");
    sdk->UmCustomeEvents("E", "L");
    sdk->SetUserProperty("p");
    sdk->GetGameArchive("v", [&](const std::string&) { heard.push_back("archive"); });
    sdk->GetBlockedWords("w", [&](bool, bool) { heard.push_back("words"); });
    sdk->SelectmutualPush();
    sdk->callSpecialFinc("TaptapShare", "{}");
    sdk->ShowAchievementUI();
    sdk->setVibrator(10);
    // Covers the archive and blocked-word callbacks. The requests without a callback pass by
    // returning without an exception.
    EXPECT_TRUE(heard.empty());
}

TEST_F(NoAdBuild, SubmittedRoleDataIsLoggedAsJson) {
    VEYUserExtraData role;
    role.dataType = 2;
    role.roleID = "r1";
    sdk->submitExtraData(role);
    EXPECT_TRUE(log->Contains("提交游戏中角色数据：" + role.ToJson().dump()));
    // The byte C3 announces a two-byte character, but 28 is not a valid second byte, so the JSON
    // text cannot be written. The facade's caller sees no exception: one error line takes the
    // place of the role line.
    role.roleName = "\xc3\x28";  // not UTF-8
    log->Clear();
    sdk->submitExtraData(role);
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
    EXPECT_FALSE(log->Contains("提交游戏中角色数据："));
}

}  // namespace
}  // namespace VeySDK::testing

/*
 * Checks which back end the facade picks for each app channel and how long it keeps the choice.
 * The first read of the static accessor selects by the channel in the game setting, and later
 * reads return the same object until ResetForTests drops it. So a test sets the channel first,
 * reads second, and resets before it tries another channel. The later tests use the chosen back
 * end through the facade.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/core/NotImplementedException.h"
#include "publisher-sdk/GameSetting/BuildSetting.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace VeySDK::testing {
namespace {

using Channel = GameSetting::ChannelType;
using BackEndSelection = SdkTest;

TEST_F(BackEndSelection, NoAdAndTikTokHaveTheirOwnBackEndsEveryOtherChannelTheAndroidBridge) {
    const struct {
        Channel channel;
        const char* backEnd;
    } cases[] = {
        {Channel::Android, "VeySDKInterfaceAndroid"}, {Channel::Ios, "VeySDKInterfaceAndroid"},
        {Channel::WeiXin, "VeySDKInterfaceAndroid"},  {Channel::TiKTok, "MiniGameManager"},
        {Channel::HuaWei, "VeySDKInterfaceAndroid"},  {Channel::Oppo, "VeySDKInterfaceAndroid"},
        {Channel::ViVo, "VeySDKInterfaceAndroid"},    {Channel::XiaoMi, "VeySDKInterfaceAndroid"},
        {Channel::KuaiShou, "VeySDKInterfaceAndroid"}, {Channel::NoAd, "VeySDKInterfaceNoAd"},
    };
    for (const auto& c : cases) {
        // Without this reset the back end chosen for the first row would be kept, and later rows
        // would be compared with it.
        VeySDKManager::ResetForTests();
        GameSetting* setting = GameSetting::Instance();
        setting->appChannelType = c.channel;
        EXPECT_EQ(VeySDKManager::_veySDKInterface().ClassName(), c.backEnd) << static_cast<int>(c.channel);
    }
}

TEST_F(BackEndSelection, EveryReadLogsTheOneBackEndItKeeps) {
    Setting(Channel::NoAd);
    VeySDKInterface* first = &VeySDKManager::_veySDKInterface();
    EXPECT_EQ(&VeySDKManager::_veySDKInterface(), first);
    // Each read writes the line again, not just the one that makes the back end.
    EXPECT_EQ(log->Count("VeySDKInterface:VeySDKInterfaceNoAd"), 2u);
}

TEST_F(BackEndSelection, ALaterSettingChangeAndADestroyedFacadeKeepTheBackEnd) {
    GameSetting* setting = Setting(Channel::NoAd);
    VeySDKInterface* first = &VeySDKManager::_veySDKInterface();
    setting->appChannelType = Channel::TiKTok;
    // The back end does not belong to the facade's game object, so destroying that object must not
    // replace it. The new channel set above has no effect either.
    host::Object::DestroyImmediate(VeySDKManager::Instance()->gameObject());
    EXPECT_EQ(&VeySDKManager::_veySDKInterface(), first);
    EXPECT_EQ(first->ClassName(), "VeySDKInterfaceNoAd");
}

TEST_F(BackEndSelection, ABareWorldLogsOneMissingSettingAndGetsTheAndroidBridge) {
    // No setting was created, and the choice falls to the Android bridge.
    EXPECT_EQ(VeySDKManager::_veySDKInterface().ClassName(), "VeySDKInterfaceAndroid");
    VeySDKManager::ResetForTests();
    EXPECT_EQ(VeySDKManager::_veySDKInterface().ClassName(), "VeySDKInterfaceAndroid");
    // The reset forces a second selection, but the missing setting is not reported a second time.
    EXPECT_EQ(log->Count("GameSettingis nothing"), 1u);
}

TEST_F(BackEndSelection, NoAdWithGravityEngineStillSelectsNoAdAndTriesTheAnalyticsBackEnd) {
    Setting(Channel::NoAd, GameSetting::AnalyticsType::GravityEngine);
    EXPECT_EQ(VeySDKManager::_veySDKInterface().ClassName(), "VeySDKInterfaceNoAd");
    AnalyticsManager::Instance().Init();
    // The analytics type has no say in the choice of the back end. Its missing class shows up in
    // the log when analytics is initialised, and nothing is thrown.
    EXPECT_EQ(log->Count("VEYSDK AnalyticsManager _analyticsInterface Exception:Could not load type 'VeyGravityEngine'"), 1u);
}

TEST_F(BackEndSelection, ATikTokBuildWithoutItsPlatformRunsOnTheSimulatorOnTheBridgeOnlyOpenUrlIsNotImplemented) {
    GameSetting::Instance()->appChannelType = Channel::TiKTok;
    VeySDKManager* facade = VeySDKManager::Instance();
    // No platform class is registered for this channel, so the simulator stands in and ordinary
    // calls still work.
    EXPECT_NO_THROW(facade->Login());
    EXPECT_NO_THROW(facade->ShowInters());
    EXPECT_THROW(facade->OpenURL("https://example.com"), host::NotImplementedException);
    EXPECT_THROW(facade->RequestDeviceID(), host::NotImplementedException);

    VeySDKManager::ResetForTests();
    GameSetting::Instance()->appChannelType = Channel::Android;
    facade = VeySDKManager::Instance();
    EXPECT_NO_THROW(facade->Login());
    EXPECT_NO_THROW(facade->ShowInters());
    // The difference between the two back ends: the Android bridge accepts a device id request,
    // while the mini-game one above throws. OpenURL throws on both.
    EXPECT_NO_THROW(facade->RequestDeviceID());
    EXPECT_THROW(facade->OpenURL("https://example.com"), host::NotImplementedException);
}

TEST_F(BackEndSelection, TheDefaultBuildLogsInAtOnceAndPaysARewardedVideoInsideTheCall) {
    // The channel is fixed when the program is built, and the expectations below hold for the
    // no-ad channel alone.
    if (kBuildChannel != Channel::NoAd) GTEST_SKIP() << "configured for another channel";
    GameSetting::CreateForBuild();
    VeySDKManager* sdk = VeySDKManager::Instance();
    sdk->Login();
    EXPECT_TRUE(sdk->IsLogin);
    int rewards = 0;
    sdk->ShowReward([&] { ++rewards; }, {});
    // The reward callback has run before ShowReward returns; no frame is advanced in between.
    EXPECT_EQ(rewards, 1);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(log->Contains("VeySDKInterface:VeySDKInterfaceNoAd"));
    EXPECT_FALSE(log->Contains("VeySDKInterface:VeySDKInterfaceAndroid"));
}

}  // namespace
}  // namespace VeySDK::testing

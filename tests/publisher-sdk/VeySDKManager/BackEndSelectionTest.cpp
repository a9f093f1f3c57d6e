#include <gtest/gtest.h>

#include <string>

#include "host/core/NotImplementedException.h"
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
    EXPECT_EQ(log->Count("VeySDKInterface:VeySDKInterfaceNoAd"), 2u);
}

TEST_F(BackEndSelection, ALaterSettingChangeAndADestroyedFacadeKeepTheBackEnd) {
    GameSetting* setting = Setting(Channel::NoAd);
    VeySDKInterface* first = &VeySDKManager::_veySDKInterface();
    setting->appChannelType = Channel::TiKTok;
    host::Object::DestroyImmediate(VeySDKManager::Instance()->gameObject());
    EXPECT_EQ(&VeySDKManager::_veySDKInterface(), first);
    EXPECT_EQ(first->ClassName(), "VeySDKInterfaceNoAd");
}

TEST_F(BackEndSelection, ABareWorldLogsOneMissingSettingAndGetsTheAndroidBridge) {
    EXPECT_EQ(VeySDKManager::_veySDKInterface().ClassName(), "VeySDKInterfaceAndroid");
    VeySDKManager::ResetForTests();
    EXPECT_EQ(VeySDKManager::_veySDKInterface().ClassName(), "VeySDKInterfaceAndroid");
    EXPECT_EQ(log->Count("GameSettingis nothing"), 1u);
}

TEST_F(BackEndSelection, NoAdWithGravityEngineStillSelectsNoAdAndTriesTheAnalyticsBackEnd) {
    Setting(Channel::NoAd, GameSetting::AnalyticsType::GravityEngine);
    EXPECT_EQ(VeySDKManager::_veySDKInterface().ClassName(), "VeySDKInterfaceNoAd");
    AnalyticsManager::Instance().Init();
    EXPECT_EQ(log->Count("VEYSDK AnalyticsManager _analyticsInterface Exception:Could not load type 'VeyGravityEngine'"), 1u);
}

TEST_F(BackEndSelection, OnTheBareBackEndsEveryOperationIsNotImplemented) {
    for (Channel channel : {Channel::Android, Channel::TiKTok}) {
        VeySDKManager::ResetForTests();
        GameSetting::Instance()->appChannelType = channel;
        VeySDKManager* facade = VeySDKManager::Instance();
        EXPECT_THROW(facade->Login(), host::NotImplementedException);
        EXPECT_THROW(facade->ShowInters(), host::NotImplementedException);
        EXPECT_THROW(facade->OpenURL("https://example.com"), host::NotImplementedException);
        EXPECT_THROW(facade->RequestDeviceID(), host::NotImplementedException);
    }
}

}  // namespace
}  // namespace VeySDK::testing

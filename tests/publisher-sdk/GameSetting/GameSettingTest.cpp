/*
 * Checks the setting component that says which channel and which analytics a build uses. Its
 * instance is found in the scene, or made with default values and a log line if there is none.
 * CreateForBuild instead makes one with the build's constants, and that one has to survive scene
 * changes.
 */
#include "publisher-sdk/GameSetting/GameSetting.h"

#include <gtest/gtest.h>

#include <array>

#include "host/assets/SceneManager.h"
#include "publisher-sdk/GameSetting/BuildSetting.h"
#include "tests/support/EngineTest.h"

namespace {

using Channel = GameSetting::ChannelType;
using GameSettingTest = host::testing::EngineTest;

TEST_F(GameSettingTest, EachChannelPredicateHoldsForItsOwnChannelOnly) {
    GameSetting* setting = host::GameObject::Create("setting")->AddComponent<GameSetting>();
    using Predicate = bool (GameSetting::*)() const;
    // The order must follow the numbers of ChannelType, because the loops treat the position in
    // this array as the channel value. A new channel needs its predicate at the matching place and
    // a larger bound.
    const std::array<Predicate, 10> predicates = {&GameSetting::IsAndroid, &GameSetting::IsIos, &GameSetting::IsWeiXin,
                                                  &GameSetting::IsTiKTok,  &GameSetting::IsHuaWei, &GameSetting::IsOppo,
                                                  &GameSetting::IsViVo,    &GameSetting::IsXiaoMi, &GameSetting::IsKuaiShou,
                                                  &GameSetting::IsNoAd};
    for (int channel = 0; channel < 10; ++channel) {
        setting->appChannelType = static_cast<Channel>(channel);
        for (int p = 0; p < 10; ++p)
            EXPECT_EQ((setting->*predicates[static_cast<std::size_t>(p)])(), p == channel) << channel << " " << p;
    }
    EXPECT_FALSE(setting->isGravityEngine());
    setting->analyticsType = GameSetting::AnalyticsType::GravityEngine;
    EXPECT_TRUE(setting->isGravityEngine());
}

// Nothing was created beforehand, so Instance makes the component itself and logs once. Value 0 is
// the Android channel, which is not what the build constants choose.
TEST_F(GameSettingTest, AnUnconfiguredSettingIsAnAndroidBuildWithoutAnalytics) {
    GameSetting* made = GameSetting::Instance();
    EXPECT_EQ(static_cast<int>(made->appChannelType), 0);
    EXPECT_EQ(static_cast<int>(made->analyticsType), 0);
    EXPECT_TRUE(made->IsAndroid());
    EXPECT_EQ(log->Count("GameSettingis nothing"), 1u);
}

// Channel 9 is the last of the ten predicates above, IsNoAd.
TEST_F(GameSettingTest, TheBuildDefaultsToNoAdWithoutAnalytics) {
    EXPECT_EQ(static_cast<int>(kBuildChannel), 9);
    EXPECT_EQ(static_cast<int>(kBuildAnalytics), 0);
}

// If the object were lost with the old scene, Instance would quietly make a default one on channel
// 0. The channel checks after the load and the absence of a "nothing" line rule that out.
TEST_F(GameSettingTest, TheBuildSettingOutlivesASceneChange) {
    auto& scenes = engine->Service<host::SceneManager>();
    scenes.RegisterScene("scene_menu", [] { host::GameObject::Create("Menu"); });
    GameSetting::CreateForBuild();  // as the app does at start-up
    EXPECT_EQ(GameSetting::Instance()->IsNoAd(), kBuildChannel == Channel::NoAd);
    scenes.LoadSceneAsync("scene_menu");
    // The load is asynchronous and needs frames to finish; the assertion after it makes sure the
    // scene really changed.
    Frames(3);
    ASSERT_EQ(scenes.activeSceneName(), "scene_menu");
    EXPECT_EQ(GameSetting::Instance()->IsNoAd(), kBuildChannel == Channel::NoAd);
    EXPECT_EQ(GameSetting::Instance()->appChannelType, kBuildChannel);
    EXPECT_EQ(GameSetting::Instance()->gameObject()->name(), "GameSetting");
    EXPECT_EQ(log->Count("GameSettingis nothing"), 0u);
}

}  // namespace

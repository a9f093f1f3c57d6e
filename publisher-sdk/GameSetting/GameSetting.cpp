/*
 * Creates the kept "GameSetting" object; the build's own constants take the same path as values
 * passed to CreateKept.
 */
#include "publisher-sdk/GameSetting/GameSetting.h"

#include "publisher-sdk/GameSetting/BuildSetting.h"

GameSetting* GameSetting::CreateForBuild() { return CreateKept(kBuildChannel, kBuildAnalytics); }

GameSetting* GameSetting::CreateKept(ChannelType channel, AnalyticsType analytics) {
    host::GameObject* go = host::GameObject::Create("GameSetting");
    host::Object::DontDestroyOnLoad(go);
    auto* setting = go->AddComponent<GameSetting>();
    // Written after AddComponent, so creation work inside it would still see the default values.
    setting->appChannelType = channel;
    setting->analyticsType = analytics;
    return setting;
}

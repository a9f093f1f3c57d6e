#pragma once
// GameSetting: the build's distribution channel and analytics service. The app makes the one setting at
// start-up from the build options, on an object kept across scene loads; nothing writes it later. One
// that nobody configured (such as the one Instance() makes when there is none) holds Android and
// NoAnalytics.

#include "publisher-sdk/GameSetting/SingletonActorBehaviour.h"

class GameSetting : public SingletonActorBehaviour<GameSetting> {
public:
    enum class ChannelType { Android = 0, Ios = 1, WeiXin = 2, TiKTok = 3, HuaWei = 4, Oppo = 5, ViVo = 6, XiaoMi = 7, KuaiShou = 8, NoAd = 9 };
    enum class AnalyticsType { NoAnalytics = 0, GravityEngine = 1 };

    ChannelType appChannelType = ChannelType::Android;
    AnalyticsType analyticsType = AnalyticsType::NoAnalytics;

    // The object "GameSetting", kept across scene loads, with this build's channel and analytics service.
    static GameSetting* CreateForBuild();
    // The same with the given values.
    static GameSetting* CreateKept(ChannelType channel, AnalyticsType analytics);

    bool IsAndroid() const { return appChannelType == ChannelType::Android; }
    bool IsIos() const { return appChannelType == ChannelType::Ios; }
    bool IsWeiXin() const { return appChannelType == ChannelType::WeiXin; }
    bool IsTiKTok() const { return appChannelType == ChannelType::TiKTok; }
    bool IsHuaWei() const { return appChannelType == ChannelType::HuaWei; }
    bool IsOppo() const { return appChannelType == ChannelType::Oppo; }
    bool IsViVo() const { return appChannelType == ChannelType::ViVo; }
    bool IsXiaoMi() const { return appChannelType == ChannelType::XiaoMi; }
    bool IsKuaiShou() const { return appChannelType == ChannelType::KuaiShou; }
    bool IsNoAd() const { return appChannelType == ChannelType::NoAd; }
    bool isGravityEngine() const { return analyticsType == AnalyticsType::GravityEngine; }
};

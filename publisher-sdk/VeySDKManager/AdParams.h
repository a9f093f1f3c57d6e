#pragma once
// AdParams: the status record that the ad result delegates carry: which kind of ad, what happened to it,
// and who reported it.

#include <string>

namespace VeySDK {

struct AdParams {
    static constexpr int AD_TYPE_UNKNOW = 0;
    static constexpr int AD_TYPE_SPLASH = 1;
    static constexpr int AD_TYPE_BANNER = 2;
    static constexpr int AD_TYPE_INTERSTITIAL = 3;
    static constexpr int AD_TYPE_VIDEO = 4;
    static constexpr int AD_TYPE_NATIVEBIG = 5;
    static constexpr int AD_TYPE_FLOAT_ICON = 6;
    static constexpr int AD_TYPE_NATIVE_LUCENCY = 7;

    static constexpr int AD_LOAD_SUCCESS = 501;
    static constexpr int AD_LOAD_FAILED = 502;
    static constexpr int AD_SHOW_SUCCESS = 504;
    static constexpr int AD_SHOW_FAILED = 505;
    static constexpr int AD_CLICK = 506;
    static constexpr int AD_CLOSE = 507;

    std::string platform;  // "android", "ios", "weixin", "tiktok" or "default"
    std::string adCode;
    std::string adSource;
    int adType = AD_TYPE_UNKNOW;
    int adStatus = 0;
    std::string error;
    std::string gamedata;  // the show request's data, from the mini-game ad slots only
};

}  // namespace VeySDK

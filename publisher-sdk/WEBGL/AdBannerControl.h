#pragma once
// AdBannerControl: a record of the mini-game ad configuration (AdvertParams): the banner settings: refresh,
// priority and how many closes are allowed.

#include <string>

namespace VeySDK {

struct AdBannerControl {
    std::string id, configTypeValue;
    int channelId = 0, configType = 0, refreshRate = 0, loadIntervalTime = 0;
    std::string priority;  // "nativeBanner" prefers the native banner
    int maxCloseNum = 0;
};

}  // namespace VeySDK

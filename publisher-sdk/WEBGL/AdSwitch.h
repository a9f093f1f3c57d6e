#pragma once
// AdSwitch: a record of the mini-game ad configuration (AdvertParams): the switch of every ad kind; the one
// record a configuration must carry.

#include <string>

namespace VeySDK {

struct AdSwitch {
    std::string id, configTypeValue;
    int channelId = 0, configType = 0;
    bool bannerSwitch = false, intersSwitch = false, splashSwitch = false, videoSwitch = false,
         nativeBannerSwitch = false, nativeIntersSwitch = false, nativeBigSwitch = false,
         intersVideoSwitch = false, floatSwitch = false, disableRealnameSwitch = false,
         jumpRealnameSwitch = false, rebootSkipLoginSwitch = false, nativeLucencyAdvertSwitch = false,
         nativeSplashSwitch = false, customSwitch = false;
};

}  // namespace VeySDK

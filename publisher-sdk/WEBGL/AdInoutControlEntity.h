#pragma once
// AdInoutControlEntity: a record of the mini-game ad configuration (AdvertParams): the in-and-out popup
// settings; read, not used.

#include <string>

namespace VeySDK {

struct AdInoutControlEntity {
    int channelId = 0;
    bool enableSwitch = false;
    std::string popupType;
    int intervalNum = 0, intervalTime = 0, intersRatio = 0, nativeIntersRatio = 0, nativeSplashRatio = 0,
        splashAdvertRatio = 0;
};

}  // namespace VeySDK

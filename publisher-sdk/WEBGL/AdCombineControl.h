#pragma once
// AdCombineControl: a record of the mini-game ad configuration (AdvertParams): the weights of the
// interstitial kinds.

#include <string>

namespace VeySDK {

struct AdCombineControl {
    std::string id, configTypeValue;
    int channelId = 0, configType = 0;
    bool enableSwitch = false;
    int intersRatio = 0, nativeIntersRatio = 0, intersVideoRatio = 0, splashAdvertRatio = 0,
        incentiveVideoRatio = 0;
};

}  // namespace VeySDK

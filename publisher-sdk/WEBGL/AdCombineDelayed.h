#pragma once
// AdCombineDelayed: a record of the mini-game ad configuration (AdvertParams): the random delay before an
// interstitial shows.

#include <string>

namespace VeySDK {

struct AdCombineDelayed {
    std::string id, configTypeValue;
    int channelId = 0, configType = 0;
    bool delayedSwitch = false;
    int ejectionTime = 0, ejectionInterval = 0, ejectionEndTime = 0;  // the two times in milliseconds
};

}  // namespace VeySDK

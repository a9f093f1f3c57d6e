#pragma once
// AdIncentiveVideoControl: a record of the mini-game ad configuration (AdvertParams): the forced-video caps.

#include <string>

namespace VeySDK {

struct AdIncentiveVideoControl {
    std::string id, configTypeValue;
    int channelId = 0, configType = 0;
    bool enableSwitch = false;
    int startNum = 0, intervalTime = 0, limitNum = 0;
};

}  // namespace VeySDK

#pragma once
// AdIntersControl: a record of the mini-game ad configuration (AdvertParams): the interstitial caps: the
// first request that may show, every how many requests, and the gap in seconds.

#include <string>

namespace VeySDK {

struct AdIntersControl {
    std::string id, configTypeValue;
    int channelId = 0, configType = 0, startNum = 0, intervalNum = 0;
    int intervalTime = 0;  // seconds
};

}  // namespace VeySDK

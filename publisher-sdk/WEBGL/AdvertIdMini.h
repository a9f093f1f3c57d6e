#pragma once
// AdvertIdMini: a record of the mini-game ad configuration (AdvertParams): the ad unit ids, several in one
// text separated by ";".

#include <string>

namespace VeySDK {

struct AdvertIdMini {
    int channelId = 0;
    bool enableSwitch = false;
    std::string bannerAdvertId, intersAdvertId, incentiveVideoAdvertId, nativeBannerAdvertId,
        nativeIntersAdvertId, nativeBigPictureAdvertId, floatIconAdvertId;
};

}  // namespace VeySDK

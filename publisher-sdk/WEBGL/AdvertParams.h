#pragma once
// AdvertParams: the ad configuration the publisher's server sends a mini-game build: switches per ad kind,
// frequency caps, the weights of the interstitial kinds and the ad unit ids. JSON keys are the field
// names. Every record but `adSwitch` may be missing (nullopt); a member missing inside a record reads as
// its default. Some records are read only to keep the whole reply checked.

#include <optional>
#include <string>

#include "publisher-sdk/WEBGL/AdBannerControl.h"
#include "publisher-sdk/WEBGL/AdCombineControl.h"
#include "publisher-sdk/WEBGL/AdCombineDelayed.h"
#include "publisher-sdk/WEBGL/AdDynamicNativeInters.h"
#include "publisher-sdk/WEBGL/AdIncentiveVideoControl.h"
#include "publisher-sdk/WEBGL/AdInoutControlEntity.h"
#include "publisher-sdk/WEBGL/AdIntersControl.h"
#include "publisher-sdk/WEBGL/AdReturnKeyControl.h"
#include "publisher-sdk/WEBGL/AdSwitch.h"
#include "publisher-sdk/WEBGL/AdVirtualKeyControl.h"
#include "publisher-sdk/WEBGL/AdvertIdMini.h"

namespace VeySDK {

struct AdvertParams {
    std::optional<AdIntersControl> adIntersControl;
    std::optional<AdInoutControlEntity> adInoutControlEntity;
    bool advertSwitch = false;
    std::optional<AdDynamicNativeInters> adDynamicNativeInters;
    std::optional<AdCombineControl> adCombineControl;
    std::optional<AdCombineDelayed> adCombineDelayed;
    std::optional<AdVirtualKeyControl> adVirtualKeyControl;
    std::optional<AdSwitch> adSwitch;
    std::string ip;
    std::optional<AdBannerControl> adBannerControl;
    std::optional<AdIncentiveVideoControl> adIncentiveVideoControl;
    std::optional<AdReturnKeyControl> adReturnKeyControl;
    std::optional<AdvertIdMini> advertIdMini;

    // The configuration in `text`; none for the JSON null. Throws std::runtime_error (with what is wrong)
    // for text that is not JSON, a top level or record that is not an object, a member of the wrong type
    // or an integer outside the int range.
    static std::optional<AdvertParams> Parse(const std::string& text);
};

}  // namespace VeySDK

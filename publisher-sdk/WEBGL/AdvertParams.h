#pragma once
// AdvertParams: the ad configuration the publisher's server sends a mini-game build: switches per ad kind,
// frequency caps, the weights of the interstitial kinds and the ad unit ids. JSON keys are the field
// names. Every record but `adSwitch` may be missing (nullopt); a member missing inside a record reads as
// its default. Some records are read only to keep the whole reply checked.

#include <optional>
#include <string>

namespace VeySDK {

struct AdIntersControl {
    std::string id, configTypeValue;
    int channelId = 0, configType = 0, startNum = 0, intervalNum = 0;
    int intervalTime = 0;  // seconds
};

struct AdInoutControlEntity {
    int channelId = 0;
    bool enableSwitch = false;
    std::string popupType;
    int intervalNum = 0, intervalTime = 0, intersRatio = 0, nativeIntersRatio = 0, nativeSplashRatio = 0,
        splashAdvertRatio = 0;
};

struct AdDynamicNativeInters {
    std::string id, configTypeValue, nativePasterBigPicStyle;
    int channelId = 0, configType = 0;
    bool nativePasterSwitch = false, nativeIntersSwitch = false, nativePasterMaskSwitch = false,
         nativeIntersRandomStyleSwitch = false, nativeLucencySwitch = false, nativeLucencyMaskSwitch = false,
         nativeSplashSwitch = false;
    int nativePasterMostNumber = 0, nativeIntersStartNumber = 0, nativeIntersIntervalTime = 0,
        nativeIntersMaxNumber = 0, nativePasterHeightRatio = 0, nativePasterStartNumber = 0,
        nativePasterIntervalTime = 0, nativeIntersIntervalNumber = 0, nativePasterIntervalNumber = 0,
        nativeLucencyStartNumber = 0, nativeLucencyMaxNumber = 0, nativeLucencyIntervalTime = 0,
        nativeLucencyIntervalNumber = 0, nativeLucencyHeightRatio = 0, nativeSplashStartNumber = 0,
        nativeSplashMaxNumber = 0, nativeSplashIntervalTime = 0, nativeSplashIntervalNumber = 0;
};

// The weights of the interstitial kinds.
struct AdCombineControl {
    std::string id, configTypeValue;
    int channelId = 0, configType = 0;
    bool enableSwitch = false;
    int intersRatio = 0, nativeIntersRatio = 0, intersVideoRatio = 0, splashAdvertRatio = 0, incentiveVideoRatio = 0;
};

struct AdCombineDelayed {
    std::string id, configTypeValue;
    int channelId = 0, configType = 0;
    bool delayedSwitch = false;
    int ejectionTime = 0, ejectionInterval = 0, ejectionEndTime = 0;  // the two times in milliseconds
};

struct AdVirtualKeyControl {
    bool virtualKeySwitch = false, virtualProbability = false;
};

struct AdSwitch {
    std::string id, configTypeValue;
    int channelId = 0, configType = 0;
    bool bannerSwitch = false, intersSwitch = false, splashSwitch = false, videoSwitch = false,
         nativeBannerSwitch = false, nativeIntersSwitch = false, nativeBigSwitch = false, intersVideoSwitch = false,
         floatSwitch = false, disableRealnameSwitch = false, jumpRealnameSwitch = false,
         rebootSkipLoginSwitch = false, nativeLucencyAdvertSwitch = false, nativeSplashSwitch = false,
         customSwitch = false;
};

struct AdBannerControl {
    std::string id, configTypeValue;
    int channelId = 0, configType = 0, refreshRate = 0, loadIntervalTime = 0;
    std::string priority;  // "nativeBanner" prefers the native banner
    int maxCloseNum = 0;
};

// Forced videos.
struct AdIncentiveVideoControl {
    std::string id, configTypeValue;
    int channelId = 0, configType = 0;
    bool enableSwitch = false;
    int startNum = 0, intervalTime = 0, limitNum = 0;
};

struct AdReturnKeyControl {
    bool returnKeySwitch = false;
    int returnProbability = 0;
    std::string popupType;
};

// Ad unit ids, several in one text separated by ";".
struct AdvertIdMini {
    int channelId = 0;
    bool enableSwitch = false;
    std::string bannerAdvertId, intersAdvertId, incentiveVideoAdvertId, nativeBannerAdvertId, nativeIntersAdvertId,
        nativeBigPictureAdvertId, floatIconAdvertId;
};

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

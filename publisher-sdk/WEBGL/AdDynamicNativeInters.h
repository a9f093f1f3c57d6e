/*
 * Holds plain values and no logic: AdvertParams::Parse fills one from the JSON object under
 * "adDynamicNativeInters", matching each field by a key of the same spelling.
 */
#pragma once
// AdDynamicNativeInters: a record of the mini-game ad configuration (AdvertParams): the native interstitial
// and paster settings; read, not used.

#include <string>

namespace VeySDK {

struct AdDynamicNativeInters {
    // The style is a text, so a configuration that sends it as a bare number fails to parse.
    std::string id, configTypeValue, nativePasterBigPicStyle;
    int channelId = 0, configType = 0;
    bool nativePasterSwitch = false, nativeIntersSwitch = false, nativePasterMaskSwitch = false,
         nativeIntersRandomStyleSwitch = false, nativeLucencySwitch = false, nativeLucencyMaskSwitch = false,
         nativeSplashSwitch = false;
    // An absent or null key leaves 0 here, which readers cannot tell from a 0 that was sent.
    int nativePasterMostNumber = 0, nativeIntersStartNumber = 0, nativeIntersIntervalTime = 0,
        nativeIntersMaxNumber = 0, nativePasterHeightRatio = 0, nativePasterStartNumber = 0,
        nativePasterIntervalTime = 0, nativeIntersIntervalNumber = 0, nativePasterIntervalNumber = 0,
        nativeLucencyStartNumber = 0, nativeLucencyMaxNumber = 0, nativeLucencyIntervalTime = 0,
        nativeLucencyIntervalNumber = 0, nativeLucencyHeightRatio = 0, nativeSplashStartNumber = 0,
        nativeSplashMaxNumber = 0, nativeSplashIntervalTime = 0, nativeSplashIntervalNumber = 0;
};

}  // namespace VeySDK

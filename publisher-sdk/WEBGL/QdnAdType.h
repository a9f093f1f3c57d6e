#pragma once
// QdnAdType: the kinds of ad slot a mini-game platform offers; the number is the slot's `adtype`.

namespace VeySDK {

enum class QdnAdType {
    Splash = 0,
    Banner = 1,
    Interst = 2,
    Reward = 3,
    HiddenVideo = 4,
    NativeBig = 5,
    FloatIcon = 6,
    NativeLucency = 7,
    NativeBanner = 8,
    NativeInterst = 9,
    NativeSplash = 10,
    InterstVideo = 11,
};

}  // namespace VeySDK

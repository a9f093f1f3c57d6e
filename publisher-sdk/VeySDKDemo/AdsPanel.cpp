/*
 * Ties each ad button to one call on VeySDKManager, using the click wiring inherited from
 * DemoPanel; nothing is kept here between clicks.
 */
#include "publisher-sdk/VeySDKDemo/AdsPanel.h"

#include "host/core/Debug.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace VeySDK {

void AdsPanel::Wire() {
    // The manager is looked up on each click instead of being held from the panel's start, so one
    // must exist by the time a button is pressed.
    auto sdk = [] { return VeySDKManager::Instance(); };
    auto earned = [] { host::Debug::Log("激励视频播放成功"); };
    On(Btn_ShowSplash, [sdk] { sdk()->ShowSplash(); });
    On(Btn_ShowInters, [sdk] { sdk()->ShowInters(); });
    On(Btn_ShowBanner, [sdk] { sdk()->ShowBanner("0"); });
    On(Btn_HiddenBanner, [sdk] { sdk()->HidenBanner(); });
    On(Btn_ShowBigNative, [sdk] { sdk()->ShowBigNative(); });
    On(Btn_HiddenBigNative, [sdk] { sdk()->HidenBigNative(); });
    On(Btn_ShowRewardVideo, [sdk, earned] { sdk()->ShowReward(earned, {}); });
    On(Btn_ShowHiddenRewardVideo, [sdk, earned] { sdk()->ShowHidenVideo(earned, {}); });
    On(Btn_ShowIcon, [sdk] { sdk()->ShowFloatIcon(0.7f, 0.3f); });
    On(Btn_HiddenIcon, [sdk] { sdk()->HidenFloatIcon(); });
}

}  // namespace VeySDK

#pragma once
// AdsPanel: the SDK demo's ad buttons, each one show or hide of the facade without callbacks; the
// rewarded videos log "激励视频播放成功" when earned, and the float icon goes to (0.7, 0.3).

#include "publisher-sdk/VeySDKDemo/DemoPanel.h"

namespace VeySDK {

class AdsPanel : public DemoPanel {
public:
    host::Ref<host::Button> Btn_ShowSplash, Btn_ShowInters, Btn_ShowBanner, Btn_HiddenBanner, Btn_ShowBigNative,
        Btn_HiddenBigNative, Btn_ShowRewardVideo, Btn_ShowHiddenRewardVideo, Btn_ShowIcon, Btn_HiddenIcon;

protected:
    void Wire() override;
};

}  // namespace VeySDK

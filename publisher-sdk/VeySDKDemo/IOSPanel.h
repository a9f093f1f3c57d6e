#pragma once
// IOSPanel: the SDK demo's achievement buttons.

#include "publisher-sdk/VeySDKDemo/DemoPanel.h"

namespace VeySDK {

class IOSPanel : public DemoPanel {
public:
    host::Ref<host::Button> Btn_ShowAchievementUI, Btn_SetAchievementProgress;

protected:
    void Wire() override;
};

}  // namespace VeySDK

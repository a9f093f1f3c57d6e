#pragma once
// MenuPanel: the SDK demo's menu. Its five buttons open the login, ads, pay, iOS and others panels,
// which it closes when it is created.

#include "host/core/GameObject.h"
#include "publisher-sdk/VeySDKDemo/DemoPanel.h"

namespace VeySDK {

class MenuPanel : public DemoPanel {
public:
    host::Ref<host::GameObject> ObjLoginPanel, ObjAdsPanel, ObjPayPanel, ObjIosPanel, ObjOthersPanel;
    host::Ref<host::Button> Btn_Login, Btn_Ads, Btn_Pay, Btn_Ios, Btn_Others;

protected:
    void Awake() override;
    void Wire() override;
};

}  // namespace VeySDK

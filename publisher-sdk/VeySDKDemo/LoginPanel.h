#pragma once
// LoginPanel: the SDK demo's account buttons: log in, log out, switch account.

#include "publisher-sdk/VeySDKDemo/DemoPanel.h"

namespace VeySDK {

class LoginPanel : public DemoPanel {
public:
    host::Ref<host::Button> Btn_Login, Btn_Logout, Btn_SwitchAccount;

protected:
    void Wire() override;
};

}  // namespace VeySDK

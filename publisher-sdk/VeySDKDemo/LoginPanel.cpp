/*
 * Passes three account clicks to VeySDKManager; the outcomes arrive through the back end's
 * callbacks, not in this panel.
 */
#include "publisher-sdk/VeySDKDemo/LoginPanel.h"

#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace VeySDK {

void LoginPanel::Wire() {
    On(Btn_Login, [] { VeySDKManager::Instance()->Login(); });
    On(Btn_Logout, [] { VeySDKManager::Instance()->LogOut(); });
    On(Btn_SwitchAccount, [] { VeySDKManager::Instance()->SwitchAccount(); });
}

}  // namespace VeySDK

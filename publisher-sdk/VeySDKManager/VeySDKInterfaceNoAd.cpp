/*
 * Completes a login or a rewarded video within the call that asks for it, through the delegates
 * set on the back end, and keeps the login flag on the facade.
 */
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceNoAd.h"

#include "host/core/Debug.h"
#include "host/core/NotImplementedException.h"
#include "publisher-sdk/VeySDKManager/JsonText.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

void VeySDKInterfaceNoAd::Login() {
    host::Debug::Log("登录");
    if (auto* facade = VeySDK::VeySDKManager::Instance()) facade->IsLogin = true;
    if (OnLoginSuccess) OnLoginSuccess("");
}

void VeySDKInterfaceNoAd::Logout() {
    host::Debug::Log("登出");
    if (auto* facade = VeySDK::VeySDKManager::Instance()) facade->IsLogin = false;
    if (OnLoginOut) OnLoginOut();
}

void VeySDKInterfaceNoAd::submitExtraData(const VEYUserExtraData& userExtraData) {
    if (auto json = JsonText::Write(userExtraData.ToJson(), "the role data"))
        host::Debug::Log("提交游戏中角色数据：" + *json);
}

void VeySDKInterfaceNoAd::ShowReward(const std::string&) {
    // The selected back end is this object; asking the facade keeps the answer on the one the game hears.
    VeySDK::VeySDKInterface& backEnd = VeySDK::VeySDKManager::_veySDKInterface();
    // The facade has set the time scale to 0 by now. The "1" runs the success callback first,
    // while the game is still paused, and then sets the scale to 1, before ShowReward returns.
    if (backEnd.OnRewardVideo) backEnd.OnRewardVideo("1");
}

void VeySDKInterfaceNoAd::CrossPushAction(int) { throw host::NotImplementedException(); }

std::int64_t VeySDKInterfaceNoAd::getNewTime() { throw host::NotImplementedException(); }

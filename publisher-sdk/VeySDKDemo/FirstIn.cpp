/*
 * Brings the demo up in a fixed order: settle which FirstIn stays, put the account handlers on the
 * back end, then show the splash if nobody is logged in. The handlers capture no object and live
 * in a static, so they keep working whichever FirstIn is destroyed.
 */
#include "publisher-sdk/VeySDKDemo/FirstIn.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "publisher-sdk/VeySDKManager/VEYUserExtraDataBuilder.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace VeySDK {

namespace {

// Built on first use. The Ref reads as null once the registered object is destroyed, which lets a
// later FirstIn take its place.
host::Ref<FirstIn>& Registered() {
    static host::Ref<FirstIn> first;
    return first;
}

struct Handlers {
    VeySDKInterface::TextAction loginSuccess = [](const std::string&) {
        host::Debug::Log("登录成功,进入游戏...");
        // The answer can arrive at a time when there is no manager, and the role data is then not
        // submitted.
        if (VeySDKManager* sdk = VeySDKManager::Instance()) sdk->submitExtraData(FirstIn::SampleRoleData());
    };
    VeySDKInterface::Action loginFail = [] { host::Debug::LogError("登录失败！"); };
    VeySDKInterface::Action loginOut = [] { host::Debug::Log("用户账号登出！"); };
    VeySDKInterface::Action initSuccess = [] { host::Debug::Log("初始化成功，登录游戏"); };
    VeySDKInterface::Action initFail = [] { host::Debug::Log("SDK初始化失败！"); };
    VeySDKInterface::TextAction switchAccount = [](const std::string&) {
        host::Debug::LogError("切换账号成功！");
        host::Debug::LogError("Account switching succeeded");
    };
};

const Handlers& Shared() {
    static const Handlers handlers;
    return handlers;
}

}  // namespace

FirstIn* FirstIn::Instance() { return Registered().Get(); }

VEYUserExtraData FirstIn::SampleRoleData() {
    VEYUserExtraDataBuilder b;
    b.dataType = 2;
    b.roleID = "角色_ID";
    b.serverID = 12345;
    b.roleName = "角色名称";
    b.roleLevel = "1";
    b.moneyNum = 100;
    b.vip = "1";
    b.roleGender = 1;
    b.serverName = "1大区";
    b.professionID = "123";
    b.professionName = "圣骑士";
    b.power = "123456789";
    b.partyID = "123";
    b.partyName = "宇宙无敌超级厉害帮";
    return b.builder();
}

void FirstIn::Awake() {
    // The Ref is read once into a local, so the test for a registered object and the test that it
    // is another one look at the same pointer.
    if (FirstIn* live = Registered().Get(); live && live != this) {
        // From here on nothing touches this component: it is gone with its object.
        host::Object::DestroyImmediate(gameObject());
    } else {
        Registered() = host::Ref<FirstIn>(this);
        host::Object::DontDestroyOnLoad(gameObject());
    }
    // This must stay a static call, and the lines after it must stay free of members, because the
    // branch above may just have destroyed this component.
    InstallHandlers();
    VeySDKManager* sdk = VeySDKManager::Instance();
    if (sdk && !sdk->IsLogin) sdk->ShowSplash();
}

void FirstIn::InstallHandlers() {
    // Each callback is assigned, not added, so a repeated load replaces the handlers and an event
    // isn't answered twice.
    VeySDKInterface& backEnd = VeySDKManager::_veySDKInterface();
    const Handlers& shared = Shared();
    backEnd.OnLoginSuccess = shared.loginSuccess;
    backEnd.OnLoginFail = shared.loginFail;
    backEnd.OnLoginOut = shared.loginOut;
    backEnd.OnInitSDKSuccessful = shared.initSuccess;
    backEnd.OnInitSDKFail = shared.initFail;
    backEnd.OnSwitchAccount = shared.switchAccount;
}

}  // namespace VeySDK

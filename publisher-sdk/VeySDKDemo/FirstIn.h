#pragma once
// FirstIn: the SDK demo's entry. The first one registers and keeps its object across loads; a later one
// destroys its own object at once. Either way it then puts the demo's account handlers on the back end
// (the same shared ones each time) and, while nobody is logged in, shows the splash.
//
// The handlers: a log-in logs "登录成功,进入游戏..." and submits the sample role data; a failed log-in
// is the error line "登录失败！"; a log-out "用户账号登出！"; an account switch the error lines
// "切换账号成功！" and "Account switching succeeded"; the SDK's start "初始化成功，登录游戏" or the
// error "SDK初始化失败！".

#include "host/core/Behaviour.h"
#include "publisher-sdk/VeySDKManager/VEYUserExtraData.h"

namespace VeySDK {

class FirstIn : public host::Behaviour {
public:
    // The registered one, or none.
    static FirstIn* Instance();
    // The sample role data the log-in submits.
    static VEYUserExtraData SampleRoleData();

protected:
    void Awake() override;

private:
    static void InstallHandlers();
};

}  // namespace VeySDK

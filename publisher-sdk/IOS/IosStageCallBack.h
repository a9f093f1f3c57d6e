#pragma once
// IosStageCallBack: the receiver of what the native iOS channel SDK reports, on the object "OSEvent" kept
// across loads. The native side calls its methods by name with one text (the host's SendMessage); each
// raises its delegate on the selected back end when a handler is installed there. A text not of its form
// is dropped with one error line.

#include <string>

#include "host/core/Behaviour.h"

namespace VeySDK {

class IosStageCallBack : public host::Behaviour {
public:
    static constexpr const char* kObjectName = "OSEvent";

    // Makes the receiver object unless one lives already.
    static IosStageCallBack* InitCallback();

    // "回调登录成功", the preference "Logo" = 100 saved, the facade's IsLogin true, OnLoginSuccess(text).
    void LogoInCallBack(const std::string& text);
    // "Logo" = 0 saved, IsLogin false, "回调登出"; raises nothing.
    void LogoOutCallBack(const std::string& text);
    // {"payResult", "productId", "orderId"} as the Android pay result.
    void PayCallBack(const std::string& text);
    // The native side calls it on an earned video: OnRewardVideo("1") whatever the text, then "播放激励视频回调".
    void ShowVideoCallBack(const std::string& text);
    // Only with a redemption handler installed: {"msgStr", "propNumber", "propTypeStr"}, no list.
    void OnRedeemResult(const std::string& text);
    // {"adCode", "adSource", "adType", "adStatus", "msg"?}, routed by adType as the Android receiver does.
    void OnAdStatusResult(const std::string& text);
    void setAppstoreRedemptionCodeRedemptionBlock(const std::string& productId);
    // Logs "失败" for "0", else "成功".
    void GameCenterCallBack(const std::string& text);
    // "<order>&vey&<product>" (any letter case): logs "订单号:<order> 商品id:<product>", else
    // "下发道具数据有误：" and the text; raises nothing.
    void SendPropsCallBack(const std::string& text);
    void ShowOnLoginFailed();
    bool IsLogin() const { return true; }

protected:
    // Keeps its object across loads and registers the methods by name.
    void Awake() override;
};

}  // namespace VeySDK

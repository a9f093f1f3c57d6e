/*
 * Holds the defaults for optional platform operations and the purchase checks shared by the back
 * ends. A back end calls checkPayRecord before sending an order; it rejects an absent record
 * itself and leaves the fields to checkPayParams. Both report a refusal through OnPayResult before
 * returning false.
 */
#include "publisher-sdk/VeySDKManager/VeySDKInterface.h"

#include "host/core/Debug.h"

namespace VeySDK {

// These defaults drop their arguments: a callback passed in is never called, so a caller must not
// wait for one.
void VeySDKInterface::callSpecialFinc(const std::string&, const std::optional<std::string>&) {}
void VeySDKInterface::SetAchievementProgress(const std::string&, float) {}
void VeySDKInterface::SetLeaderboardsProgress(const std::string&, float) {}
void VeySDKInterface::showGridGame(int, int, int, int, Action, Action, TextAction, Action) {}
void VeySDKInterface::startVRecorder(int, TextAction, FailAction) {}
void VeySDKInterface::stopVRecorder(TextAction, FailAction) {}
void VeySDKInterface::shareVRecorder(std::function<void(const nlohmann::json&)>, TextAction) {}
void VeySDKInterface::showSideBar(Action, FailAction) {}

bool VeySDKInterface::checkPayParams(const VEYPayParams& payParams) {
    auto empty = [](const std::optional<std::string>& text) { return !text || text->empty(); };
    // Only the first missing field is logged. With product id "p1" and no name, the name line is
    // logged and OnPayResult(1, "p1", "") follows.
    if (empty(payParams.productId))
        host::Debug::Log("支付失败，产品id为空");
    else if (empty(payParams.productName))
        host::Debug::Log("支付失败，产品名称为空");
    else if (empty(payParams.productDesc))
        host::Debug::Log("支付失败，产品描述为空");
    else
        return true;
    if (OnPayResult) OnPayResult(1, payParams.productId.value_or(""), "");
    return false;
}

bool VeySDKInterface::checkPayRecord(const VEYPayParams* payParams) {
    if (!payParams) {
        host::Debug::Log("支付失败，支付的信息 VEYPayParams 为空");
        if (OnPayResult) OnPayResult(1, "", "");
        return false;
    }
    // checkPayParams has already raised OnPayResult, so raising it here again would report one
    // order twice.
    if (!checkPayParams(*payParams)) {
        host::Debug::Log("支付失败，请检查必传参数是否正确");
        return false;
    }
    return true;
}

}  // namespace VeySDK

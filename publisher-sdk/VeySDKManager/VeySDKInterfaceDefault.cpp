/*
 * Answers the facade's requests without a channel: a request becomes a log line, and most ad
 * requests also become an event on the EventManager bus for the placeholders to act on. The login
 * state is kept on the facade, not here, so Login and Logout write it there before they fire their
 * delegate. Answers to a show travel through the delegates that VeySDKManager has set on the
 * selected back end just before calling in. The constructor makes the placeholders, so their
 * listeners can exist before the first show.
 */
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceDefault.h"

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/NotImplementedException.h"
#include "publisher-sdk/ADPrefabs/AdPlaceholders.h"
#include "publisher-sdk/Eventmanager/EventManager.h"
#include "publisher-sdk/VeySDKManager/JsonText.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace VeySDK {

namespace {

void Say(const std::string& line) { host::Debug::Log(line); }

// The arguments travel as std::any, so a listener must cast each one back to the exact type stored
// here. The icon positions are stored as float, and reading them as double would fail.
void Dispatch(ClientEventType type, const std::vector<std::any>& args = {}) {
    GlobalObject<EventManager>::Instance().DispatchClientEvent(type, args);
}

// Instance() may create the facade, and answers null without an engine or while the engine quits.
// The flag is then dropped without an error.
void SetLogin(bool isLogin) {
    if (VeySDKManager* facade = VeySDKManager::Instance()) facade->IsLogin = isLogin;
}

}  // namespace

VeySDKInterfaceDefault::VeySDKInterfaceDefault() {
    // Without an engine no placeholders are made, and this class does not try again later.
    if (host::Engine::HasCurrent()) AdPlaceholders::EnsureMade();
}

void VeySDKInterfaceDefault::Login() {
    Say("登录");
    // The flag is set before the delegate runs, so a handler that calls the facade's Pay at once
    // finds IsLogin true instead of being sent to Login again.
    SetLogin(true);
    if (OnLoginSuccess) OnLoginSuccess("");
}

void VeySDKInterfaceDefault::Logout() {
    Say("登出");
    // Cleared before the delegate for the same reason: a handler that logs in again must not be
    // turned away as already logged in.
    SetLogin(false);
    if (OnLoginOut) OnLoginOut();
}

void VeySDKInterfaceDefault::switchAccount() { Say("切换账号"); }

void VeySDKInterfaceDefault::submitExtraData(const VEYUserExtraData& userExtraData) {
    // When the record cannot be written as JSON there is no text to read, so the role line is left
    // out.
    if (auto json = JsonText::Write(userExtraData.ToJson(), "the role data")) Say("提交游戏中角色数据：" + *json);
}

void VeySDKInterfaceDefault::Exit() { Say("退出"); }

void VeySDKInterfaceDefault::Pay(const VEYPayParams& p) {
    // An absent text and an empty one count the same. The check only adds a line: an order with
    // all texts filled and price 0 gives the failure line and then the order line.
    auto empty = [](const std::optional<std::string>& text) { return !text || text->empty(); };
    if (empty(p.productId) || empty(p.productName) || empty(p.productDesc) || p.price <= 0)
        Say("支付失败，必传参数出现错误，请检查支付订单的参数");
    // This line is also reached with absent fields, so each one is read through value_or; reading
    // an empty optional directly would be undefined.
    Say("支付/Pay==价格/Price:" + std::to_string(p.price) + "  产品Id/ProductId:" + p.productId.value_or("") +
        "  产品名称/ProductName:" + p.productName.value_or("") + "  产品描述/ProductDesc：" +
        p.productDesc.value_or("") + "  订单号/Extension:" + p.extension.value_or(""));
}

void VeySDKInterfaceDefault::SetPropDeliveredComplete(const std::string& orderId) { Say("分发道具完成：" + orderId); }
void VeySDKInterfaceDefault::Gift(const std::string& code) { Say("兑换礼品：" + code); }

// ---- ads: announced on the bus, where the placeholders listen ----

void VeySDKInterfaceDefault::ShowSplash(const std::string&) { Say("显示闪屏"); }

void VeySDKInterfaceDefault::ShowBanner(const std::string& position, const std::string&) {
    Say("显示Banner:" + position);
    Dispatch(ClientEventType::OpenBanner);
}

void VeySDKInterfaceDefault::HideBanner() {
    Say("隐藏 HideBanner");
    Dispatch(ClientEventType::HiddenBanner);
}

void VeySDKInterfaceDefault::ShowInters(const std::string&) {
    Say("显示插屏视频");
    Dispatch(ClientEventType::OpenInters);
}

void VeySDKInterfaceDefault::ShowReward(const std::string&) {
    Say("显示激励视频");
    if (GlobalObject<EventManager>::Instance().Listeners(ClientEventType::OpenRewardVideo).empty()) {
        // Nothing would show the video, and nothing would ever answer it.
        host::Debug::LogError("VEYSDK no rewarded video placeholder to show: answered not earned");
        // The facade has already set the time scale to 0 when it calls ShowReward. The "0" runs
        // the caller's fail callback and sets the scale back to 1, all before this method returns.
        VeySDKInterface& selected = VeySDKManager::_veySDKInterface();
        if (selected.OnRewardVideo) selected.OnRewardVideo("0");
        return;
    }
    Dispatch(ClientEventType::OpenRewardVideo);
}

void VeySDKInterfaceDefault::ShowHiddenVideo(const std::string&) {
    Say("显示隐藏激励视频");
    // Uses the same event as the rewarded video, so the same listeners serve both. The facade does
    // not pause the game for a hidden video, so no listener check is needed to resume it.
    Dispatch(ClientEventType::OpenRewardVideo);
}

void VeySDKInterfaceDefault::showBigNative(const std::string&) {
    Say("显示原生大图 showBigNative");
    Dispatch(ClientEventType::OpenBigNative);
}

void VeySDKInterfaceDefault::hideBigNative() {
    Say("关闭原生大图");
    Dispatch(ClientEventType::HidenBigNative);
}

void VeySDKInterfaceDefault::ShowFloatIcon(float posx, float posy, const std::string&) {
    Say("显示悬浮窗");
    // The facade does not get here with this back end: getFloatIconFlag answers false, so it
    // reports a failed show instead. Only a direct call raises the event.
    Dispatch(ClientEventType::OpenIcon, {posx, posy});
}

void VeySDKInterfaceDefault::HideFloatIcon() {
    Dispatch(ClientEventType::HiddenIcon);
    Say("隐藏悬浮窗");
}

void VeySDKInterfaceDefault::ShowNativeLucency(float posx, float posy, const std::string&) {
    Say("显示透明原生广告");
    Dispatch(ClientEventType::ShowNativeLucency, {posx, posy});
}

void VeySDKInterfaceDefault::HideNativeLucency() {
    Dispatch(ClientEventType::HideNativeLucency);
    Say("隐藏透明广告");
}

void VeySDKInterfaceDefault::CentermutualPush(int) { Say("CentermutualPush"); }
// The facade does not catch this, so the exception reaches whoever called its CrossPushAction.
void VeySDKInterfaceDefault::CrossPushAction(int) { throw host::NotImplementedException(); }

// ---- archives, analytics, pages ----

void VeySDKInterfaceDefault::setGameArchive(const std::string& GameArchiveVersion, const std::string& data) {
    Say("设置游戏数据：" + GameArchiveVersion + "  " + data);
}

void VeySDKInterfaceDefault::getGameArchive(const std::string& GameArchiveVersion) {
    Say("获取游戏存档：" + GameArchiveVersion);
}

void VeySDKInterfaceDefault::ClearGameArchive(const std::string&) { Say("ClearGameArchive"); }

void VeySDKInterfaceDefault::UmCustomEvent(const std::string& eventId, const std::optional<std::string>& eventData) {
    // An event without data and one with empty data give the same log line.
    Say("打点事件：" + eventId + " " + eventData.value_or(""));
}

void VeySDKInterfaceDefault::UmRegisterEvent(const std::string& eventdata) { Say("注册事件：" + eventdata); }
void VeySDKInterfaceDefault::setUserProperty(const std::string& param) { Say("设置第三方统计用户属性" + param); }
void VeySDKInterfaceDefault::getGameObbRes(const std::string& version) { Say("查询游戏数据：" + version); }
void VeySDKInterfaceDefault::getBlockedWords(const std::string& words) { Say("getBlockedWords:" + words); }
void VeySDKInterfaceDefault::Openforum() { Say("打开论坛"); }
std::int64_t VeySDKInterfaceDefault::getNewTime() { throw host::NotImplementedException(); }
void VeySDKInterfaceDefault::OpenMoreGame() { Say("打开更多游戏"); }
void VeySDKInterfaceDefault::setVibrator(std::int64_t vibratorTime) { Say("震动：" + std::to_string(vibratorTime)); }

}  // namespace VeySDK

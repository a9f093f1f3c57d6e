/*
 * Takes the reports of the native side by method name and passes them to the delegates of the back
 * end that VeySDKManager currently selects. Awake binds the names to the methods; after that each
 * report runs on its own: parse the text if it has a form, fetch the delegate, call it if set.
 * Login and logout also change state outside this class, the saved "Logo" preference and the
 * facade's IsLogin. Some reports end in a log line and raise no delegate.
 */
#include "publisher-sdk/IOS/IosStageCallBack.h"

#include <cctype>
#include <string_view>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/IOS/IosMessageReader.h"
#include "publisher-sdk/VeySDKManager/AndroidMessageReader.h"
#include "publisher-sdk/VeySDKManager/VeySDKCallback.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace VeySDK {

namespace {

host::Ref<IosStageCallBack>& Registered() {
    static host::Ref<IosStageCallBack> receiver;
    return receiver;
}

// Looked up again for each report, so a handler is taken from the back end selected at that
// moment.
VeySDKInterface& BackEnd() { return VeySDKManager::_veySDKInterface(); }

// Without a facade the login state is simply not recorded; the rest of the report still runs.
void SetLogin(bool isLogin) {
    if (VeySDKManager* facade = VeySDKManager::Instance()) facade->IsLogin = isLogin;
}

void SaveLogo(int value) {
    host::PlayerPrefs::SetInt("Logo", value);
    host::PlayerPrefs::Save();
}

// The position of "&vey&" in any letter case, or npos.
std::size_t FindSeparator(const std::string& text, std::size_t from) {
    // Must stay in lower case, because only the characters of the text are lowered before the
    // comparison.
    static constexpr std::string_view kSeparator = "&vey&";
    // The bound keeps the whole separator inside the text, so a text shorter than five characters
    // falls straight through to npos.
    for (std::size_t at = from; at + kSeparator.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t i = 0; i < kSeparator.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(text[at + i])) == kSeparator[i];
        if (same) return at;
    }
    return std::string::npos;
}

}  // namespace

IosStageCallBack* IosStageCallBack::InitCallback() {
    if (IosStageCallBack* live = Registered().Get()) return live;
    host::GameObject* go = host::GameObject::Create(kObjectName);
    auto* receiver = go->AddComponent<IosStageCallBack>();
    Registered() = host::Ref<IosStageCallBack>(receiver);
    host::Object::DontDestroyOnLoad(go);
    return receiver;
}

// Keeps the object here as well as in InitCallback, which covers a receiver component that was
// added some other way.
void IosStageCallBack::Awake() {
    host::Object::DontDestroyOnLoad(gameObject());
    // Wraps a member function as a callable taking the text. It captures this, so the
    // registrations are only usable while the component lives.
    auto text = [this](void (IosStageCallBack::*method)(const std::string&)) {
        return [this, method](const std::string& t) { (this->*method)(t); };
    };
    RegisterMessage("LogoInCallBack", text(&IosStageCallBack::LogoInCallBack));
    RegisterMessage("LogoOutCallBack", text(&IosStageCallBack::LogoOutCallBack));
    RegisterMessage("PayCallBack", text(&IosStageCallBack::PayCallBack));
    RegisterMessage("ShowVideoCallBack", text(&IosStageCallBack::ShowVideoCallBack));
    RegisterMessage("OnRedeemResult", text(&IosStageCallBack::OnRedeemResult));
    RegisterMessage("OnAdStatusResult", text(&IosStageCallBack::OnAdStatusResult));
    RegisterMessage("setAppstoreRedemptionCodeRedemptionBlock",
                    text(&IosStageCallBack::setAppstoreRedemptionCodeRedemptionBlock));
    RegisterMessage("GameCenterCallBack", text(&IosStageCallBack::GameCenterCallBack));
    RegisterMessage("SendPropsCallBack", text(&IosStageCallBack::SendPropsCallBack));
    RegisterMethod("ShowOnLoginFailed", [this] { ShowOnLoginFailed(); });
}

void IosStageCallBack::LogoInCallBack(const std::string& text) {
    host::Debug::Log("回调登录成功");
    // The preference and the login flag are set before the handler runs, so a handler that reads
    // them already sees the player as logged in.
    SaveLogo(100);
    SetLogin(true);
    const VeySDKInterface::TextAction handler = BackEnd().OnLoginSuccess;
    if (handler) handler(text);
}

void IosStageCallBack::LogoOutCallBack(const std::string&) {
    SaveLogo(0);
    SetLogin(false);
    host::Debug::Log("回调登出");
}

// The text is parsed before the handler is looked up, so a malformed one is reported even when
// nobody listens.
void IosStageCallBack::PayCallBack(const std::string& text) {
    const auto result = AndroidMessageReader::ReadPayResult(text);
    if (!result) return;
    const auto handler = BackEnd().OnPayResult;
    if (handler) handler(result->payResult, result->productId, result->orderId);
}

void IosStageCallBack::ShowVideoCallBack(const std::string&) {
    const VeySDKInterface::TextAction handler = BackEnd().OnRewardVideo;
    if (handler) handler("1");
    host::Debug::Log("播放激励视频回调");
}

void IosStageCallBack::OnRedeemResult(const std::string& text) {
    const auto handler = BackEnd().OnRedeemResult;
    // Tested before parsing, unlike in PayCallBack: without a handler even a malformed text passes
    // without an error line.
    if (!handler) return;
    if (const auto result = IosMessageReader::ReadRedeemResult(text))
        handler(result->propNumber, result->propTypeStr, result->msgStr, "");
}

void IosStageCallBack::OnAdStatusResult(const std::string& text) {
    if (const auto ad = IosMessageReader::ReadAdStatus(text)) VeySDKCallback::RouteAdStatus(BackEnd(), *ad);
}

void IosStageCallBack::setAppstoreRedemptionCodeRedemptionBlock(const std::string& productId) {
    const VeySDKInterface::TextAction handler = BackEnd().OnRedemptionCode;
    if (handler) handler(productId);
}

void IosStageCallBack::GameCenterCallBack(const std::string& text) { host::Debug::Log(text == "0" ? "失败" : "成功"); }

void IosStageCallBack::SendPropsCallBack(const std::string& text) {
    const std::size_t first = FindSeparator(text, 0);
    if (first == std::string::npos) {
        host::Debug::Log("下发道具数据有误：" + text);
        return;
    }
    // The 5 is the length of "&vey&". For "A1&VEY&gem&vey&x" first is 2 and second is 10, so the
    // order is "A1" and the product has 10 - 2 - 5 = 3 characters, "gem". Without a second
    // separator the product runs to the end of the text.
    const std::size_t second = FindSeparator(text, first + 5);
    const std::string order = text.substr(0, first);
    const std::size_t length = second == std::string::npos ? std::string::npos : second - first - 5;
    const std::string product = text.substr(first + 5, length);
    host::Debug::Log("订单号:" + order + " 商品id:" + product);
}

// Registered through RegisterMethod, as it takes no text. It leaves "Logo" and IsLogin untouched.
void IosStageCallBack::ShowOnLoginFailed() {
    const VeySDKInterface::Action handler = BackEnd().OnLoginFail;
    if (handler) handler();
}

}  // namespace VeySDK

/*
 * Turns messages from the Android side into calls of the game's handlers. Awake registers the
 * message name; each text then passes through recieveMessageFromAndroid, which unpacks the
 * envelope, and Dowork, which logs it and picks the On... method for its type. Those methods raise
 * the matching delegate on the back end selected at that moment, so handlers must be installed
 * there before the message arrives. InitCallback has to run first, since it makes the object that
 * receives the messages.
 */
#include "publisher-sdk/VeySDKManager/VeySDKCallback.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "publisher-sdk/VeySDKManager/AndroidMessageReader.h"
#include "publisher-sdk/VeySDKManager/FromAndroid.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

using VeySDK::AdParams;
using VeySDK::AndroidMessageReader;
using VeySDK::FromAndroid;

namespace {

// Holds the one receiver that InitCallback made. The local static is built on first use, so it
// does not depend on the initialisation order of other source files.
host::Ref<VeySDKCallback>& Registered() {
    static host::Ref<VeySDKCallback> receiver;
    return receiver;
}

// Fetched again for every message and not cached, so a result goes to the back end selected now,
// even if the request went out through another.
VeySDK::VeySDKInterface& BackEnd() { return VeySDK::VeySDKManager::_veySDKInterface(); }

// Runs a copy: a handler may install another one on the same delegate while it runs.
template <class Delegate, class... Args>
void Raise(const Delegate& delegate, const Args&... args) {
    // Replacing a std::function destroys the callable it held. Without the copy, a handler that
    // installs its successor would destroy its own captures while still running. The test below
    // matters too, as calling an empty std::function throws.
    const Delegate handler = delegate;
    if (handler) handler(args...);
}

void SetLogin(bool isLogin) {
    // Without a facade instance the flag is skipped, but the caller still goes on to raise the
    // delegate.
    if (VeySDK::VeySDKManager* facade = VeySDK::VeySDKManager::Instance()) facade->IsLogin = isLogin;
}

}  // namespace

VeySDKCallback* VeySDKCallback::InitCallback() {
    // Repeated calls return the same receiver, so there are never two objects made here that
    // answer the same message.
    if (VeySDKCallback* live = Registered().Get()) return live;
    host::GameObject* go = host::GameObject::Create(kObjectName);
    host::Object::DontDestroyOnLoad(go);
    auto* receiver = go->AddComponent<VeySDKCallback>();
    Registered() = host::Ref<VeySDKCallback>(receiver);
    return receiver;
}

void VeySDKCallback::Awake() {
    // The lambda captures this, so the registration is only usable as long as this component
    // lives.
    RegisterMessage(kMessageName, [this](const std::string& text) { recieveMessageFromAndroid(text); });
}

void VeySDKCallback::recieveMessageFromAndroid(const std::string& text) {
    // An envelope that cannot be read gives no value, and the message ends here without reaching
    // Dowork.
    if (const std::optional<AndroidMessageReader::Envelope> envelope = AndroidMessageReader::ReadEnvelope(text))
        Dowork(envelope->type, envelope->msg);
}

void VeySDKCallback::Dowork(int type, const std::string& msg) {
    // Login data must stay out of the log. For these two types only the length is shown: a
    // 120-byte payload appears as "(120 characters)", counted in bytes, not in letters. A new type
    // that carries such data has to be added to this test.
    const bool secret = type == FromAndroid::LoginSuccess || type == FromAndroid::onSwitchAccount;
    const std::string shown = secret ? "(" + std::to_string(msg.size()) + " characters)" : msg;
    host::Debug::Log("Stage ======== VSYSDK ======== 回调  type" + std::to_string(type) + "  msg:" + shown);
    switch (type) {
        case FromAndroid::InitSDKSuccessful: OnInitSDKSuccessful(); break;
        case FromAndroid::InitSDKFail: OnInitSDKFail(); break;
        case FromAndroid::LoginSuccess:
            // The flag is set before the delegate is raised, so a login handler that reads IsLogin
            // already sees true; LogOut below keeps the same order with false.
            SetLogin(true);
            OnLoginSuccess(msg);
            break;
        case FromAndroid::LoginFail: OnLoginFail(); break;
        case FromAndroid::PayResult:
            // The payload is itself JSON inside the envelope's msg. If it cannot be read,
            // OnPayResult is not raised at all, not even with a failure code.
            if (const auto result = AndroidMessageReader::ReadPayResult(msg))
                OnPayResult(result->payResult, result->productId, result->orderId);
            break;
        case FromAndroid::onRedeemResult:
            if (const auto result = AndroidMessageReader::ReadRedeemResult(msg))
                OnRedeemResult(result->propNumber, result->propType, result->msg, result->propList);
            break;
        // Passed on as plain text without parsing; the handler gets "1" or "0" exactly as sent.
        case FromAndroid::onResult: OnRewardVideo(msg); break;
        case FromAndroid::onResourceResult: OnResourceResult(msg); break;
        case FromAndroid::LogOut:
            SetLogin(false);
            OnLoginOut();
            break;
        // Leaves IsLogin as it is; only LoginSuccess and LogOut change it.
        case FromAndroid::onSwitchAccount: OnSwitchAccount(msg); break;
        case FromAndroid::getGameArchive:
            host::Debug::Log("msg::::::::::存档" + msg);
            OnGetGameArchiveSuccessful(msg);
            break;
        case FromAndroid::OnSelectResult:
            if (const auto result = AndroidMessageReader::ReadBlockedWords(msg))
                OnBlockedWordsResult(result->reqSuccess, result->isContain);
            break;
        case FromAndroid::onAdResult:
            // A second switch, in RouteAdStatus, chooses the delegate by the kind of ad, so one
            // message type serves all ad formats.
            if (const auto ad = AndroidMessageReader::ReadAdStatus(msg)) OnAdStatusResult(*ad);
            break;
        case FromAndroid::ThirdResult: OnThirdPartyResult(msg); break;
        default: break;  // Exit, 11 and unknown types: the line only
    }
}

// ---- one per result ----

void VeySDKCallback::OnInitSDKSuccessful() { Raise(BackEnd().OnInitSDKSuccessful); }
void VeySDKCallback::OnInitSDKFail() { Raise(BackEnd().OnInitSDKFail); }
void VeySDKCallback::OnLoginSuccess(const std::string& msg) { Raise(BackEnd().OnLoginSuccess, msg); }
void VeySDKCallback::OnLoginFail() { Raise(BackEnd().OnLoginFail); }
void VeySDKCallback::OnLoginOut() { Raise(BackEnd().OnLoginOut); }
void VeySDKCallback::OnSwitchAccount(const std::string& msg) { Raise(BackEnd().OnSwitchAccount, msg); }

void VeySDKCallback::OnPayResult(int code, const std::string& productId, const std::string& orderId) {
    Raise(BackEnd().OnPayResult, code, productId, orderId);
}

void VeySDKCallback::OnRedeemResult(int propNumber, const std::string& propType, const std::string& message,
                                    const std::string& listdata) {
    Raise(BackEnd().OnRedeemResult, propNumber, propType, message, listdata);
}

void VeySDKCallback::OnResourceResult(const std::string& msg) { Raise(BackEnd().OnResourceResult, msg); }
void VeySDKCallback::OnRewardVideo(const std::string& code) { Raise(BackEnd().OnRewardVideo, code); }
void VeySDKCallback::OnGetGameArchiveSuccessful(const std::string& msg) { Raise(BackEnd().OnGameArchiveResult, msg); }

void VeySDKCallback::OnBlockedWordsResult(bool reqSuccess, bool isContain) {
    Raise(BackEnd().OnBlockedWordsResult, reqSuccess, isContain);
}

void VeySDKCallback::OnThirdPartyResult(const std::string& msg) { Raise(BackEnd().OnThirdPartyResult, msg); }

void VeySDKCallback::OnAdStatusResult(const AdParams& adParams) { RouteAdStatus(BackEnd(), adParams); }

// Static and given the back end as a parameter, so a receiver without a VeySDKCallback object can
// use it. An adType of 2, for example, raises OnBannerResult with the whole record.
void VeySDKCallback::RouteAdStatus(VeySDK::VeySDKInterface& backEnd, const AdParams& adParams) {
    switch (adParams.adType) {
        case AdParams::AD_TYPE_SPLASH: Raise(backEnd.OnSplashResult, adParams); break;
        case AdParams::AD_TYPE_BANNER: Raise(backEnd.OnBannerResult, adParams); break;
        case AdParams::AD_TYPE_INTERSTITIAL: Raise(backEnd.OnIntersResult, adParams); break;
        case AdParams::AD_TYPE_VIDEO: Raise(backEnd.OnVideoResult, adParams); break;
        case AdParams::AD_TYPE_NATIVEBIG: Raise(backEnd.OnNativeResult, adParams); break;
        case AdParams::AD_TYPE_FLOAT_ICON: Raise(backEnd.OnFloatIconResult, adParams); break;
        case AdParams::AD_TYPE_NATIVE_LUCENCY: Raise(backEnd.OnNativeLucencyResult, adParams); break;
        default: break;
    }
}

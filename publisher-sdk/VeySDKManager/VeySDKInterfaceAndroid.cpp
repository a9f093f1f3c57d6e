/*
 * Carries the game's requests to the Android activity. Most operations send a numeric code with a
 * text through SendMessageToAndroid, or with a JSON object through SendJson; queries call an
 * activity method by name through SDKCall<T> and return its value at once. Each call first goes
 * through Activity, which checks that the activity is still there, and a failing call is caught
 * and logged, not passed to the game. Results of requests come back later through VeySDKCallback,
 * which raises this object's delegates while it is the selected back end.
 */
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceAndroid.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <system_error>

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "publisher-sdk/VeySDKManager/JsonText.h"
#include "publisher-sdk/VeySDKManager/SendAndroid.h"

using VeySDK::SendAndroid;

namespace {

// A float as the JSON number of its shortest text: 0.7f is written 0.7, not 0.699999988079071.
nlohmann::ordered_json FloatNumber(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no such number
    // Whole values are stored as integers, so 100.0f is written 100 and not 100.0. The limit keeps
    // the cast well inside the range of int64_t; converting a float beyond that range is
    // undefined.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15f)
        return static_cast<std::int64_t>(value);
    char text[32];
    // to_chars gives the shortest digits that still identify the float, and reading them back as a
    // double yields the double nearest to that text, which then prints the same way. The text has
    // no terminating zero, so written.ptr marks its end.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

// The data goes in as a string, even if it holds JSON itself. Position(0.5f, 100.0f, "a") gives
// {"PosX":0.5,"PosY":100,"data":"a"}.
nlohmann::ordered_json Position(float posx, float posy, const std::string& data) {
    nlohmann::ordered_json position;
    position["PosX"] = FloatNumber(posx);
    position["PosY"] = FloatNumber(posy);
    position["data"] = data;
    return position;
}

}  // namespace

VeySDKInterfaceAndroid::VeySDKInterfaceAndroid() {
    // An instance made while no engine is current does not look the activity up here and does not
    // retry later.
    if (host::Engine::HasCurrent()) jo = &host::AndroidActivity::Instance();
}

// ---- the calls ----

host::AndroidActivity& VeySDKInterfaceAndroid::Activity() const {
    // The stored pointer is only compared with the service registered now, not dereferenced, so an
    // activity that went away with its engine is noticed before it is used. HasCurrent must come
    // before Current in this chain.
    const bool live = jo && host::Engine::HasCurrent() &&
                      host::Engine::Current().FindService<host::AndroidActivity>() == jo;
    // Throws, so Activity has to be called inside a try block, as both forms of SDKCall do.
    if (!live) throw host::AndroidException("no Android activity");
    return *jo;
}

void VeySDKInterfaceAndroid::LogCallFailure(const std::string& method, const std::string& error) {
    host::Debug::LogError("VEYSDK Android call " + method + " failed: " + error);
}

// True means that the call returned without an exception, not that the channel carried out the
// request. Callers that owe the game an answer use false to give it themselves.
bool VeySDKInterfaceAndroid::SDKCall(const std::string& method, const std::vector<host::AndroidValue>& args) {
    try {
        Activity().Call(method, args);
        return true;
    } catch (const std::exception& e) {
        LogCallFailure(method, e.what());
    } catch (...) {
        LogCallFailure(method, "unknown error");
    }
    return false;
}

// The form for calls with a result. T appears only in the return type and cannot be deduced, so
// callers name it, as in SDKCall<bool>; a call without it takes the plain form above.
template <class T>
T VeySDKInterfaceAndroid::SDKCall(const std::string& method, const std::vector<host::AndroidValue>& args) {
    try {
        return Activity().Call<T>(method, args);
    } catch (const std::exception& e) {
        LogCallFailure(method, e.what());
    } catch (...) {
        LogCallFailure(method, "unknown error");
    }
    // A failed call gives false, 0 or an empty text, which the caller cannot tell from a real
    // answer of that value; only the error line in the log shows the difference.
    return T{};
}

bool VeySDKInterfaceAndroid::SendMessageToAndroid(int code, const std::string& text) {
    // Every coded request passes through this one activity method, with the code first and the
    // text second.
    return SDKCall(host::AndroidActivity::kMessageMethod, {code, text});
}

bool VeySDKInterfaceAndroid::SendJson(int code, const nlohmann::ordered_json& value, const std::string& what) {
    const std::optional<std::string> text = JsonText::Write(value, what);
    // If the value cannot be written as text, nothing is sent. False therefore covers both a
    // failed write and a failed call.
    return text && SendMessageToAndroid(code, *text);
}

// ---- account and purchases ----

void VeySDKInterfaceAndroid::Login() { SendMessageToAndroid(SendAndroid::Login, ""); }
void VeySDKInterfaceAndroid::Logout() { SendMessageToAndroid(SendAndroid::onLogout, ""); }
void VeySDKInterfaceAndroid::switchAccount() { SendMessageToAndroid(SendAndroid::switchAccount, ""); }

void VeySDKInterfaceAndroid::submitExtraData(const VEYUserExtraData& userExtraData) {
    // The outcome is ignored: no result delegate exists for role data, so a failed send leaves
    // only its log line.
    SendJson(SendAndroid::submitExtraData, userExtraData.ToJson(), "the role data");
}

void VeySDKInterfaceAndroid::Exit() { SendMessageToAndroid(SendAndroid::Exit, ""); }

void VeySDKInterfaceAndroid::Pay(const std::optional<VEYPayParams>& payParams) {
    // An unset order becomes a null pointer, which checkPayRecord answers with OnPayResult(1, "",
    // "") and false. The second dereference is thus reached only when the order is set.
    if (checkPayRecord(payParams ? &*payParams : nullptr)) Send(*payParams);
}

void VeySDKInterfaceAndroid::Pay(const VEYPayParams& payParams) {
    if (checkPayRecord(&payParams)) Send(payParams);
}

// Expects an order that checkPayRecord has accepted. Refused orders were already answered there,
// so each failed order gets one result. Here the handler runs before Pay returns, unlike a result
// from the channel, which comes later as a message.
void VeySDKInterfaceAndroid::Send(const VEYPayParams& payParams) {
    // Unsent, the order would wait for an answer that never comes.
    if (!SendJson(SendAndroid::Pay, payParams.ToJson(), "the purchase order") && OnPayResult)
        OnPayResult(1, payParams.productId.value_or(""), "");
}

void VeySDKInterfaceAndroid::SetPropDeliveredComplete(const std::string& orderId) {
    SendMessageToAndroid(SendAndroid::payOK, orderId);
}

void VeySDKInterfaceAndroid::Gift(const std::string& code) { SendMessageToAndroid(SendAndroid::Gift, code); }

// ---- ads ----

void VeySDKInterfaceAndroid::ShowSplash(const std::string& data) { SendMessageToAndroid(SendAndroid::ShowSplash, data); }

void VeySDKInterfaceAndroid::ShowBanner(const std::string& position, const std::string& data) {
    nlohmann::ordered_json banner;
    // The key names are part of the message that the Android side receives, so they can only be
    // changed together with its reader.
    banner["postion"] = position;
    banner["data"] = data;
    SendJson(SendAndroid::ShowBanner, banner, "the banner request");
}

void VeySDKInterfaceAndroid::HideBanner() { SendMessageToAndroid(SendAndroid::HideBanner, ""); }
// Asked by method name and answered at once, without a delegate. If the call fails the flag reads
// false, so the game sees the ad as not available.
bool VeySDKInterfaceAndroid::getIntersFlag() { return SDKCall<bool>("getIntersFlag"); }
void VeySDKInterfaceAndroid::ShowInters(const std::string& data) { SendMessageToAndroid(SendAndroid::ShowInter, data); }
bool VeySDKInterfaceAndroid::getVideoFlag() { return SDKCall<bool>("getVideoFlag"); }

void VeySDKInterfaceAndroid::ShowReward(const std::string& data) {
    // Unsent, no answer would come and the paused game would stay paused.
    if (!SendMessageToAndroid(SendAndroid::ShowRewardedVideo, data) && OnRewardVideo) OnRewardVideo("0");
}

bool VeySDKInterfaceAndroid::getHiddenVideoFlag() { return SDKCall<bool>("getHiddenVideoFlag"); }
void VeySDKInterfaceAndroid::ShowHiddenVideo(const std::string& data) {
    SendMessageToAndroid(SendAndroid::showHiddenVideo, data);
}
bool VeySDKInterfaceAndroid::getBigNativeFlag() { return SDKCall<bool>("getBigNativeFlag"); }
void VeySDKInterfaceAndroid::showBigNative(const std::string& data) {
    SendMessageToAndroid(SendAndroid::showBigNative, data);
}
void VeySDKInterfaceAndroid::hideBigNative() { SendMessageToAndroid(SendAndroid::hideBigNative, ""); }
bool VeySDKInterfaceAndroid::getFloatIconFlag() { return SDKCall<bool>("getFloatIconFlag"); }

void VeySDKInterfaceAndroid::ShowFloatIcon(float posx, float posy, const std::string& data) {
    SendJson(SendAndroid::ShowFloatIcon, Position(posx, posy, data), "the float icon request");
}

void VeySDKInterfaceAndroid::HideFloatIcon() { SendMessageToAndroid(SendAndroid::HideFloatIcon, ""); }
bool VeySDKInterfaceAndroid::getNativeLucencyFlag() { return SDKCall<bool>("getNativeLucencyFlag"); }

void VeySDKInterfaceAndroid::ShowNativeLucency(float posx, float posy, const std::string& data) {
    SendJson(SendAndroid::ShowNativeLucency, Position(posx, posy, data), "the native lucency request");
}

void VeySDKInterfaceAndroid::HideNativeLucency() { SendMessageToAndroid(SendAndroid::HideNativeLucency, ""); }

void VeySDKInterfaceAndroid::CentermutualPush(int valueType) {
    // The number travels as decimal text, since the message has room for a text only: 2 is sent as
    // "2".
    SendMessageToAndroid(SendAndroid::SelectmutualPush, std::to_string(valueType));
}

void VeySDKInterfaceAndroid::CrossPushAction(int type) {
    SendMessageToAndroid(SendAndroid::SelectCrossPush, std::to_string(type));
}

// ---- archives, analytics, pages, queries ----

void VeySDKInterfaceAndroid::setGameArchive(const std::string& GameArchiveVersion, const std::string& data) {
    // Version and data share one text: version "3" with data "{}" is sent as "3_{}". A version
    // containing an underscore would blur where the data begins.
    SendMessageToAndroid(SendAndroid::setGameArchive, GameArchiveVersion + "_" + data);
}

void VeySDKInterfaceAndroid::getGameArchive(const std::string& GameArchiveVersion) {
    SendMessageToAndroid(SendAndroid::getGameArchive, GameArchiveVersion);
}

void VeySDKInterfaceAndroid::ClearGameArchive(const std::string& gameArchiveVersion) {
    SendMessageToAndroid(SendAndroid::ClearGameArchive, gameArchiveVersion);
}

void VeySDKInterfaceAndroid::UmCustomEvent(const std::string& eventId, const std::optional<std::string>& eventData) {
    nlohmann::ordered_json event;
    event["eventId"] = eventId;
    // Unset and empty data are treated alike: the event is sent with its eventId only and no
    // "data" member.
    if (eventData && !eventData->empty()) {
        // The false argument makes a parse error return a discarded value in place of throwing.
        // The parsed value is embedded as JSON, not as a string: event "buy" with data {"n":1}
        // gives {"eventId":"buy","data":{"n":1}}.
        nlohmann::ordered_json data = nlohmann::ordered_json::parse(*eventData, nullptr, false);
        if (data.is_discarded()) {
            host::Debug::LogError("VEYSDK the data of event " + eventId + " is not JSON: nothing sent");
            // The whole event is dropped here, not just its data.
            return;
        }
        event["data"] = std::move(data);
    }
    SendJson(SendAndroid::UmCustomEvent, event, "event " + eventId);
}

void VeySDKInterfaceAndroid::UmRegisterEvent(const std::string& eventdata) {
    SendMessageToAndroid(SendAndroid::UmRegisterEvent, eventdata);
}

void VeySDKInterfaceAndroid::setUserProperty(const std::string& param) {
    SendMessageToAndroid(SendAndroid::setUserProperty, param);
}

void VeySDKInterfaceAndroid::setUserSetOnce(const std::string& param) {
    SendMessageToAndroid(SendAndroid::setUserSetOnce, param);
}

void VeySDKInterfaceAndroid::setTrackUserAdd(const std::string& param) {
    SendMessageToAndroid(SendAndroid::setTrackUserAdd, param);
}

void VeySDKInterfaceAndroid::showProtocol() { SendMessageToAndroid(SendAndroid::showProtocol, ""); }
void VeySDKInterfaceAndroid::showUserAgreement() { SendMessageToAndroid(SendAndroid::showUserAgreement, ""); }

void VeySDKInterfaceAndroid::getGameObbRes(const std::string& version) {
    SendMessageToAndroid(SendAndroid::getGameObbRes, version);
}

void VeySDKInterfaceAndroid::getBlockedWords(const std::string& words) {
    SendMessageToAndroid(SendAndroid::getBlockedWords, words);
}

// On failure the channel value is 0 and the device id below is empty, so neither should be taken
// as proof of a real answer.
int VeySDKInterfaceAndroid::requestChannelValue() { return SDKCall<int>("requestChannelValue"); }
std::string VeySDKInterfaceAndroid::requestDeviceID() { return SDKCall<std::string>("requestDeviceID"); }
bool VeySDKInterfaceAndroid::isSingleGame() { return SDKCall<bool>("isSingleGame"); }
bool VeySDKInterfaceAndroid::getCustomSwitch() { return SDKCall<bool>("getCustomSwitch"); }
void VeySDKInterfaceAndroid::Openforum() { SendMessageToAndroid(SendAndroid::OpenMoment, ""); }
// A failed call returns 0, so callers must handle 0 before calculating with the time.
std::int64_t VeySDKInterfaceAndroid::getNewTime() { return SDKCall<std::int64_t>("getNewTime"); }

// ---- platform extras ----

void VeySDKInterfaceAndroid::OpenMoreGame() { SendMessageToAndroid(SendAndroid::OpenMoreGame, ""); }
// A failed call gives false, the same answer as the default in VeySDKInterface.
bool VeySDKInterfaceAndroid::isSupportExit() { return SDKCall<bool>("isSupportExit"); }

void VeySDKInterfaceAndroid::setVibrator(std::int64_t vibratorTime) {
    SendMessageToAndroid(SendAndroid::setVibrator, std::to_string(vibratorTime));
}

void VeySDKInterfaceAndroid::updateApk() { SendMessageToAndroid(SendAndroid::updateApk, ""); }

void VeySDKInterfaceAndroid::callSpecialFinc(const std::string& funname, const std::optional<std::string>& json) {
    nlohmann::ordered_json call;
    call["funname"] = funname;
    // Unlike the data of UmCustomEvent, the text is neither parsed nor checked and stays a JSON
    // string with its quotes escaped. Only an unset value omits the member; an empty one is sent
    // as "data":"".
    if (json) call["data"] = *json;
    SendJson(SendAndroid::callSpecialFinc, call, "the special function " + funname);
}

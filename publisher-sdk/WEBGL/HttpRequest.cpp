/*
 * Sends the get, form-post and JSON-post calls through one private Send, which either answers with
 * a failure itself or adds the timeout and token and hands the request to the engine's HttpClient.
 * Instance finds the live component or makes it. The endpoint addresses are built from the two
 * static bases in Awake, so a base changed after that has no effect on them. Repeating timers run
 * apart from the requests, as coroutines on the same component.
 */
#include "publisher-sdk/WEBGL/HttpRequest.h"

#include <utility>

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/net/HttpClient.h"
#include "host/net/HttpRequest.h"
#include "publisher-sdk/GameSetting/BuildSetting.h"
#include "publisher-sdk/WEBGL/MiniSDKConfig.h"

namespace VeySDK {
namespace {

// A function-local static is constructed on first use, so it does not depend on the initialisation
// order of other files.
host::Ref<HttpRequest>& Kept() {
    static host::Ref<HttpRequest> kept;
    return kept;
}

// An address made from an empty base has no scheme.
bool HasOrigin(const std::string& address) {
    return address.find("://") != std::string::npos;
}

}  // namespace

std::string HttpRequest::Baseurl = kMiniBaseUrl;
std::string HttpRequest::trackBaseurl = kMiniTrackBaseUrl;

HttpRequest* HttpRequest::Instance() {
    // A component already being torn down is passed over, and a fresh one replaces it below.
    if (HttpRequest* live = Kept().Get(); live && !live->IsBeingDestroyed()) return live;
    // Callers must check for null, because no object is made without an engine or while it quits.
    if (!host::Engine::HasCurrent() || host::Engine::Current().IsQuitting()) return nullptr;
    host::GameObject* go = host::GameObject::Create("HttpRequest");
    auto* made = go->AddComponent<HttpRequest>();
    host::Object::DontDestroyOnLoad(go);
    Kept() = host::Ref<HttpRequest>(made);
    return made;
}

void HttpRequest::Awake() {
    const std::string api = Baseurl + "/api/zephra-veysdk-server";
    loginApi = api + "/mobile/login/getMiniToken";
    refToeknApi = api + "/mobile/login/loginVeyToken";
    reportUser = api + "/mobile/reportUserAscribeTrack";
    payApi = api + "/mobile/pay/getOrderId";
    payQuery = api + "/mobile/pay/payQuery";
    checkOrder = api + "/mobile/pay/automaticResendOrder";
    payComplete = api + "/mobile/pay/propComplete";
    exGift = api + "/mobile/giftbag/exchangeGiftbag";
    wxPay = api + "/pay/callback/weixinminigame";
    tiktokPay = api + "/pay/callback/tiktokminigamepay";
    kspay = api + "/pay/callback/kuaishouminigamepay";
    kspayDiscount = api + "/pay/callback/kuaishouminisubsidy";
    adConfig = Baseurl + "/api/zephra-veysdk-advert/mobile/advert/downAdConfigure";
    trackLinkApi = trackBaseurl + "/track/link/";
    trackActivateMultiApi = trackBaseurl + "/track/mobile/activateMulti";
}

void HttpRequest::HttpRequestGet(const std::string& address, Callback callback) {
    Send(host::HttpRequest::Get(address), std::move(callback));
}

void HttpRequest::HttpRequestPost(const std::string& address, const std::vector<FormField>& form,
                                  Callback callback) {
    std::vector<host::HttpField> fields;
    fields.reserve(form.size());
    for (const FormField& field : form) {
        if (const auto* text = std::get_if<std::string>(&field.value)) {
            fields.push_back({field.name, *text});
        } else {
            // The variant has just two alternatives, so whatever is not a text is a long long; 42
            // is sent as "42".
            fields.push_back({field.name, std::to_string(std::get<long long>(field.value))});
        }
    }
    Send(host::HttpRequest::PostForm(address, std::move(fields)), std::move(callback));
}

void HttpRequest::HttpRequestPostJson(const std::string& address, const std::string& json,
                                      Callback callback) {
    host::HttpRequest request = host::HttpRequest::PostJson(address, json);
    request.SetHeader("Content-Type", "application/json;charset=utf-8");
    Send(std::move(request), std::move(callback));
}

void HttpRequest::Send(host::HttpRequest request, Callback callback) {
    if (!HasOrigin(request.url())) {
        // No server in this build: answer as a transport failure would, on a later frame.
        host::Debug::Log("VEYSDK-Mini-SDK: no server address configured for " + request.url());
        Invoke(
            [callback = std::move(callback)] {
                host::HttpResponse failed;
                failed.SetTransportError(host::HttpTransportError::InvalidRequest,
                                         "no server address configured");
                if (callback) callback(failed);
            },
            0.0f);
        // The callback has been moved into the delayed closure, so the code below must not run
        // with it.
        return;
    }
    // The setting is in seconds and the client takes milliseconds: 5000 becomes 5000000.
    request.SetTimeoutMs(timeoutSeconds * 1000);
    // The token is read at each send, so requests made before log-in go out without the header and
    // later ones carry it without any re-creation of the component.
    if (MiniSDKConfig::token) request.SetHeader("Authorization", *MiniSDKConfig::token);
    host::Engine::Current().Service<host::HttpClient>().Send(
        request, [callback = std::move(callback)](const host::HttpResponse& reply) {
            if (callback) callback(reply);
        });
}

void HttpRequest::setDelayTime(float seconds, int count, std::function<void()> action) {
    StartRoutine(DelayTime(seconds, count, std::move(action)));
}

// The parameters are taken by value so that the coroutine's frame owns the action across each
// wait; a reference would dangle once setDelayTime returned.
host::Routine HttpRequest::DelayTime(float seconds, int count, std::function<void()> action) {
    // Zero seconds ignores count, even a negative one, so it cannot become an endless loop.
    if (seconds == 0.0f) {
        action();
        co_return;
    }
    for (int runs = 1;; ++runs) {
        co_await host::WaitSeconds{seconds};
        action();
        // The test follows the run, so count 0 still runs once (1 >= 0), count 3 stops after the
        // third, and -1 never stops here.
        if (count >= 0 && runs >= count) co_return;
    }
}

}  // namespace VeySDK

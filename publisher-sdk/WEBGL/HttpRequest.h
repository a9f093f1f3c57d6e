#pragma once
// HttpRequest: the mini-game build's client of the publisher's servers. One component on the object
// "HttpRequest", kept across scene loads so that the ad slots' reloads and the order poll outlive the
// first scene change. It sends form posts and gets without holding up the frame, calls back on the main
// thread, and runs repeating timers for its callers.
//
//   HttpRequest::Instance()->HttpRequestPost(HttpRequest::Instance()->payApi, {{"orderId", id}},
//       [](const host::HttpResponse& r) { if (r.errorMessage().empty()) Read(r.body()); });
//
// The two base addresses come from the build (VELMO_MINI_BASE_URL, VELMO_MINI_TRACK_BASE_URL), empty unless
// set: an HTTPS origin without a trailing "/". A request to an empty base logs one line and calls back
// with a transport error. Once MiniSDKConfig::token is set every request carries it as "Authorization".

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/net/HttpResponse.h"

namespace VeySDK {

class HttpRequest : public host::Behaviour {
public:
    using Callback = std::function<void(const host::HttpResponse&)>;
    // A form field's value: a text, or an integer sent as decimal text.
    struct FormField {
        std::string name;
        std::variant<std::string, long long> value;
    };

    static std::string Baseurl;
    static std::string trackBaseurl;
    // How long one request may take, in seconds. Deliberately long: the servers answer pay queries slowly.
    static inline long timeoutSeconds = 5000;

    // The component, made on a new kept object "HttpRequest" when there is none; none while the engine
    // shuts down.
    static HttpRequest* Instance();

    // Endpoint addresses, base + path, fixed when the component is made. The caller appends "?userId=" and
    // the id to kspayDiscount, and the tracking channel id to trackLinkApi.
    std::string loginApi, refToeknApi, reportUser, payApi, payQuery, checkOrder, payComplete, exGift, wxPay,
        tiktokPay, kspay, kspayDiscount, adConfig, trackLinkApi, trackActivateMultiApi;

    void HttpRequestGet(const std::string& address, Callback callback);
    void HttpRequestPost(const std::string& address, const std::vector<FormField>& form, Callback callback);
    // The text as UTF-8 with "Content-Type: application/json;charset=utf-8".
    void HttpRequestPostJson(const std::string& address, const std::string& json, Callback callback);

    // Runs `action` after `seconds` of game time, again and again: it ends after the count-th run when
    // count >= 0 (0 and 1 run once) and runs until the component goes when count is negative. Seconds 0
    // runs the action once, at once.
    void setDelayTime(float seconds, int count, std::function<void()> action);

protected:
    void Awake() override;

private:
    host::Routine DelayTime(float seconds, int count, std::function<void()> action);
    void Send(host::HttpRequest request, Callback callback);
};

}  // namespace VeySDK

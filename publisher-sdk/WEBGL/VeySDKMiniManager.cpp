/*
 * Runs the log-in, attribution, purchases and ad configuration of a mini-game as chains of server
 * requests, each step continuing in the callback of the one before. The log-in reply fills the
 * shared MiniSDKConfig and MiniTtrackConfig fields that later requests send, so login comes first.
 * A purchase goes from pay through createOrder to a confirmation such as wxPay, and for offline
 * games on to payQuery. Offline orders wait in PlayerPrefs until removeOrder takes them out, and
 * checkOrder queries them again on a timer. Reply handlers mostly read into locals and store only
 * once the whole reply has been understood.
 */
#include "publisher-sdk/WEBGL/VeySDKMiniManager.h"

#include <cstdio>
#include <exception>
#include <iterator>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/core/Debug.h"
#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "publisher-sdk/VeySDKManager/AnalyticsManager.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "publisher-sdk/WEBGL/HttpRequest.h"
#include "publisher-sdk/WEBGL/MiniSDKConfig.h"
#include "publisher-sdk/WEBGL/MiniTtrackConfig.h"
#include "publisher-sdk/WEBGL/QdnControl.h"
#include "publisher-sdk/WEBGL/VeySDKMD5.h"

namespace VeySDK {
namespace {

using json = nlohmann::json;

void Say(const std::string& text) { host::Debug::Log(VeySDKMiniManager::TAG + text); }

void Exception(const std::string& operation, const std::exception& e) {
    host::Debug::LogError(VeySDKMiniManager::TAG + "Exception-" + operation + ":" + e.what());
}

// Percent-encodes a value appended to an address, so that it cannot change the request.
std::string Encoded(const std::string& value) {
    std::string out;
    // Works byte by byte: "a b&c" becomes "a%20b%26c", and a two-byte UTF-8 letter becomes two
    // escapes. As unsigned char, bytes above 127 stay positive and print as two digits.
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// The reply's JSON object; throws when the body is none.
json Parsed(const std::string& body) {
    // With exceptions turned off, parse marks a malformed text as discarded, so a single test
    // covers both bad JSON and JSON that is not an object.
    json reply = json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) throw std::runtime_error("the reply is not a JSON object");
    return reply;
}

// A status sent as text, such as "200" in quotes, throws like a missing one, and the callers then
// treat the reply as unreadable.
int Status(const json& reply) {
    const auto found = reply.find("status");
    if (found == reply.end() || !found->is_number_integer()) throw std::runtime_error("the reply has no status");
    return found->get<int>();
}

// Returns a reference into the object, so the parsed reply must outlive it. A member that is
// present but null is returned, not refused.
const json& Member(const json& object, const char* name) {
    if (!object.is_object()) throw std::runtime_error(std::string("no object holding \"") + name + "\"");
    const auto found = object.find(name);
    if (found == object.end()) throw std::runtime_error(std::string("no member \"") + name + "\"");
    return *found;
}

// Only a null that is present gives nullopt; a missing member still throws through Member.
std::optional<std::string> TextOrNull(const json& object, const char* name) {
    const json& value = Member(object, name);
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) throw std::runtime_error(std::string("\"") + name + "\" is not a text");
    return value.get<std::string>();
}

std::string Text(const json& object, const char* name) {
    std::optional<std::string> text = TextOrNull(object, name);
    if (!text) throw std::runtime_error(std::string("\"") + name + "\" is null");
    return *text;
}

VeySDKInterface& Selected() { return VeySDKManager::_veySDKInterface(); }

// Without a VeySDKManager instance the flag is simply not recorded.
void SetLogin(bool in) {
    if (VeySDKManager* facade = VeySDKManager::Instance()) facade->IsLogin = in;
}

void LoginFailed() {
    // Cleared before the callback runs, so a game that checks IsLogin inside OnLoginFail sees the
    // signed-out state.
    SetLogin(false);
    if (auto& fail = Selected().OnLoginFail) fail();
}

void MaskTokens(json& value) {
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            // The whole value under such a key is replaced, even if it is an object or a list. A
            // null stays visible, so the log still shows that no token came. Keys are compared
            // with exact case.
            if (key == "token" || key == "trackToken" || key == "veysdkToken") {
                if (!member.is_null()) member = "***";
            } else {
                MaskTokens(member);
            }
        }
    } else if (value.is_array()) {
        for (json& element : value) MaskTokens(element);
    }
}

}  // namespace

// Gives the form of a reply body that may be logged. A body that does not parse is reduced to its
// size, because tokens inside it could not be found and masked.
std::string VeySDKMiniManager::ForLog(const std::string& body) {
    json reply = json::parse(body, nullptr, false);
    if (reply.is_discarded()) return "(not JSON, " + std::to_string(body.size()) + " bytes)";
    MaskTokens(reply);
    // The replace handler substitutes bytes that are not valid UTF-8, where the default one would
    // throw from a mere log line.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

// ---- log-in ----

void VeySDKMiniManager::login(const std::string& loginData) {
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    Say("login");
    // The form takes loginData as extension, unchanged. The reply handler uses this object, so the
    // manager must still exist when the reply arrives.
    http->HttpRequestPost(http->loginApi,
                          {{"channelId", static_cast<long long>(MiniSDKConfig::channelId)},
                           {"extension", loginData},
                           {"gameVersion", MiniSDKConfig::gameVersion},
                           {"sdkVersionCode", MiniSDKConfig::sdkVersionCode}},
                          [this](const host::HttpResponse& response) { OnLoginReply(response); });
}

void VeySDKMiniManager::OnLoginReply(const host::HttpResponse& response) {
    if (response.transportFailed()) {
        Say("login error:" + response.errorMessage());
        LoginFailed();
        return;
    }
    Say("login:" + ForLog(response.body()));
    // Filled inside the try and copied to the shared configuration only after it, so a reply with
    // a missing member leaves the previous values whole.
    json data;
    std::string token, userId, nickName;
    std::optional<std::string> channelUserId;
    try {
        const json reply = Parsed(response.body());
        if (Status(reply) != 200) {
            LoginFailed();
            return;
        }
        data = Member(reply, "data");
        token = Text(data, "token");
        userId = Text(data, "userId");
        nickName = Text(data, "nickName");
        // May be null, but must be present: a reply without channelUserId counts as a failed
        // log-in, as does a null token, userId or nickName.
        channelUserId = TextOrNull(data, "channelUserId");
    } catch (const std::exception& e) {
        // A reply we cannot read signs nobody in: the game must hear that the log-in failed.
        Exception("login", e);
        LoginFailed();
        return;
    }
    // These fields must be set before the callback and the requests below, which read them.
    MiniSDKConfig::token = token;
    MiniSDKConfig::userId = userId;
    MiniSDKConfig::nickName = nickName;
    MiniSDKConfig::openId = channelUserId;
    // The attribution side keeps its own copy, which ascribeTrackLink sends as openId. A null
    // channelUserId leaves it empty.
    MiniTtrackConfig::trackOpenId = channelUserId;
    SetLogin(true);
    // The game gets an empty text here; the reply's data goes to analytics on the next line.
    if (auto& success = Selected().OnLoginSuccess) success("");
    AnalyticsManager::Instance().Login(data.dump(-1, ' ', false, json::error_handler_t::replace));
    // A gameType of 3 fetches ads and checks orders, 2 only checks orders, and other values only
    // fetch ads. An onlineGame skips the order check whatever its type.
    if (MiniSDKConfig::gameType != 2) getAdConfigToApp();
    if (!MiniSDKConfig::onlineGame && (MiniSDKConfig::gameType == 2 || MiniSDKConfig::gameType == 3)) checkFailOrder();
    if (MiniTtrackConfig::trackSwitch) {
        // Without track parameters there is nothing to link, so activation starts at once.
        // Otherwise the link request goes first and starts the activation from its own callback.
        if (!MiniTtrackConfig::trackParams || MiniTtrackConfig::trackParams->empty())
            ascribeTrackActive();
        else
            ascribeTrackLink();
    }
}

// ---- discount and attribution ----

void VeySDKMiniManager::kspayDiscount(std::function<void(bool, const std::string&)> callback) {
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    // The user id travels in the address and the form is empty. A user who has not logged in gives
    // an empty userId.
    http->HttpRequestPost(http->kspayDiscount + "?userId=" + Encoded(MiniSDKConfig::userId.value_or("")), {},
                          [callback = std::move(callback)](const host::HttpResponse& response) {
                              if (!callback) return;
                              if (response.transportFailed()) {
                                  callback(false, "");
                                  return;
                              }
                              Say("kspayDiscount:" + ForLog(response.body()));
                              std::string data;
                              try {
                                  const json reply = Parsed(response.body());
                                  if (Status(reply) != 200) {
                                      callback(false, "");
                                      return;
                                  }
                                  // The data member may be of any JSON type; the game receives it
                                  // as JSON text.
                                  data = Member(reply, "data").dump(-1, ' ', false, json::error_handler_t::replace);
                              } catch (const std::exception& e) {
                                  Exception("kspayDiscount", e);
                                  // An unreadable reply hands the game the error text, while a
                                  // transport failure or another status hands it an empty one.
                                  callback(false, e.what());
                                  return;
                              }
                              // Outside the try, so an exception thrown by the game's own success
                              // handler is not answered with a second, failing call.
                              callback(true, data);
                          });
}

void VeySDKMiniManager::ascribeTrackLink() {
    // Needs both the parameters and the open id from the log-in. Without either, nothing is sent
    // and the activation is not started from here.
    if (!MiniTtrackConfig::trackParams || !MiniTtrackConfig::trackOpenId) {
        Say("sdkConfig is null , can not do ascribeTrackLink");
        return;
    }
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    http->HttpRequestPost(http->trackLinkApi + Encoded(MiniTtrackConfig::trackChannelId),
                          {{"trackParams", *MiniTtrackConfig::trackParams}, {"openId", *MiniTtrackConfig::trackOpenId}},
                          [this](const host::HttpResponse& response) {
                              Say("ascribeTrackLink:" + (response.transportFailed() ? response.errorMessage()
                                                                                     : ForLog(response.body())));
                              // Runs whatever the link request brought, a transport failure
                              // included, so a failed link does not block the activation.
                              ascribeTrackActive();
                          });
}

void VeySDKMiniManager::ascribeTrackActive() {
    const std::string& channel = MiniTtrackConfig::trackChannelId;
    if (channel.empty() || MiniTtrackConfig::trackAppKey.empty()) {
        Say("sdkConfig is null , can not do ascribeTrackActive");
        return;
    }
    // The first four characters become gameAppId, so "12345" sends "1234". A shorter id would make
    // substr return fewer characters without any error.
    if (channel.size() < 4) {
        Say("ascribeTrackActive------------------->trackChannelId too short:" + channel);
        return;
    }
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    // The signature covers the channel id, the digit 3 and the key in that order, and is sent in
    // upper-case hex. That 3 is the same value as osType, so the two have to change together. For
    // channel "12345" the signed text starts with "123453", followed by the key.
    http->HttpRequestPost(http->trackActivateMultiApi,
                          {{"trackChannelId", channel},
                           {"gameAppId", channel.substr(0, 4)},
                           {"osType", 3LL},
                           {"sign", VeySDKMD5::EncryptMD5_32(channel + "3" + MiniTtrackConfig::trackAppKey)}},
                          [this](const host::HttpResponse& response) { OnActivationReply(response); });
}

void VeySDKMiniManager::OnActivationReply(const host::HttpResponse& response) {
    if (response.transportFailed()) {
        Say("ascribeTrackActive error:" + response.errorMessage());
        return;
    }
    Say("ascribeTrackActive:" + ForLog(response.body()));
    // All three members must be present, though each may be null. They are stored together after
    // the try, so an unreadable reply cannot leave a mix of old and new values.
    std::optional<std::string> source, device, token;
    try {
        const json reply = Parsed(response.body());
        // Any other status ends the attribution chain here, with the logged reply as its only
        // trace.
        if (Status(reply) != 200) return;
        const json& data = Member(reply, "data");
        source = TextOrNull(data, "deviceSource");
        device = TextOrNull(data, "trackDeviceId");
        token = TextOrNull(data, "trackToken");
    } catch (const std::exception& e) {
        Exception("ascribeTrackActive", e);
        return;
    }
    MiniTtrackConfig::deviceSource = source;
    MiniTtrackConfig::trackDeviceId = device;
    MiniTtrackConfig::trackToken = token;
    // Has to follow the three assignments, since the report sends deviceSource and trackDeviceId
    // from the shared fields.
    reportUserAscribeTrack();
}

void VeySDKMiniManager::reportUserAscribeTrack() {
    if (MiniSDKConfig::channelId == 0 || MiniTtrackConfig::trackAppKey.empty()) {
        Say("sdkConfig is null , can not do login report");
        return;
    }
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    // Values that the activation left null are sent as empty texts, so the form has the same
    // fields each time.
    http->HttpRequestPost(http->reportUser,
                          {{"channelId", static_cast<long long>(MiniSDKConfig::channelId)},
                           {"deviceSource", MiniTtrackConfig::deviceSource.value_or("")},
                           {"trackChannelId", MiniTtrackConfig::trackChannelId},
                           {"trackDeviceId", MiniTtrackConfig::trackDeviceId.value_or("")},
                           {"userId", MiniSDKConfig::userId.value_or("")}},
                          [](const host::HttpResponse& response) {
                              Say("reportUserAscribeTrack:" + (response.transportFailed() ? response.errorMessage()
                                                                                           : ForLog(response.body())));
                          });
}

// ---- purchases ----

namespace {

// The callers here pass 0 for an order that is paid or accepted and 1 otherwise. Without a
// callback the result is dropped.
void PayResult(int code, const std::string& productId, const std::string& orderId) {
    if (auto& result = Selected().OnPayResult) result(code, productId, orderId);
}

// Accepts only JSON integers: 5 passes, while 5.0 and "5" in quotes throw.
long long Number(const json& object, const char* name) {
    const json& value = Member(object, name);
    if (!value.is_number_integer()) throw std::runtime_error(std::string("\"") + name + "\" is not an integer");
    return value.get<long long>();
}

// Leaves an unset or empty value out of the form altogether, unlike the product fields, which
// createOrder sends even when empty.
void AddIfSet(std::vector<HttpRequest::FormField>& form, const char* name, const std::optional<std::string>& value) {
    if (value && !value->empty()) form.push_back({name, *value});
}

}  // namespace

// Clears only what is held in memory. Orders and ad settings stored in PlayerPrefs stay.
void VeySDKMiniManager::ResetForTests() {
    lastPayParams.reset();
    startCheck = false;
    OnOrderSuccess = nullptr;
    OnOrderFail = nullptr;
    querying_.clear();
}

// Posts the current token before ordering. The purchase parameters are copied into the callback,
// as the caller's object may be gone by the time the reply comes.
void VeySDKMiniManager::pay(const VEYPayParams& payParams) {
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    http->HttpRequestPost(http->refToeknApi,
                          {{"userId", MiniSDKConfig::userId.value_or("")}, {"veysdkToken", MiniSDKConfig::token.value_or("")}},
                          [this, payParams](const host::HttpResponse& response) {
                              if (response.transportFailed()) {
                                  Say("pay error:" + response.errorMessage());
                                  if (OnOrderFail) OnOrderFail();
                                  return;
                              }
                              Say("pay:" + ForLog(response.body()));
                              // Follows any reply that arrives, whatever its status, because the
                              // body is only logged. Only a transport failure ends the purchase at
                              // this point.
                              createOrder(payParams);
                          });
}

void VeySDKMiniManager::createOrder(VEYPayParams payParams) {
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    // A buyNum of 0 counts as one item, so an unset number does not produce an order for nothing.
    const long long count = payParams.buyNum == 0 ? 1 : payParams.buyNum;
    // orderMoney is the price times the count times 100: price 6 with buyNum 0 gives 600. The
    // price is widened before multiplying, so the product is not formed in int. OnFailOrderReply
    // divides by the same 100 on the way back.
    std::vector<HttpRequest::FormField> form = {
        {"channelId", static_cast<long long>(MiniSDKConfig::channelId)},
        {"gameVersion", MiniSDKConfig::gameVersion},
        {"gameId", static_cast<long long>(MiniSDKConfig::gameId)},
        {"sdkVersionCode", MiniSDKConfig::sdkVersionCode},
        {"productId", payParams.productId.value_or("")},
        {"productName", payParams.productName.value_or("")},
        {"productDesc", payParams.productDesc.value_or("")},
        {"orderMoney", static_cast<long long>(payParams.price) * count * 100},
    };
    AddIfSet(form, "extension", payParams.extension);
    AddIfSet(form, "roleId", payParams.roleId);
    // Level 0 stands for not set and is left out.
    if (payParams.roleLevel != 0) form.push_back({"roleLevel", static_cast<long long>(payParams.roleLevel)});
    AddIfSet(form, "roleName", payParams.roleName);
    AddIfSet(form, "serverId", payParams.serverId);
    AddIfSet(form, "serverName", payParams.serverName);
    AddIfSet(form, "vip", payParams.vip);
    http->HttpRequestPost(http->payApi, form, [this, payParams](const host::HttpResponse& response) {
        OnOrderReply(payParams, response);
    });
}

// Takes the parameters by value, because it adds the server's order id to them before keeping
// them.
void VeySDKMiniManager::OnOrderReply(VEYPayParams payParams, const host::HttpResponse& response) {
    if (response.transportFailed()) {
        Say("createOrder error:" + response.errorMessage());
        if (OnOrderFail) OnOrderFail();
        return;
    }
    Say("createOrder:" + ForLog(response.body()));
    std::string dataText, orderId, productId;
    try {
        const json reply = Parsed(response.body());
        if (Status(reply) != 200) {
            if (OnOrderFail) OnOrderFail();
            return;
        }
        const json& data = Member(reply, "data");
        orderId = Text(data, "orderId");
        productId = Text(data, "productId");
        dataText = data.dump(-1, ' ', false, json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Exception("createOrder", e);
        if (OnOrderFail) OnOrderFail();
        return;
    }
    // analyticsPay compares this id to decide whether lastPayParams belongs to the order being
    // reported.
    payParams.orderId = orderId;
    lastPayParams = payParams;
    // Saved before the game hears of the order, so an offline purchase that is interrupted during
    // payment can still be found by the next checkOrder. Online games keep no local list.
    if (!MiniSDKConfig::onlineGame) saveOrder(orderId, productId, payParams.price, payParams.productName.value_or(""));
    if (OnOrderSuccess) OnOrderSuccess(dataText);
}

// The three confirmations differ only in their address and in the form field that carries the
// order id; Confirm does the rest.
void VeySDKMiniManager::wxPay(const std::string& productId, const std::string& orderId) {
    HttpRequest* http = HttpRequest::Instance();
    if (http) Confirm("wxPay", http->wxPay, "outTradeNo", productId, orderId);
}
void VeySDKMiniManager::tiktokPay(const std::string& productId, const std::string& orderId) {
    HttpRequest* http = HttpRequest::Instance();
    if (http) Confirm("tiktokPay", http->tiktokPay, "customId", productId, orderId);
}
void VeySDKMiniManager::ksPayBack(const std::string& productId, const std::string& orderId) {
    HttpRequest* http = HttpRequest::Instance();
    if (http) Confirm("ksPayBack", http->kspay, "orderId", productId, orderId);
}

// Uses the HttpRequest instance without a test, so callers must have checked it first, as the
// three above do. The operation name serves only the log.
void VeySDKMiniManager::Confirm(const std::string& operation, const std::string& address, const std::string& field,
                                const std::string& productId, const std::string& orderId) {
    HttpRequest::Instance()->HttpRequestPost(address, {{field, orderId}}, [this, operation, productId, orderId](
                                                                               const host::HttpResponse& response) {
        if (response.transportFailed()) {
            Say(operation + " error:" + response.errorMessage());
            PayResult(1, productId, orderId);
            return;
        }
        Say(operation + ":" + ForLog(response.body()));
        try {
            if (Status(Parsed(response.body())) != 200) {
                PayResult(1, productId, orderId);
                return;
            }
        } catch (const std::exception& e) {
            Exception(operation, e);
            PayResult(1, productId, orderId);
            return;
        }
        // For an online game an accepted confirmation settles the matter. An offline game goes on
        // to payQuery, which asks for the state of the order and reports the result.
        if (MiniSDKConfig::onlineGame) {
            PayResult(0, productId, orderId);
            if (lastPayParams) AnalyticsManager::Instance().Pay(*lastPayParams);
            return;
        }
        payQuery(productId, orderId);
    });
}

void VeySDKMiniManager::payQuery(const std::string& productId, const std::string& orderId) {
    // Answers success without asking the server, so this path relies on the caller having a reason
    // to believe the order was paid.
    if (MiniSDKConfig::onlineGame) {
        Say("payQuery------------------->Online games do not require order inquiry ,orderId:" + orderId);
        PayResult(0, productId, orderId);
        return;
    }
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    // The servers answer slowly; a second query of one order would only answer twice.
    if (!querying_.insert(orderId).second) {
        Say("payQuery------------------->still asking,orderId:" + orderId);
        return;
    }
    http->HttpRequestPost(http->payQuery,
                          {{"userId", MiniSDKConfig::userId.value_or("")},
                           {"channelId", static_cast<long long>(MiniSDKConfig::channelId)},
                           {"orderId", orderId}},
                          [this, productId, orderId](const host::HttpResponse& response) {
                              // Released before the reply is handled, whatever the outcome, so a
                              // failed query does not keep the order from being asked about again.
                              querying_.erase(orderId);
                              OnPayQueryReply(productId, orderId, response);
                          });
}

void VeySDKMiniManager::OnPayQueryReply(const std::string& productId, const std::string& orderId,
                                        const host::HttpResponse& response) {
    if (response.transportFailed()) {
        Say("payQuery error:" + response.errorMessage());
        // The game gets no result for a lost or unreadable reply. The order stays stored, and a
        // later queryLocal asks again.
        return;
    }
    Say("payQuery:" + ForLog(response.body()));
    int status = 0;
    bool drop = false, paid = false;
    try {
        const json reply = Parsed(response.body());
        status = Status(reply);
        if (status == 200) {
            const json& data = Member(reply, "data");
            // Once the server's poll count reaches its limit, as with 10 of 10, the order leaves
            // the local list and polling for it ends.
            drop = Number(data, "pollOrderNum") >= Number(data, "pollOrderNumLimited");
            // An orderState of 2 or more counts as paid; 0 and 1 do not.
            paid = Number(data, "orderState") > 1;
        }
    } catch (const std::exception& e) {
        Exception("payQuery", e);
        return;
    }
    if (status == 200) {
        if (drop) removeOrder(orderId);
        if (paid) {
            PayResult(0, productId, orderId);
            analyticsPay(orderId);
        } else {
            PayResult(1, productId, orderId);
        }
    } else {
        // Only status 400 takes the order off the list. After any other failure it stays for the
        // next round, though the game hears 1 either way.
        if (status == 400) removeOrder(orderId);
        PayResult(1, productId, orderId);
    }
}

void VeySDKMiniManager::analyticsPay(const std::string& orderId) {
    // The record of this order: the last purchase only when it is the one.
    if (lastPayParams && lastPayParams->orderId == orderId) {
        AnalyticsManager::Instance().Pay(*lastPayParams);
        return;
    }
    // lastPayParams lives only in memory, so after a restart the record is rebuilt from the stored
    // order. It then holds just the ids, the money and the product name; role and server details
    // were never stored.
    for (const OrderInfo& order : PendingOrders()) {
        if (order.orderId != orderId) continue;
        VEYPayParams record;
        record.productId = order.productId;
        record.orderId = order.orderId;
        record.price = order.orderMoney;
        record.productName = order.productName;
        AnalyticsManager::Instance().Pay(record);
    }
}

void VeySDKMiniManager::orderComplete(const std::string& orderId) {
    // Removed locally before the server is told, so the timer stops asking about this order even
    // if the request below fails.
    removeOrder(orderId);
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    http->HttpRequestPost(http->payComplete,
                          {{"userId", MiniSDKConfig::userId.value_or("")},
                           {"channelId", static_cast<long long>(MiniSDKConfig::channelId)},
                           {"orderId", orderId}},
                          [](const host::HttpResponse& response) {
                              Say("orderComplete:" + (response.transportFailed() ? response.errorMessage()
                                                                                  : ForLog(response.body())));
                          });
}

// Asks the server for orders of this user, merges them into the local list and then starts the
// polling from the reply handler.
void VeySDKMiniManager::checkFailOrder() {
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    http->HttpRequestPost(http->checkOrder,
                          {{"gameId", static_cast<long long>(MiniSDKConfig::gameId)},
                           {"gameVersion", MiniSDKConfig::gameVersion},
                           {"userId", MiniSDKConfig::userId.value_or("")}},
                          [this](const host::HttpResponse& response) { OnFailOrderReply(response); });
}

void VeySDKMiniManager::OnFailOrderReply(const host::HttpResponse& response) {
    if (response.transportFailed()) {
        Say("checkFailOrder error:" + response.errorMessage());
    } else {
        Say("checkFailOrder:" + ForLog(response.body()));
        try {
            const json reply = Parsed(response.body());
            if (Status(reply) == 200) {
                // Read whole before the first save.
                std::vector<OrderInfo> found;
                const json& data = Member(reply, "data");
                // A reply whose data is not a list is treated as unreadable, and the local list
                // stays as it was.
                if (!data.is_array()) throw std::runtime_error("\"data\" is not a list");
                for (const json& e : data)
                    found.push_back({Text(e, "orderId"), Text(e, "productId"),
                                     static_cast<int>(Number(e, "realMoney") / 100), Text(e, "productName")});
                // saveOrder skips ids already on the list, so getting the same orders at each
                // log-in adds no duplicates. Their money comes back divided by 100 in whole
                // numbers: 600 is stored as 6, and 650 as 6 too.
                for (const OrderInfo& o : found) saveOrder(o.orderId, o.productId, o.orderMoney, o.productName);
            }
        } catch (const std::exception& e) {
            Exception("checkFailOrder", e);
        }
    }
    // Runs after failures as well, because the local list may hold orders that the server's reply
    // did not bring.
    checkOrder();
}

void VeySDKMiniManager::queryLocal() {
    // Loops over a copy of the list, so an order removed from the store meanwhile does not disturb
    // the iteration.
    for (const OrderInfo& order : PendingOrders()) payQuery(order.productId, order.orderId);
}

void VeySDKMiniManager::checkOrder() {
    // On WeiXin with the Android channel id, pending orders are confirmed again through wxPay, and
    // this happens at each call, before the startCheck test.
    if (GameSetting::Instance()->IsWeiXin() && MiniSDKConfig::channelId == MiniSDKConfig::AndroidchannelId)
        for (const OrderInfo& order : PendingOrders()) wxPay(order.productId, order.orderId);
    // One timer serves the whole session: a second log-in comes back here and must not start
    // another. Online games have no local orders to poll.
    if (startCheck || MiniSDKConfig::onlineGame) return;
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    http->setDelayTime(20, -1, [this] { queryLocal(); });
    // Set only after the timer has been requested, so a call that found no HttpRequest leaves it
    // false and a later call can try again.
    startCheck = true;
    // Queries at once as well, so that orders from an earlier session need not wait for the timer.
    queryLocal();
}

// ---- pending orders ----

std::vector<OrderInfo> VeySDKMiniManager::PendingOrders() {
    // A missing key is the normal empty state, since removeOrder deletes the key along with the
    // last order.
    if (!host::PlayerPrefs::HasKey(orderKey)) return {};
    const std::string text = host::PlayerPrefs::GetString(orderKey, "");
    if (std::optional<std::vector<OrderInfo>> orders = OrderInfo::ParseList(text)) return *orders;
    // Kept, not dropped: it may still name paid orders someone can recover by hand.
    host::Debug::LogError(TAG + "the stored order list does not read; kept under " + unreadableOrderKey +
                          ", a new list begins");
    // The text is copied to the second key before the first is deleted, so it is stored under at
    // least one of them throughout.
    host::PlayerPrefs::SetString(unreadableOrderKey, text);
    host::PlayerPrefs::DeleteKey(orderKey);
    host::PlayerPrefs::Save();
    return {};
}

void VeySDKMiniManager::saveOrder(const std::string& orderId, const std::string& productId, int money,
                                  const std::string& productName) {
    std::vector<OrderInfo> orders = PendingOrders();
    // An order id is stored once. The earlier entry wins and keeps its money and name, even if the
    // new call brings others.
    for (const OrderInfo& order : orders) {
        if (order.orderId == orderId) {
            Say("saveOrder------------------->already saved,orderId:" + orderId);
            return;
        }
    }
    orders.push_back({orderId, productId, money, productName});
    // The list is kept as one text, so adding an order rewrites the whole of it.
    host::PlayerPrefs::SetString(orderKey, OrderInfo::WriteList(orders));
    host::PlayerPrefs::Save();
    Say("saveOrder------------------->orderId:" + orderId);
}

void VeySDKMiniManager::removeOrder(const std::string& orderId) {
    if (!host::PlayerPrefs::HasKey(orderKey)) {
        Say("removeOrder------------------->faild" + orderId);
        return;
    }
    std::vector<OrderInfo> orders = PendingOrders();
    // Searches from the newest entry, and stops after one hit because ids are not repeated. An
    // unknown id leaves the list as it was.
    for (auto it = orders.rbegin(); it != orders.rend(); ++it) {
        if (it->orderId == orderId) {
            // The base of a reverse iterator points one past its element, so it is advanced first.
            // For the last of three orders, base would be the end, while next gives index 2.
            orders.erase(std::next(it).base());
            break;
        }
    }
    // An empty list is stored as no key at all, which is what PendingOrders and the test at the
    // top of this method look for.
    if (orders.empty())
        host::PlayerPrefs::DeleteKey(orderKey);
    else
        host::PlayerPrefs::SetString(orderKey, OrderInfo::WriteList(orders));
    host::PlayerPrefs::Save();
}

// ---- ad configuration ----

void VeySDKMiniManager::getAdConfigToApp() {
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    // The channel id is a number and needs no encoding; the version is text and does.
    http->HttpRequestGet(http->adConfig + "?channelId=" + std::to_string(MiniSDKConfig::channelId) +
                             "&gameVersion=" + Encoded(MiniSDKConfig::gameVersion),
                         [this](const host::HttpResponse& response) { OnAdConfigReply(response); });
}

// Applies the fresh configuration if one came, or else the last one stored. Each failure path
// falls through to that choice instead of returning, so a player without a connection still gets
// the ad settings of the previous session.
void VeySDKMiniManager::OnAdConfigReply(const host::HttpResponse& response) {
    std::string fresh;
    bool have = false;
    if (!response.transportFailed()) {
        Say("getAdConfigToApp:" + ForLog(response.body()));
        try {
            const json reply = Parsed(response.body());
            if (Status(reply) == 200) {
                fresh = Member(reply, "data").dump(-1, ' ', false, json::error_handler_t::replace);
                have = true;
            }
        } catch (const std::exception& e) {
            Exception("getAdConfigToApp", e);
        }
    } else {
        Say("getAdConfigToApp error:" + response.errorMessage());
    }
    // Only a reply with status 200 and a data member replaces the stored copy, so an error reply
    // cannot wipe out a usable configuration.
    if (have) {
        host::PlayerPrefs::SetString(AdKey, fresh);
        host::PlayerPrefs::Save();
    }
    try {
        // With nothing fresh and nothing stored the text is empty, and the controller returns
        // without changing its settings.
        QdnControl::Instance().analysisQdnControlData(have ? fresh : host::PlayerPrefs::GetString(AdKey, ""));
    } catch (const std::exception& e) {
        Exception("getAdConfigToApp", e);
    }
}

}  // namespace VeySDK

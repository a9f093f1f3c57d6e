#include "publisher-sdk/WEBGL/VeySDKMiniManager.h"

#include <cstdio>
#include <exception>
#include <iterator>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/core/Debug.h"
#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/VeySDKManager/AnalyticsManager.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "publisher-sdk/WEBGL/HttpRequest.h"
#include "publisher-sdk/WEBGL/MiniSDKConfig.h"
#include "publisher-sdk/WEBGL/MiniTtrackConfig.h"
#include "publisher-sdk/WEBGL/QdnControl.h"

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
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// The reply's JSON object; throws when the body is none.
json Parsed(const std::string& body) {
    json reply = json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) throw std::runtime_error("the reply is not a JSON object");
    return reply;
}

int Status(const json& reply) {
    const auto found = reply.find("status");
    if (found == reply.end() || !found->is_number_integer()) throw std::runtime_error("the reply has no status");
    return found->get<int>();
}

const json& Member(const json& object, const char* name) {
    if (!object.is_object()) throw std::runtime_error(std::string("no object holding \"") + name + "\"");
    const auto found = object.find(name);
    if (found == object.end()) throw std::runtime_error(std::string("no member \"") + name + "\"");
    return *found;
}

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

void SetLogin(bool in) {
    if (VeySDKManager* facade = VeySDKManager::Instance()) facade->IsLogin = in;
}

void LoginFailed() {
    SetLogin(false);
    if (auto& fail = Selected().OnLoginFail) fail();
}

void MaskTokens(json& value) {
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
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

std::string VeySDKMiniManager::ForLog(const std::string& body) {
    json reply = json::parse(body, nullptr, false);
    if (reply.is_discarded()) return "(not JSON, " + std::to_string(body.size()) + " bytes)";
    MaskTokens(reply);
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

// ---- log-in ----

void VeySDKMiniManager::login(const std::string& loginData) {
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    Say("login");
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
        channelUserId = TextOrNull(data, "channelUserId");
    } catch (const std::exception& e) {
        // A reply we cannot read signs nobody in: the game must hear that the log-in failed.
        Exception("login", e);
        LoginFailed();
        return;
    }
    MiniSDKConfig::token = token;
    MiniSDKConfig::userId = userId;
    MiniSDKConfig::nickName = nickName;
    MiniSDKConfig::openId = channelUserId;
    MiniTtrackConfig::trackOpenId = channelUserId;
    SetLogin(true);
    if (auto& success = Selected().OnLoginSuccess) success("");
    AnalyticsManager::Instance().Login(data.dump(-1, ' ', false, json::error_handler_t::replace));
    if (MiniSDKConfig::gameType != 2) getAdConfigToApp();
}

// ---- pending orders ----

std::vector<OrderInfo> VeySDKMiniManager::PendingOrders() {
    if (!host::PlayerPrefs::HasKey(orderKey)) return {};
    const std::string text = host::PlayerPrefs::GetString(orderKey, "");
    if (std::optional<std::vector<OrderInfo>> orders = OrderInfo::ParseList(text)) return *orders;
    // Kept, not dropped: it may still name paid orders someone can recover by hand.
    host::Debug::LogError(TAG + "the stored order list does not read; kept under " + unreadableOrderKey +
                          ", a new list begins");
    host::PlayerPrefs::SetString(unreadableOrderKey, text);
    host::PlayerPrefs::DeleteKey(orderKey);
    host::PlayerPrefs::Save();
    return {};
}

void VeySDKMiniManager::saveOrder(const std::string& orderId, const std::string& productId, int money,
                                  const std::string& productName) {
    std::vector<OrderInfo> orders = PendingOrders();
    for (const OrderInfo& order : orders) {
        if (order.orderId == orderId) {
            Say("saveOrder------------------->already saved,orderId:" + orderId);
            return;
        }
    }
    orders.push_back({orderId, productId, money, productName});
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
    for (auto it = orders.rbegin(); it != orders.rend(); ++it) {
        if (it->orderId == orderId) {
            orders.erase(std::next(it).base());
            break;
        }
    }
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
    http->HttpRequestGet(http->adConfig + "?channelId=" + std::to_string(MiniSDKConfig::channelId) +
                             "&gameVersion=" + Encoded(MiniSDKConfig::gameVersion),
                         [this](const host::HttpResponse& response) { OnAdConfigReply(response); });
}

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
    if (have) {
        host::PlayerPrefs::SetString(AdKey, fresh);
        host::PlayerPrefs::Save();
    }
    try {
        QdnControl::Instance().analysisQdnControlData(have ? fresh : host::PlayerPrefs::GetString(AdKey, ""));
    } catch (const std::exception& e) {
        Exception("getAdConfigToApp", e);
    }
}

}  // namespace VeySDK

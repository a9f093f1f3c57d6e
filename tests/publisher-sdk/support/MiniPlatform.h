#pragma once
// A mini-game platform's own back end of our own, using the publisher's server client the way a channel
// integration does: Login sends the platform's log-in data to VeySDKMiniManager::login; Pay creates the
// order (VeySDKMiniManager::pay), lets the platform take the payment and has the server confirm it
// (tiktokPay, wxPay or ksPayBack, by `confirmation`); a failed order is answered as pay result 1; the
// game's delivery confirmation is passed on as orderComplete. Every request is recorded, as the recording
// back end does. Register it under the channel's class name:
//
//   ClassRegistry::Instance().Register("TiTokInterfaceMini", [] { return std::make_unique<MiniPlatform>(); });
//
// A test can hold the platform's steps: with holdPayments the taken payments wait for ConfirmPayments(),
// with holdDeliveries the delivery confirmations wait for PassDeliveries().

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "publisher-sdk/WEBGL/VeySDKMiniManager.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"

namespace VeySDK::testing {

class MiniPlatform : public RecordingVeySDKInterface {
public:
    enum class Confirmation { TikTok, WeiXin, KuaiShou };
    // A payment the platform took: (product id, order id).
    using Payment = std::pair<std::string, std::string>;

    ~MiniPlatform() override {
        VeySDKMiniManager& mini = VeySDKMiniManager::Instance();
        mini.OnOrderSuccess = nullptr;
        mini.OnOrderFail = nullptr;
    }

    Confirmation confirmation = Confirmation::TikTok;
    std::string loginData = R"({"code":"platform-code"})";
    bool holdPayments = false;
    bool holdDeliveries = false;
    std::vector<Payment> heldPayments;
    std::vector<std::string> heldDeliveries;

    void Login() override {
        Record("Login");
        VeySDKMiniManager::Instance().login(loginData);
    }

    void Pay(const VEYPayParams& p) override {
        RecordingVeySDKInterface::Pay(p);
        VeySDKMiniManager& mini = VeySDKMiniManager::Instance();
        mini.OnOrderSuccess = [this](const std::string& order) {
            const nlohmann::json data = nlohmann::json::parse(order);
            heldPayments.emplace_back(data.at("productId").get<std::string>(), data.at("orderId").get<std::string>());
            if (!holdPayments) ConfirmPayments();
        };
        mini.OnOrderFail = [product = p.productId.value_or("")] {
            if (auto& result = VeySDKManager::_veySDKInterface().OnPayResult) result(1, product, "");
        };
        mini.pay(p);
    }

    void SetPropDeliveredComplete(const std::string& orderId) override {
        RecordingVeySDKInterface::SetPropDeliveredComplete(orderId);
        heldDeliveries.push_back(orderId);
        if (!holdDeliveries) PassDeliveries();
    }

    // The server is told of every payment taken so far.
    void ConfirmPayments() {
        VeySDKMiniManager& mini = VeySDKMiniManager::Instance();
        for (const auto& [product, order] : std::exchange(heldPayments, {})) {
            switch (confirmation) {
                case Confirmation::TikTok: mini.tiktokPay(product, order); break;
                case Confirmation::WeiXin: mini.wxPay(product, order); break;
                case Confirmation::KuaiShou: mini.ksPayBack(product, order); break;
            }
        }
    }
    // Every delivery confirmed so far reaches the server.
    void PassDeliveries() {
        for (const std::string& order : std::exchange(heldDeliveries, {})) VeySDKMiniManager::Instance().orderComplete(order);
    }
};

}  // namespace VeySDK::testing

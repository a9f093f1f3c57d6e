#pragma once
// VeySDKMiniManager: the mini-game build's client of the publisher's server. The platform's channel
// integration calls it: login with the platform's log-in data signs the player in, fills MiniSDKConfig and
// answers on the selected back end's OnLoginSuccess / OnLoginFail; then the ad configuration is downloaded
// (or the stored one used) and handed to QdnControl.
//
// Orders the player paid for but whose delivery is not yet confirmed are kept in the preference store under
// orderKey, saved at every change, so that a payment made before a crash is still delivered. A stored list
// that does not read is moved aside under unreadableOrderKey (one error line) and a new list is begun.
//
// Every line it writes starts with TAG. Replies are written with the player's token masked. A reply it
// cannot read is one "Exception-<operation>:" line and changes nothing.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/net/HttpResponse.h"
#include "publisher-sdk/VeySDKManager/VEYPayParams.h"
#include "publisher-sdk/WEBGL/OrderInfo.h"
#include "ui-framework/Utils/Singleton.h"

namespace VeySDK {

class VeySDKMiniManager : public tarn::utils::Singleton<VeySDKMiniManager> {
public:
    static inline const std::string TAG = "VEYSDK-Mini-SDK:";
    static inline const std::string AdKey = "AdConfigData";
    static inline const std::string orderKey = "VEYORDER";
    static inline const std::string unreadableOrderKey = "VEYORDER.unreadable";

    void login(const std::string& loginData);
    void getAdConfigToApp();

    // A purchase: the token check, then the order (OnOrderSuccess with the order's JSON, or OnOrderFail).
    void pay(const VEYPayParams& payParams);
    void createOrder(VEYPayParams payParams);
    // The platform took the payment: the server is told, then the order queried (pay result on the selected
    // back end: 0 paid, 1 not).
    void wxPay(const std::string& productId, const std::string& orderId);
    void tiktokPay(const std::string& productId, const std::string& orderId);
    void ksPayBack(const std::string& productId, const std::string& orderId);
    // Asks the server whether the order is paid. An order whose query is still under way is not asked again.
    void payQuery(const std::string& productId, const std::string& orderId);
    // The goods were delivered: the server is told and the order leaves the pending list at once.
    void orderComplete(const std::string& orderId);
    // Queries every pending order, in list order.
    void queryLocal();
    // Orders the server holds as paid but undelivered join the pending list; then checkOrder.
    void checkFailOrder();
    // Starts the 20 s poll of the pending orders once (not for online games).
    void checkOrder();

    // The platform's discount for the player: (true, data as JSON text) on a 200 reply, else (false, "").
    void kspayDiscount(std::function<void(bool, const std::string&)> callback);
    // Attribution after log-in: the launch link (when there is one), then the activation, then the user.
    void ascribeTrackLink();
    void ascribeTrackActive();
    void reportUserAscribeTrack();

    std::optional<VEYPayParams> lastPayParams;
    bool startCheck = false;
    std::function<void(const std::string&)> OnOrderSuccess;
    std::function<void()> OnOrderFail;

    // The pending-order list. A second save of a stored id changes nothing.
    void saveOrder(const std::string& orderId, const std::string& productId, int money, const std::string& productName);
    void removeOrder(const std::string& orderId);
    std::vector<OrderInfo> PendingOrders();

    // Reply readers, public for the fuzz targets: each takes what the transport delivered.
    void OnLoginReply(const host::HttpResponse& response);
    void OnAdConfigReply(const host::HttpResponse& response);
    void OnOrderReply(VEYPayParams payParams, const host::HttpResponse& response);
    void OnPayQueryReply(const std::string& productId, const std::string& orderId, const host::HttpResponse& response);
    void OnFailOrderReply(const host::HttpResponse& response);
    void OnActivationReply(const host::HttpResponse& response);

    // A reply body fit for the log: the token members masked, a text that is no JSON only counted.
    static std::string ForLog(const std::string& body);

    // Forgets what this process learnt (not the stored list). For tests.
    void ResetForTests();

private:
    friend class tarn::utils::Singleton<VeySDKMiniManager>;
    VeySDKMiniManager() = default;
    void Confirm(const std::string& operation, const std::string& address, const std::string& field,
                 const std::string& productId, const std::string& orderId);
    void analyticsPay(const std::string& orderId);

    std::set<std::string> querying_;
};

}  // namespace VeySDK

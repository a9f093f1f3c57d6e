#pragma once
// IAPManager: real-money purchases through the channel SDK. It keeps the product list built from the shop
// table, starts a purchase, and turns the channel's pay results into its events:
//
//   IAPManager::Instance()->PurchaseAProduct("pack.starter", "");
//   iap->OnIAPProcessSuccess += [this](const VEYPayParams& p) -> host::Task<> { return Grant(p); };
//
// Only a pay result 0 for a product of the list raises OnIAPProcessSuccess, with a copy of the product's
// parameters holding the result's order id. The channel hears that the order was delivered only after
// the handlers ran and every save they handed back is on disk; a faulted save confirms nothing, so the
// channel sends the order again (the ledger keeps an order from paying twice). A result that arrives
// while nothing handles it is held and raised, in arrival order, in the first frame someone subscribes.
//
// One purchase at a time: a request while one is pending is refused with OnIAPProcessFailed
// (ExistingPurchasePending, no parameters) and clears the pending flag, so the request after it goes
// through. Every pay result clears the flag too, also one given while the request is being made.
//
// Sits with VEYSDKHandler on one object kept across loads; VEYSDKHandler builds the list when it starts.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/IAP/IAPSuccessEvent.h"
#include "game/Scripts/IAP/PurchaseFailureReason.h"
#include "game/Scripts/IAP/StoreProduct.h"
#include "host/core/Event.h"
#include "host/core/Task.h"
#include "publisher-sdk/VeySDKManager/VEYPayParams.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class IAPManager : public tarn::ManualSingletonActor<IAPManager> {
public:
    // ---- events ----
    IAPSuccessEvent OnIAPProcessSuccess;
    host::Event<PurchaseFailureReason, const std::optional<VEYPayParams>&> OnIAPProcessFailed;
    // Declared for store back ends; the channel path never raises them.
    host::Event<const std::string&, const std::optional<VEYPayParams>&> OnIAPVerifyFailed;
    host::Event<> OnIAPInitialized;
    host::Event<const std::string&> OnIAPInitializeFailed;

    // Store product id to the channel's order record.
    std::map<std::string, VEYPayParams> VeySDKProducts;
    // A store catalogue; the channel path never fills it.
    std::optional<std::vector<StoreProduct>> Products;

    // From the shop table in table order: rows without a ProductId are skipped, the first row of an id
    // wins; productDesc "description", the price raised to the next whole number, nothing else set.
    void BuildProductsModelVEYSDK();
    // Sends the product's order to the channel (an unknown product sends a record without fields, which
    // the channel refuses). The payload is not used.
    void PurchaseAProduct(const std::string& productId, const std::string& payload);
    std::optional<VEYPayParams> GetVEYPayParamsByProductId(const std::string& productId) const;
    // None for an empty id or without a catalogue.
    std::optional<StoreProduct> GetProduct(const std::string& productId) const;

    // The channel's pay result (0 paid, anything else not).
    void OnPayResult(int code, const std::string& productId, const std::string& orderId);

    bool IsPurchaseInProgress() const { return m_PurchaseInProgress; }
    // Paid results waiting for a handler.
    std::size_t HeldResultCount() const { return held_.size(); }

    void Init() { isInit = true; }
    bool IsInit() const { return isInit; }

protected:
    void Update() override;

private:
    // Raises the success event; false when nobody handled it. Confirms once the handed-back saves are in.
    bool Deliver(const VEYPayParams& params);
    static host::Task<> ConfirmAfter(std::vector<host::Task<>> saves, std::string orderId);

    bool m_PurchaseInProgress = false;
    bool isInit = false;
    std::deque<VEYPayParams> held_;
};

}  // namespace velmo

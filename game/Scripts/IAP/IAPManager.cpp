/*
 * Turns shop rows into order records, sends orders to the channel SDK and passes paid results on
 * to the game. A purchase goes from PurchaseAProduct to the SDK and comes back through
 * OnPayResult, which either delivers it or queues it in held_ for Update to drain. Deliver raises
 * the success event, and ConfirmAfter waits for the handlers' saves before it tells the SDK. The
 * product list must be built first, since both the order and its result are looked up in it.
 */
#include "game/Scripts/IAP/IAPManager.h"

#include <cmath>
#include <limits>

#include "game/Scripts/Configs/ConfigManager.h"
#include "host/core/Debug.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace velmo {

namespace {

// The smallest whole number not below the price; none when that is no int.
std::optional<int> WholePrice(float price) {
    // A price of 4.99 becomes 5 and 5.0 stays 5. The range is tested while the value is still a
    // double, because casting NaN or a number outside int is undefined.
    const double up = std::ceil(static_cast<double>(price));
    if (!std::isfinite(up) || up < std::numeric_limits<int>::min() || up > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(up);
}

}  // namespace

// ---- product list ----

void IAPManager::BuildProductsModelVEYSDK() {
    VeySDKProducts.clear();
    for (const ConfigShopRecord& row : ConfigManager::ConfigShop().Records()) {
        if (row.ProductId.empty() || VeySDKProducts.contains(row.ProductId)) continue;
        const std::optional<int> price = WholePrice(row.Price);
        // A row dropped here does not claim its product id, so a later row with the same id and a
        // usable price can still enter the list.
        if (!price) {
            host::Debug::LogError("Shop row " + std::to_string(row.Id) + " of product \"" + row.ProductId +
                                  "\" has a price that is no whole amount: " + std::to_string(row.Price));
            continue;
        }
        VEYPayParams params;
        params.productId = row.ProductId;
        params.productName = row.Name;
        params.productDesc = "description";
        params.price = *price;
        VeySDKProducts.emplace(row.ProductId, std::move(params));
    }
}

std::optional<VEYPayParams> IAPManager::GetVEYPayParamsByProductId(const std::string& productId) const {
    const auto found = VeySDKProducts.find(productId);
    if (found == VeySDKProducts.end()) return std::nullopt;
    return found->second;
}

std::optional<StoreProduct> IAPManager::GetProduct(const std::string& productId) const {
    if (productId.empty() || !Products) return std::nullopt;
    for (const StoreProduct& product : *Products)
        if (product.definition.id == productId) return product;
    return std::nullopt;
}

// ---- purchases ----

void IAPManager::PurchaseAProduct(const std::string& productId, const std::string&) {
    if (m_PurchaseInProgress) {
        OnIAPProcessFailed.Invoke(PurchaseFailureReason::ExistingPurchasePending, std::nullopt);
        m_PurchaseInProgress = false;
        return;
    }
    VeySDK::VeySDKManager* facade = VeySDK::VeySDKManager::Instance();
    if (!facade) return;
    // Up before the call: a result given inside it (a refused order, one that could not be sent) clears it.
    m_PurchaseInProgress = true;
    try {
        facade->Pay(GetVEYPayParamsByProductId(productId).value_or(VEYPayParams{}));
    } catch (...) {
        m_PurchaseInProgress = false;  // nothing started, so nothing will answer
        throw;
    }
}

void IAPManager::OnPayResult(int code, const std::string& productId, const std::string& orderId) {
    m_PurchaseInProgress = false;
    if (code != 0) return;
    std::optional<VEYPayParams> params = GetVEYPayParamsByProductId(productId);
    if (!params) {
        host::Debug::LogError("Pay result for unknown product \"" + productId + "\" (order \"" + orderId +
                              "\"): nothing granted, delivery not confirmed");
        return;
    }
    // Set on the copy only; the record in VeySDKProducts stays without an order id for the next
    // purchase.
    params->orderId = orderId;
    // While older results wait, a new one joins the back without being raised, even if a handler
    // exists by now. This keeps the arrival order.
    if (!held_.empty() || !Deliver(*params)) held_.push_back(std::move(*params));
}

void IAPManager::Update() {
    while (!held_.empty() && !OnIAPProcessSuccess.Empty()) {
        // The result leaves the queue only after Deliver took it. A result pushed to the back
        // meanwhile does not disturb the reference to the front, as a deque keeps its elements in
        // place.
        if (!Deliver(held_.front())) return;
        held_.pop_front();
    }
}

bool IAPManager::Deliver(const VEYPayParams& params) {
    IAPSuccessEvent::Handling handling = OnIAPProcessSuccess.Invoke(params);
    // No handler ran, so the caller keeps the result. A handler that ran and failed returns true
    // below, so this queue does not raise the result again.
    if (handling.started == 0) return false;
    const std::string orderId = params.orderId.value_or("");
    if (!handling.Handled()) {
        host::Debug::LogError("The pay result of order \"" + orderId +
                              "\" failed in its handler: delivery not confirmed");
        return true;
    }
    ConfirmAfter(std::move(handling.saves), orderId);
    return true;
}

// Both arguments are taken by value because the coroutine outlives the call: Update may pop the
// result they came from while a save is still pending.
host::Task<> IAPManager::ConfirmAfter(std::vector<host::Task<>> saves, std::string orderId) {
    bool stored = true;
    // One faulted save is enough to withhold the confirmation. With no saves at all, stored stays
    // true and the order is confirmed at once.
    for (const host::Task<>& save : saves) {
        co_await save;
        stored = stored && !save.IsFaulted();
    }
    if (!stored) {
        host::Debug::LogError("The grant of order \"" + orderId + "\" was not saved: delivery not confirmed");
        co_return;
    }
    if (VeySDK::VeySDKManager* facade = VeySDK::VeySDKManager::Instance())
        facade->SetPropDeliveredComplete(orderId);
}

}  // namespace velmo

#pragma once
// OrderInfo: one paid-for order that is not yet confirmed delivered, as kept in the pending-order list
// ("VEYORDER", a JSON array of these objects). orderMoney is the price in the currency's main unit.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace VeySDK {

struct OrderInfo {
    std::string orderId;
    std::string productId;
    int orderMoney = 0;
    std::string productName;

    // {"orderId", "productId", "orderMoney", "productName"} in that order.
    nlohmann::ordered_json ToJson() const;
    // The list's text read whole; none when it is no array of such objects.
    static std::optional<std::vector<OrderInfo>> ParseList(const std::string& text);
    static std::string WriteList(const std::vector<OrderInfo>& orders);
};

}  // namespace VeySDK

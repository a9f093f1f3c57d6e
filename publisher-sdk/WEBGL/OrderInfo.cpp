/*
 * Turns pending orders into JSON array text and back. WriteList builds each element with ToJson,
 * and ParseList looks up the same four keys, so a renamed key must change in both.
 */
#include "publisher-sdk/WEBGL/OrderInfo.h"

namespace VeySDK {

// ordered_json keeps insertion order, so these assignments fix the key order.
nlohmann::ordered_json OrderInfo::ToJson() const {
    nlohmann::ordered_json object;
    object["orderId"] = orderId;
    object["productId"] = productId;
    object["orderMoney"] = orderMoney;
    object["productName"] = productName;
    return object;
}

std::optional<std::vector<OrderInfo>> OrderInfo::ParseList(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value instead of a throw.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_array()) return std::nullopt;
    std::vector<OrderInfo> orders;
    for (const nlohmann::json& element : list) {
        if (!element.is_object()) return std::nullopt;
        const auto id = element.find("orderId"), product = element.find("productId"),
                   money = element.find("orderMoney"), name = element.find("productName");
        // One bad element rejects the whole list, not just itself; a price of 6.0 fails because it
        // is not an integer.
        if (id == element.end() || !id->is_string() || product == element.end() || !product->is_string() ||
            money == element.end() || !money->is_number_integer() || name == element.end() || !name->is_string())
            return std::nullopt;
        const auto amount = money->get<long long>();
        // Checked before narrowing to int, so 2147483648 is refused.
        if (amount < INT32_MIN || amount > INT32_MAX) return std::nullopt;
        orders.push_back({id->get<std::string>(), product->get<std::string>(), static_cast<int>(amount),
                          name->get<std::string>()});
    }
    return orders;
}

std::string OrderInfo::WriteList(const std::vector<OrderInfo>& orders) {
    // Starting from an array makes an empty list "[]"; a default value would be written as null,
    // which ParseList refuses.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const OrderInfo& order : orders) list.push_back(order.ToJson());
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace VeySDK

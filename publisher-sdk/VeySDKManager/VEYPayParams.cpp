/*
 * Turns a purchase order into a JSON object for a channel, keeping unset texts as null members
 * instead of leaving them out.
 */
#include "publisher-sdk/VeySDKManager/VEYPayParams.h"

#include "publisher-sdk/VeySDKManager/JsonText.h"

nlohmann::ordered_json VEYPayParams::ToJson() const {
    // ordered_json keeps members in the order they are added, whereas plain nlohmann::json would
    // sort them by name.
    nlohmann::ordered_json j;
    j["productId"] = JsonText::TextOrNull(productId);
    j["productName"] = JsonText::TextOrNull(productName);
    j["productDesc"] = JsonText::TextOrNull(productDesc);
    j["price"] = price;
    j["extension"] = JsonText::TextOrNull(extension);
    j["buyNum"] = buyNum;
    j["coinNum"] = coinNum;
    j["serverId"] = JsonText::TextOrNull(serverId);
    j["serverName"] = JsonText::TextOrNull(serverName);
    j["roleId"] = JsonText::TextOrNull(roleId);
    j["roleName"] = JsonText::TextOrNull(roleName);
    j["roleLevel"] = roleLevel;
    j["vip"] = JsonText::TextOrNull(vip);
    j["orderId"] = JsonText::TextOrNull(orderId);
    return j;
}

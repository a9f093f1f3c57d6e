#pragma once
// VEYPayParams: one purchase order as the channel receives it. Texts may be unset, which the channel
// reads as null, apart from an empty text.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct VEYPayParams {
    std::optional<std::string> productId;    // required
    std::optional<std::string> productName;  // required
    std::optional<std::string> productDesc;  // required
    int price = 0;                           // whole currency units
    std::optional<std::string> extension;
    int buyNum = 0;
    int coinNum = 0;
    std::optional<std::string> serverId;
    std::optional<std::string> serverName;
    std::optional<std::string> roleId;
    std::optional<std::string> roleName;
    int roleLevel = 0;
    std::optional<std::string> vip;
    std::optional<std::string> orderId;  // unset until a pay result names the order

    // One member per field, in field order; numbers as numbers, unset texts as null.
    nlohmann::ordered_json ToJson() const;
};

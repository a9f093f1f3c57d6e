#pragma once
// VEYPayParamsBuilder: makes a purchase order for the channel. Left empty, extension becomes the local
// wall-clock milliseconds (Builder::LocalWallClockMs) as decimal text, buyNum and roleLevel 1, the server
// and role ids and names "1", vip "0"; the product's id, name, description, price and coins get no
// default, and the order id stays unset.
//
//   VEYPayParamsBuilder b;
//   b.productId = "gems_60"; b.productName = "60 gems"; b.productDesc = "description"; b.price = 6;
//   VeySDKManager::Instance()->Pay(b.builder());

#include <optional>
#include <string>

#include "publisher-sdk/VeySDKManager/Builder.h"
#include "publisher-sdk/VeySDKManager/VEYPayParams.h"

class VEYPayParamsBuilder : public Builder<VEYPayParams> {
public:
    std::optional<std::string> productId;
    std::optional<std::string> productName;
    std::optional<std::string> productDesc;
    int price = 0;
    std::optional<std::string> extension;
    int buyNum = 0;
    int coinNum = 0;
    std::optional<std::string> serverId;
    std::optional<std::string> serverName;
    std::optional<std::string> roleId;
    std::optional<std::string> roleName;
    int roleLevel = 0;
    std::optional<std::string> vip;

    // Fills the defaults into this builder, then copies it into a new record.
    VEYPayParams builder() override;
};

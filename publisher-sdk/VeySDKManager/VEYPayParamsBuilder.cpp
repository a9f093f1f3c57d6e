/*
 * Fills the builder's empty fields with defaults, then copies them into a purchase order.
 */
#include "publisher-sdk/VeySDKManager/VEYPayParamsBuilder.h"

VEYPayParams VEYPayParamsBuilder::builder() {
    // The default is stored in the builder itself, so a second call on the same builder repeats
    // this extension instead of taking a new time.
    if (!extension || extension->empty()) extension = std::to_string(LocalWallClockMs());
    // Only zero counts as unset; a negative number passes through unchanged.
    if (buyNum == 0) buyNum = 1;
    DefaultIfEmpty(serverId, "1");
    DefaultIfEmpty(serverName, "1");
    DefaultIfEmpty(roleId, "1");
    DefaultIfEmpty(roleName, "1");
    if (roleLevel == 0) roleLevel = 1;
    DefaultIfEmpty(vip, "0");

    VEYPayParams order;
    order.productId = productId;
    order.productName = productName;
    order.productDesc = productDesc;
    order.price = price;
    order.extension = extension;
    order.buyNum = buyNum;
    order.coinNum = coinNum;
    order.serverId = serverId;
    order.serverName = serverName;
    order.roleId = roleId;
    order.roleName = roleName;
    order.roleLevel = roleLevel;
    order.vip = vip;
    return order;
}

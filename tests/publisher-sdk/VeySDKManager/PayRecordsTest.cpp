/*
 * Pins the exact JSON text of the two records sent to the native side and the check that guards an
 * order before payment. The JSON tests compare whole dumps, so a renamed, reordered or dropped key
 * fails them. The check test edits one order step by step and collects both the raised results and
 * the logged lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "publisher-sdk/VeySDKManager/VEYPayParams.h"
#include "publisher-sdk/VeySDKManager/VEYUserExtraData.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"
#include "host/core/Debug.h"

namespace VeySDK::testing {
namespace {

// Unset texts become null while an empty text stays "", and numbers never set, such as coinNum,
// are written as 0.
TEST(PayRecords, PayParamsWriteEveryFieldInOrderWithUnsetTextsAsNull) {
    VEYPayParams order;
    order.productId = "gems_60";
    order.productName = "";
    order.price = 6;
    order.buyNum = 1;
    order.roleLevel = 12;
    EXPECT_EQ(order.ToJson().dump(),
              R"({"productId":"gems_60","productName":"","productDesc":null,"price":6,"extension":null,"buyNum":1,)"
              R"("coinNum":0,"serverId":null,"serverName":null,"roleId":null,"roleName":null,"roleLevel":12,)"
              R"("vip":null,"orderId":null})");
}

// The creation time 1700000000123 does not fit in 32 bits, so this also holds the field to a
// 64-bit integer.
TEST(PayRecords, UserExtraDataWritesEveryFieldInOrder) {
    VEYUserExtraData role;
    role.dataType = 3;
    role.roleID = "r";
    role.roleCreateTime = 1700000000123;
    EXPECT_EQ(role.ToJson().dump(),
              R"({"dataType":3,"roleID":"r","roleName":null,"roleLevel":null,"serverID":0,"serverName":null,)"
              R"("moneyNum":0,"roleCreateTime":1700000000123,"roleLevelUpTime":0,"vip":null,"roleGender":0,)"
              R"("professionID":null,"professionName":null,"power":null,"partyID":null,"partyName":null})");
}

TEST(PayRecords, ThePayCheckRefusesAMissingIdNameOrDescriptionWithOneResult) {
    host::ScopedLogCapture log;
    RecordingVeySDKInterface backEnd;
    std::vector<std::string> results;
    backEnd.OnPayResult = [&](int code, const std::string& id, const std::string& order) {
        results.push_back(std::to_string(code) + ":" + id + ":" + order);
    };
    // Id and name are both unset here, yet one result comes out: the check stops at the first
    // missing field.
    VEYPayParams order;
    order.productDesc = "description";
    EXPECT_FALSE(backEnd.checkPayParams(order));
    order.productId = "";
    EXPECT_FALSE(backEnd.checkPayParams(order));
    order.productId = "gems";
    EXPECT_FALSE(backEnd.checkPayParams(order));
    order.productName = "Gems";
    order.productDesc = "";
    EXPECT_FALSE(backEnd.checkPayParams(order));
    order.productDesc = "description";
    EXPECT_TRUE(backEnd.checkPayParams(order));
    // The id is reported as far as it is known, "1::" before it is set and "1:gems:" after; the
    // passing call adds no entry.
    EXPECT_EQ(results, (std::vector<std::string>{"1::", "1::", "1:gems:", "1:gems:"}));
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"支付失败，产品id为空", "支付失败，产品id为空",
                                                      "支付失败，产品名称为空", "支付失败，产品描述为空"}));
    backEnd.OnPayResult = nullptr;
    order.productId.reset();
    EXPECT_FALSE(backEnd.checkPayParams(order));  // no handler: nothing raised
}

}  // namespace
}  // namespace VeySDK::testing

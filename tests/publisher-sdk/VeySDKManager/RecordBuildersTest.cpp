/*
 * Checks how the two builders turn partly filled fields into finished records. Each test sets some
 * builder fields, calls builder() and looks at the result, either field by field or as a JSON
 * dump. The tests separate three outcomes for a field: a fixed default, a stamp taken from the
 * clock, or being left unset. The clock is fixed by the fixture, so the stamps can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include "publisher-sdk/VeySDKManager/VEYPayParamsBuilder.h"
#include "publisher-sdk/VeySDKManager/VEYUserExtraDataBuilder.h"
#include "tests/support/EngineTest.h"

namespace {

// A fixed clock eight hours east of UTC: the stamps are local wall-clock milliseconds.
class RecordBuilders : public host::testing::EngineTest {
public:
    RecordBuilders() {
        // Both clock values are needed: with a zero offset, a builder that stamped UTC could not
        // be told from one that stamps local time.
        clock->SetUtcNowMs(1767225600000);  // 2026-01-01T00:00:00Z
        clock->SetLocalOffsetMinutes(480);
    }
    // 8 hours are 28800000 ms, which gives 1767254400000.
    static constexpr std::int64_t kLocalMs = 1767225600000 + 8 * 3600 * 1000;
};

// The extension defaults to the local stamp written as decimal text, and orderId is the one field
// here that stays unset.
TEST_F(RecordBuilders, AnOrderWithOnlyTheProductGetsEveryDefault) {
    VEYPayParamsBuilder b;
    b.productId = "gems_60";
    b.productName = "60 gems";
    b.productDesc = "description";
    b.price = 6;
    const VEYPayParams order = b.builder();
    EXPECT_EQ(order.productId, "gems_60");
    EXPECT_EQ(order.productName, "60 gems");
    EXPECT_EQ(order.productDesc, "description");
    EXPECT_EQ(order.price, 6);
    EXPECT_EQ(order.extension, std::to_string(kLocalMs));
    EXPECT_EQ(order.buyNum, 1);
    EXPECT_EQ(order.coinNum, 0);
    EXPECT_EQ(order.serverId, "1");
    EXPECT_EQ(order.serverName, "1");
    EXPECT_EQ(order.roleId, "1");
    EXPECT_EQ(order.roleName, "1");
    EXPECT_EQ(order.roleLevel, 1);
    EXPECT_EQ(order.vip, "0");
    EXPECT_FALSE(order.orderId);
}

// Product id and description stay null and the price stays 0, since a made-up product would be
// charged for; the empty name is kept as it is.
TEST_F(RecordBuilders, AnOrderKeepsWhatIsSetAndGivesTheProductNoDefaults) {
    VEYPayParamsBuilder b;
    b.productName = "";
    b.extension = "ext";
    b.buyNum = 3;
    b.coinNum = 60;
    b.serverId = "s9";
    b.serverName = "North";
    b.roleId = "r7";
    b.roleName = "Mia";
    b.roleLevel = 12;
    b.vip = "2";
    const VEYPayParams order = b.builder();
    EXPECT_EQ(order.ToJson().dump(),
              R"({"productId":null,"productName":"","productDesc":null,"price":0,"extension":"ext","buyNum":3,)"
              R"("coinNum":60,"serverId":"s9","serverName":"North","roleId":"r7","roleName":"Mia",)"
              R"("roleLevel":12,"vip":"2","orderId":null})");
    // An empty extension counts as missing and gets the stamp. The same builder can be changed and
    // used again.
    b.extension = "";
    EXPECT_EQ(b.builder().extension, std::to_string(kLocalMs));
}

// The two times are filled independently: the one set to 1700000000123 is kept, the one at zero
// gets the stamp. Role name, role level and server name get no default, unlike vip, profession,
// power and party.
TEST_F(RecordBuilders, RoleDataStampsEachTimeLeftAtZeroAndFillsTheTexts) {
    VEYUserExtraDataBuilder b;
    b.roleLevelUpTime = 1700000000123;
    b.roleID = "42";
    // Empty is treated like unset for this field, so the result below is "1".
    b.power = "";
    const VEYUserExtraData role = b.builder();
    EXPECT_EQ(role.roleCreateTime, kLocalMs);
    EXPECT_EQ(role.roleLevelUpTime, 1700000000123);
    EXPECT_EQ(role.roleID, "42");
    EXPECT_FALSE(role.roleName);
    EXPECT_FALSE(role.roleLevel);
    EXPECT_FALSE(role.serverName);
    EXPECT_EQ(role.vip, "0");
    EXPECT_EQ(role.professionID, "1");
    EXPECT_EQ(role.professionName, "1");
    EXPECT_EQ(role.power, "1");
    EXPECT_EQ(role.partyID, "1");
    EXPECT_EQ(role.partyName, "1");

    // The mirror case: the creation time is set and the level-up time is stamped.
    VEYUserExtraDataBuilder other;
    other.roleCreateTime = 5;
    EXPECT_EQ(other.builder().roleLevelUpTime, kLocalMs);
}

// The values differ from one another and from the defaults, so two swapped fields or one left at
// its default would show in the dump. Both times are nonzero to keep the clock out of it.
TEST_F(RecordBuilders, RoleDataCopiesAllSixteenFields) {
    VEYUserExtraDataBuilder b;
    b.dataType = 3;
    b.roleID = "42";
    b.roleName = "Mia";
    b.roleLevel = "7";
    b.serverID = 9;
    b.serverName = "North";
    b.moneyNum = 500;
    b.roleCreateTime = 11;
    b.roleLevelUpTime = 12;
    b.vip = "1";
    b.roleGender = 2;
    b.professionID = "p";
    b.professionName = "Painter";
    b.power = "88";
    b.partyID = "t";
    b.partyName = "Team";
    EXPECT_EQ(b.builder().ToJson().dump(),
              R"({"dataType":3,"roleID":"42","roleName":"Mia","roleLevel":"7","serverID":9,"serverName":"North",)"
              R"("moneyNum":500,"roleCreateTime":11,"roleLevelUpTime":12,"vip":"1","roleGender":2,)"
              R"("professionID":"p","professionName":"Painter","power":"88","partyID":"t","partyName":"Team"})");
}

}  // namespace

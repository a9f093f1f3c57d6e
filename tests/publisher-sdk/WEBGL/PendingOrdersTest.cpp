/*
 * Checks that pending purchase orders live as one JSON list in PlayerPrefs. The preferences and
 * the manager both outlive a test, so the fixture empties one and resets the other before each.
 * Tests then save and remove orders through the manager and compare the stored text itself, which
 * makes member order part of the contract.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/WEBGL/VeySDKMiniManager.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace VeySDK::testing {
namespace {

class PendingOrders : public SdkTest {
public:
    PendingOrders() {
        host::PlayerPrefs::DeleteAll();
        VeySDKMiniManager::Instance().ResetForTests();
    }
    static std::string Stored() { return host::PlayerPrefs::GetString(VeySDKMiniManager::orderKey, "<none>"); }
    VeySDKMiniManager& mini = VeySDKMiniManager::Instance();
};

TEST_F(PendingOrders, AreKeptInOrderOncePerIdAndTheKeyGoesWithTheLast) {
    mini.saveOrder("o1", "gems_60", 6, "Gems");
    mini.saveOrder("o2", "pack", 12, "Pack");
    mini.saveOrder("o1", "other", 99, "Other");  // already pending: nothing changes
    EXPECT_EQ(Stored(), R"([{"orderId":"o1","productId":"gems_60","orderMoney":6,"productName":"Gems"},)"
                        R"({"orderId":"o2","productId":"pack","orderMoney":12,"productName":"Pack"}])");
    const std::string both = Stored();
    mini.removeOrder("absent");
    EXPECT_EQ(Stored(), both);
    mini.removeOrder("o1");
    ASSERT_EQ(mini.PendingOrders().size(), 1u);
    EXPECT_EQ(mini.PendingOrders()[0].orderId, "o2");
    mini.removeOrder("o2");
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
    log->Clear();
    // The log was cleared just before, so the line found can only come from this second removal of
    // o2.
    mini.removeOrder("o2");
    EXPECT_TRUE(log->Contains(VeySDKMiniManager::TAG + "removeOrder------------------->faildo2"));
}

TEST_F(PendingOrders, AnUnreadableListIsKeptAsideAndANewOrderIsStillKept) {
    // The texts fail at different depths: no JSON, an object instead of a list, a numeric orderId,
    // and orderMoney given as text.
    const char* unreadable[] = {
        "not json",
        R"({"orderId":"o1"})",
        R"([{"orderId":1}])",
        R"([{"orderId":"o1","productId":"p","orderMoney":"6","productName":"n"}])",
    };
    for (const char* text : unreadable) {
        host::PlayerPrefs::SetString(VeySDKMiniManager::orderKey, text);
        log->Clear();
        mini.saveOrder("o9", "gems_60", 6, "Gems");
        EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u) << text;
        // The old text moves over unchanged, replacing what the previous round left under this
        // key.
        EXPECT_EQ(host::PlayerPrefs::GetString(VeySDKMiniManager::unreadableOrderKey), text);
        ASSERT_EQ(mini.PendingOrders().size(), 1u) << text;
        EXPECT_EQ(mini.PendingOrders()[0].orderId, "o9");
    }
}

}  // namespace
}  // namespace VeySDK::testing

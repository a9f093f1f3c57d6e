#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/WEBGL/VeySDKMiniManager.h"
#include "tests/publisher-sdk/support/MiniServerTest.h"

namespace VeySDK::testing {
namespace {

const std::string kApi = "/api/zephra-veysdk-server";
const std::string kOrderPath = kApi + "/mobile/pay/getOrderId";
const std::string kQueryPath = kApi + "/mobile/pay/payQuery";
const std::string kTiktokPath = kApi + "/pay/callback/tiktokminigamepay";
const std::string kCompletePath = kApi + "/mobile/pay/propComplete";

class MiniPurchase : public MiniServerTest {
public:
    MiniPurchase() {
        FacadeOnFake();
        host::PlayerPrefs::DeleteAll();
        mini.ResetForTests();
        mini.OnOrderSuccess = [this](const std::string&) { heard.push_back("order"); };
        mini.OnOrderFail = [this] { heard.push_back("order failed"); };
        fake->OnPayResult = [this](int code, const std::string& product, const std::string& order) {
            heard.push_back(std::to_string(code) + " " + product + " " + order);
        };
        MiniSDKConfig::userId = "u7";
        Reply(kOrderPath, R"({"status":200,"data":{"orderId":"o1","productId":"gems_60"}})");
    }
    static VEYPayParams Gems(int buyNum) {
        VEYPayParams p;
        p.productId = "gems_60";
        p.productName = "Gems";
        p.productDesc = "60 gems";
        p.price = 6;
        p.buyNum = buyNum;
        return p;
    }
    void Wait(std::size_t count) { ASSERT_TRUE(FramesUntil([&] { return heard.size() >= count; })); }
    int Sent(const std::string& path) {
        int n = 0;
        for (const Received& r : Requests()) n += r.path == path;
        return n;
    }
    std::string Body(const std::string& path) {
        for (const Received& r : Requests())
            if (r.path == path) return r.body;
        return "<none>";
    }

    VeySDKMiniManager& mini = VeySDKMiniManager::Instance();
    std::vector<std::string> heard;
};

TEST_F(MiniPurchase, AnOrderSendsThePriceInHundredthsAndKeepsTheMainUnit) {
    const struct {
        int buyNum;
        const char* sent;
    } cases[] = {{0, "orderMoney=600"}, {3, "orderMoney=1800"}};
    for (const auto& c : cases) {
        heard.clear();
        host::PlayerPrefs::DeleteAll();
        mini.createOrder(Gems(c.buyNum));
        Wait(1);
        EXPECT_NE(Body(kOrderPath).find(c.sent), std::string::npos) << Body(kOrderPath);
        ASSERT_EQ(mini.PendingOrders().size(), 1u);
        EXPECT_EQ(mini.PendingOrders()[0].orderMoney, 6);
        ASSERT_TRUE(mini.lastPayParams);
        EXPECT_EQ(mini.lastPayParams->orderId, "o1");
        {
            std::lock_guard lock(mutex);
            received.clear();
        }
    }
}

TEST_F(MiniPurchase, APaidOrderIsPaidOnceStaysPendingUntilDeliveredThenLeaves) {
    Reply(kQueryPath, R"({"status":200,"data":{"pollOrderNum":1,"pollOrderNumLimited":5,"orderState":2}})");
    mini.createOrder(Gems(0));
    Wait(1);
    mini.tiktokPay("gems_60", "o1");
    Wait(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"order", "0 gems_60 o1"}));
    EXPECT_EQ(Body(kTiktokPath), "customId=o1");
    EXPECT_EQ(mini.PendingOrders().size(), 1u);
    mini.orderComplete("o1");
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
    ASSERT_TRUE(FramesUntil([&] { return Sent(kCompletePath) == 1; }));
    EXPECT_EQ(Body(kCompletePath), "userId=u7&channelId=0&orderId=o1");
}

TEST_F(MiniPurchase, QueryAnswersDecideThePayResultAndWhetherTheOrderStays) {
    const struct {
        const char* reply;
        const char* result;
        bool stays;
    } cases[] = {
        {R"({"status":200,"data":{"pollOrderNum":5,"pollOrderNumLimited":5,"orderState":2}})", "0 gems_60 o1", false},
        {R"({"status":200,"data":{"pollOrderNum":1,"pollOrderNumLimited":5,"orderState":1}})", "1 gems_60 o1", true},
        {R"({"status":400,"data":null})", "1 gems_60 o1", false},
        {R"({"status":500,"data":null})", "1 gems_60 o1", true},
    };
    for (const auto& c : cases) {
        heard.clear();
        mini.saveOrder("o1", "gems_60", 6, "Gems");
        Reply(kQueryPath, c.reply);
        mini.payQuery("gems_60", "o1");
        Wait(1);
        EXPECT_EQ(heard, std::vector<std::string>{c.result}) << c.reply;
        EXPECT_EQ(mini.PendingOrders().size(), c.stays ? 1u : 0u) << c.reply;
    }
}

TEST_F(MiniPurchase, UnreadableQueryRepliesAnswerNothingAndKeepTheOrder) {
    const char* replies[] = {"not json", R"({"status":200})", R"({"status":200,"data":{"pollOrderNum":"1"}})"};
    for (const char* reply : replies) {
        mini.saveOrder("o1", "gems_60", 6, "Gems");
        Reply(kQueryPath, reply);
        log->Clear();
        mini.payQuery("gems_60", "o1");
        ASSERT_TRUE(FramesUntil([&] { return !log->Texts(host::LogType::Error).empty(); })) << reply;
        EXPECT_TRUE(heard.empty()) << reply;
        EXPECT_EQ(mini.PendingOrders().size(), 1u);
    }
}

TEST_F(MiniPurchase, AnOnlineGameIsPaidOnTheConfirmationWithoutQueryOrStore) {
    MiniSDKConfig::onlineGame = true;
    mini.createOrder(Gems(0));
    Wait(1);
    mini.tiktokPay("gems_60", "o1");
    Wait(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"order", "0 gems_60 o1"}));
    EXPECT_EQ(Sent(kQueryPath), 0);
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
}

TEST_F(MiniPurchase, AQueryStillUnderWayIsNotSentAgain) {
    HttpRequest::timeoutSeconds = 1;
    Hang(kQueryPath);
    mini.saveOrder("o1", "gems_60", 6, "Gems");
    mini.payQuery("gems_60", "o1");
    Frames(3);
    mini.payQuery("gems_60", "o1");  // the next poll
    const bool ended = FramesUntil([&] {
        for (const std::string& line : log->Texts())
            if (line.starts_with(VeySDKMiniManager::TAG + "payQuery error:")) return true;
        return false;
    });
    HttpRequest::timeoutSeconds = 5000;
    ASSERT_TRUE(ended);
    EXPECT_TRUE(log->Contains(VeySDKMiniManager::TAG + "payQuery------------------->still asking,orderId:o1"));
    EXPECT_TRUE(heard.empty());  // a query that did not arrive answers nothing
    EXPECT_EQ(mini.PendingOrders().size(), 1u);
}

TEST_F(MiniPurchase, AFailedOrderCreationStoresNothing) {
    Reply(kOrderPath, R"({"status":500,"data":null})");
    mini.createOrder(Gems(0));
    Wait(1);
    EXPECT_EQ(heard, std::vector<std::string>{"order failed"});
    EXPECT_TRUE(mini.PendingOrders().empty());
    EXPECT_FALSE(mini.lastPayParams);
}

}  // namespace
}  // namespace VeySDK::testing

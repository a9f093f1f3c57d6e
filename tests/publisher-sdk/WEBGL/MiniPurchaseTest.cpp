/*
 * Drives the purchase flow against a test server: creating an order, confirming its payment,
 * querying its state, delivering it and recovering orders left unfinished. A reply can trigger the
 * next request by itself, so a test sets the replies first, starts one step and pumps frames until
 * the outcome shows. Callbacks of the manager and the fake append their outcomes to heard, whose
 * size tells how far the flow has come. Pending orders are kept in PlayerPrefs, which outlives a
 * single test, so the fixture wipes it before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/VeySDKManager/AnalyticsManager.h"
#include "publisher-sdk/WEBGL/VeySDKMiniManager.h"
#include "tests/publisher-sdk/support/MiniServerTest.h"
#include "tests/publisher-sdk/support/RecordingAnalytics.h"

namespace VeySDK::testing {
namespace {

// Order state 1 is reported as pay result 1 and state 2 as result 0. Both replies are at poll 1 of
// 5, below the limit at which a paid order is dropped from the pending list.
const std::string kUnpaid = R"({"status":200,"data":{"pollOrderNum":1,"pollOrderNumLimited":5,"orderState":1}})";
const std::string kPaid = R"({"status":200,"data":{"pollOrderNum":1,"pollOrderNumLimited":5,"orderState":2}})";

// Prepares a signed-in user, an empty order store and a server that grants order o1 for gems_60.
// Tests override single replies from there.
class MiniPurchase : public MiniServerTest {
public:
    MiniPurchase() {
        FacadeOnFake();
        host::PlayerPrefs::DeleteAll();
        // The manager is a singleton, so state from an earlier test is cleared before this test's
        // callbacks are attached.
        mini.ResetForTests();
        mini.OnOrderSuccess = [this](const std::string&) { heard.push_back("order"); };
        mini.OnOrderFail = [this] { heard.push_back("order failed"); };
        // Pay results are flattened to code, product and order, so "0 gems_60 o1" is a paid order
        // and "1 gems_60 o1" one that is not paid.
        fake->OnPayResult = [this](int code, const std::string& product, const std::string& order) {
            heard.push_back(std::to_string(code) + " " + product + " " + order);
        };
        MiniSDKConfig::userId = "u7";
        Reply(MiniPaths::order, R"({"status":200,"data":{"orderId":"o1","productId":"gems_60"}})");
    }
    // The price is 6 in the main currency unit. The role and server fields stay unset, so they do
    // not appear in the order request.
    static VEYPayParams Gems(int buyNum) {
        VEYPayParams p;
        p.productId = "gems_60";
        p.productName = "Gems";
        p.productDesc = "60 gems";
        p.price = 6;
        p.buyNum = buyNum;
        return p;
    }
    // The count is the total since heard was last cleared, not the number of new entries, so a
    // later step waits for a higher number.
    void Wait(std::size_t count) { ASSERT_TRUE(FramesUntil([&] { return heard.size() >= count; })); }
    // Returns the first recorded request for the path, so a test that sends to the same path
    // repeatedly has to call ForgetRequests in between. The marker makes a request that was never
    // sent show up in the failure text.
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
        // A buyNum of 0 counts as one piece: 6 x 1 x 100 = 600. With three pieces it is 6 x 3 x
        // 100 = 1800.
        const char* sent;
    } cases[] = {{0, "orderMoney=600"}, {3, "orderMoney=1800"}};
    for (const auto& c : cases) {
        heard.clear();
        // Removes the order stored by the previous case, so the list below holds only the one
        // created in this round.
        host::PlayerPrefs::DeleteAll();
        mini.createOrder(Gems(c.buyNum));
        Wait(1);
        EXPECT_NE(Body(MiniPaths::order).find(c.sent), std::string::npos) << Body(MiniPaths::order);
        ASSERT_EQ(mini.PendingOrders().size(), 1u);
        // The stored amount is the unit price in main units; it stays 6 even for three pieces.
        EXPECT_EQ(mini.PendingOrders()[0].orderMoney, 6);
        ASSERT_TRUE(mini.lastPayParams);
        EXPECT_EQ(mini.lastPayParams->orderId, "o1");
        ForgetRequests();
    }
}

TEST_F(MiniPurchase, APaidOrderIsPaidOnceStaysPendingUntilDeliveredThenLeaves) {
    Reply(MiniPaths::query, R"({"status":200,"data":{"pollOrderNum":1,"pollOrderNumLimited":5,"orderState":2}})");
    mini.createOrder(Gems(0));
    Wait(1);
    // Only the confirmation is sent from here. Once it is accepted the manager queries the order
    // itself, and that reply produces the second entry in heard.
    mini.tiktokPay("gems_60", "o1");
    Wait(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"order", "0 gems_60 o1"}));
    EXPECT_EQ(Body(MiniPaths::tiktok), "customId=o1");
    // Paid does not mean delivered: the order stays listed until orderComplete, so it can still be
    // recovered if the game stops in between.
    EXPECT_EQ(mini.PendingOrders().size(), 1u);
    mini.orderComplete("o1");
    // Checked right after the call, before any frame runs, so removal does not wait for the
    // server. Removing the last order deletes the whole key instead of storing an empty list.
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
    ASSERT_TRUE(FramesUntil([&] { return Sent(MiniPaths::complete) == 1; }));
    EXPECT_EQ(Body(MiniPaths::complete), "userId=u7&channelId=0&orderId=o1");
}

TEST_F(MiniPurchase, QueryAnswersDecideThePayResultAndWhetherTheOrderStays) {
    // A paid order leaves the list once its poll number reaches the limit, here 5 of 5. An unpaid
    // one at 1 of 5 stays. Status 400 drops the order, while 500 keeps it for another try; both
    // report result 1.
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
        // Without this the entry of the previous case would satisfy Wait(1) at once.
        heard.clear();
        mini.saveOrder("o1", "gems_60", 6, "Gems");
        Reply(MiniPaths::query, c.reply);
        mini.payQuery("gems_60", "o1");
        Wait(1);
        EXPECT_EQ(heard, std::vector<std::string>{c.result}) << c.reply;
        EXPECT_EQ(mini.PendingOrders().size(), c.stays ? 1u : 0u) << c.reply;
    }
}

TEST_F(MiniPurchase, UnreadableQueryRepliesAnswerNothingAndKeepTheOrder) {
    // Three ways to be unreadable: no JSON at all, no data member, and a poll number given as text
    // instead of a number.
    const char* replies[] = {"not json", R"({"status":200})", R"({"status":200,"data":{"pollOrderNum":"1"}})"};
    for (const char* reply : replies) {
        // The order is still stored from the previous round. Saving the same id again adds no
        // second entry, as the size check below shows.
        mini.saveOrder("o1", "gems_60", 6, "Gems");
        Reply(MiniPaths::query, reply);
        // An error line left by the previous reply would otherwise end the wait before this reply
        // has been handled.
        log->Clear();
        mini.payQuery("gems_60", "o1");
        ASSERT_TRUE(FramesUntil([&] { return !log->Texts(host::LogType::Error).empty(); })) << reply;
        EXPECT_TRUE(heard.empty()) << reply;
        // The state of the order is unknown after such a reply, so it is kept for a later query to
        // settle.
        EXPECT_EQ(mini.PendingOrders().size(), 1u);
    }
}

TEST_F(MiniPurchase, AnOnlineGameIsPaidOnTheConfirmationWithoutQueryOrStore) {
    // With this flag set, an accepted confirmation is enough to report result 0. The order is
    // neither queried nor written to PlayerPrefs.
    MiniSDKConfig::onlineGame = true;
    mini.createOrder(Gems(0));
    Wait(1);
    mini.tiktokPay("gems_60", "o1");
    Wait(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"order", "0 gems_60 o1"}));
    EXPECT_EQ(Sent(MiniPaths::query), 0);
    EXPECT_FALSE(host::PlayerPrefs::HasKey(VeySDKMiniManager::orderKey));
}

TEST_F(MiniPurchase, AQueryStillUnderWayIsNotSentAgain) {
    // Lets the hung query end after a second, so the test can also see what happens once it fails.
    HttpRequest::timeoutSeconds = 1;
    Hang(MiniPaths::query);
    mini.saveOrder("o1", "gems_60", 6, "Gems");
    mini.payQuery("gems_60", "o1");
    // The second call comes a few frames later, while the first query is still waiting for its
    // reply.
    Frames(3);
    mini.payQuery("gems_60", "o1");  // the next poll
    // The failed query makes no callback, so the log line is the only sign that it has ended.
    const bool ended = FramesUntil([&] {
        for (const std::string& line : log->Texts())
            if (line.starts_with(VeySDKMiniManager::TAG + "payQuery error:")) return true;
        return false;
    });
    // Put back before the assertion, which would leave the test early and pass the short limit on
    // to later tests.
    HttpRequest::timeoutSeconds = 5000;
    ASSERT_TRUE(ended);
    EXPECT_TRUE(log->Contains(VeySDKMiniManager::TAG + "payQuery------------------->still asking,orderId:o1"));
    EXPECT_TRUE(heard.empty());  // a query that did not arrive answers nothing
    EXPECT_EQ(mini.PendingOrders().size(), 1u);
}

TEST_F(MiniPurchase, AFailedOrderCreationStoresNothing) {
    Reply(MiniPaths::order, R"({"status":500,"data":null})");
    mini.createOrder(Gems(0));
    Wait(1);
    EXPECT_EQ(heard, std::vector<std::string>{"order failed"});
    EXPECT_TRUE(mini.PendingOrders().empty());
    // The parameters are not remembered either, so no later payment can be matched to an order
    // that was never granted.
    EXPECT_FALSE(mini.lastPayParams);
}

TEST_F(MiniPurchase, FailedOrdersJoinThePendingListInMainUnitsAndThePollQueriesThemEveryTwentySeconds) {
    mini.saveOrder("o1", "gems_60", 6, "Gems");
    // The server lists o1 again with other values, to show that an order already pending wins over
    // the one in the reply.
    Reply(MiniPaths::check, R"({"status":200,"data":[{"orderId":"o2","productId":"pack","realMoney":599,"productName":"Pack"},)"
                      R"({"orderId":"o1","productId":"other","realMoney":100,"productName":"Other"}]})");
    Reply(MiniPaths::query, kUnpaid);
    mini.checkFailOrder();
    // Two queries, one for each pending order, go out as soon as the poll starts, without waiting
    // for the first interval.
    ASSERT_TRUE(FramesUntil([&] { return Sent(MiniPaths::query) == 2 && heard.size() == 2; }));  // at once
    EXPECT_EQ(Body(MiniPaths::check), "gameId=0&gameVersion=1.0.0&userId=u7");
    const std::vector<OrderInfo> pending = mini.PendingOrders();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].productId, "gems_60");  // already pending: kept as it was
    EXPECT_EQ(pending[0].orderMoney, 6);
    EXPECT_EQ(pending[1].orderId, "o2");
    // The server sends hundredths: 599 / 100 gives 5 in whole main units, with the remainder
    // dropped.
    EXPECT_EQ(pending[1].orderMoney, 5);
    EXPECT_EQ(pending[1].productName, "Pack");
    EXPECT_TRUE(mini.startCheck);
    std::sort(heard.begin(), heard.end());  // the two replies race
    EXPECT_EQ(heard, (std::vector<std::string>{"1 gems_60 o1", "1 pack o2"}));

    Frame(19.0);
    // 19 seconds and a few short frames stay under the 20-second interval, so the count must still
    // be 2.
    Frames(5);
    EXPECT_EQ(Sent(MiniPaths::query), 2);
    // This second completes the interval, and both orders are queried again: 2 + 2 = 4.
    Frame(1.0);
    ASSERT_TRUE(FramesUntil([&] { return heard.size() >= 4; }));
    EXPECT_EQ(Sent(MiniPaths::query), 4);
    mini.checkOrder();  // a second check starts no second poll
    Frame(20.0);
    ASSERT_TRUE(FramesUntil([&] { return heard.size() >= 6; }));
    // Extra frames give the queries of an unwanted second poll time to show. Three rounds of two
    // orders make exactly 6.
    Frames(20);
    EXPECT_EQ(Sent(MiniPaths::query), 6);
}

TEST_F(MiniPurchase, AFailedOrderReplyThatDoesNotReadSavesNothingAndStillStartsThePoll) {
    // In turn: a failed status, text that is not JSON, a data member that is an object instead of
    // a list, and a list whose second order has its amount as text.
    const char* replies[] = {
        R"({"status":500,"data":null})",
        "not json",
        R"({"status":200,"data":{"orderId":"o2"}})",
        // The whole list is read before the first order is kept.
        (R"({"status":200,"data":[{"orderId":"o2","productId":"pack","realMoney":599,"productName":"Pack"},)"
         R"({"orderId":"o3","productId":"pack","realMoney":"599","productName":"Pack"}]})"),
    };
    Reply(MiniPaths::query, kUnpaid);
    for (const char* reply : replies) {
        // A startCheck left true by the previous reply would end the wait below before this reply
        // was handled.
        mini.ResetForTests();
        Reply(MiniPaths::check, reply);
        mini.checkFailOrder();
        ASSERT_TRUE(FramesUntil([&] { return mini.startCheck; })) << reply;
        EXPECT_TRUE(mini.PendingOrders().empty()) << reply;
    }
}

TEST_F(MiniPurchase, OnWeiXinTheCheckConfirmsEveryPendingOrderAgainWhenTheChannelIsTheAndroidOne) {
    // Only the first case meets both conditions, the WeiXin channel type and a channelId equal to
    // AndroidchannelId, which is 41 in all three. The second fails on the id, the third on the
    // type.
    const struct {
        GameSetting::ChannelType channel;
        int channelId;
        std::vector<std::string> confirmations;
    } cases[] = {
        {GameSetting::ChannelType::WeiXin, 41, {"outTradeNo=o1", "outTradeNo=o2"}},
        {GameSetting::ChannelType::WeiXin, 42, {}},
        {GameSetting::ChannelType::TiKTok, 41, {}},
    };
    Reply(MiniPaths::wx, R"({"status":500,"data":null})");  // not confirmed: nothing is queried
    for (const auto& c : cases) {
        GameSetting::Instance()->appChannelType = c.channel;
        MiniSDKConfig::channelId = c.channelId;
        MiniSDKConfig::AndroidchannelId = 41;
        mini.saveOrder("o1", "gems_60", 6, "Gems");
        mini.saveOrder("o2", "pack", 12, "Pack");
        mini.startCheck = true;  // the poll runs already: the resend still goes out
        ForgetRequests();
        mini.checkOrder();
        // Gives the cases that expect no confirmation some frames in which a wrong one could go
        // out.
        Frames(3);
        if (!c.confirmations.empty()) {
            ASSERT_TRUE(FramesUntil([&] { return Sent(MiniPaths::wx) == 2; }));
        }
        // Both confirmations are in flight together, so they reach the server in either order.
        std::vector<std::string> bodies = Bodies(MiniPaths::wx);
        std::sort(bodies.begin(), bodies.end());
        EXPECT_EQ(bodies, c.confirmations) << c.channelId;
        EXPECT_EQ(Sent(MiniPaths::query), 0) << "no second poll";
    }
}

TEST_F(MiniPurchase, TheDiscountQueryAnswersOkWithItsDataOrNotOk) {
    // The space and the ampersand have to be escaped in the address, or the server would see the
    // id cut short and a second parameter.
    MiniSDKConfig::userId = "u 7&x";
    const struct {
        const char* reply;
        bool ok;
        // On success the callback gets the data member as JSON text. With status 500 the data is
        // withheld and an empty string is passed, although the reply contains some.
        const char* data;  // null: some explanation
    } cases[] = {
        {R"({"status":200,"data":{"discount":80}})", true, R"({"discount":80})"},
        {R"({"status":500,"data":{"discount":80}})", false, ""},
        {"not json", false, nullptr},
    };
    for (const auto& c : cases) {
        Reply(MiniPaths::discount, c.reply);
        std::vector<std::pair<bool, std::string>> answers;
        mini.kspayDiscount([&](bool ok, const std::string& data) { answers.emplace_back(ok, data); });
        ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); })) << c.reply;
        // The callback has to fire exactly once, whatever the reply.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].first, c.ok) << c.reply;
        if (c.data)
            EXPECT_EQ(answers[0].second, c.data) << c.reply;
        else
            EXPECT_FALSE(answers[0].second.empty()) << c.reply;
    }
    for (const Received& r : Requests()) {
        EXPECT_EQ(r.query, "userId=u 7&x");  // decoded by the server: one value
        EXPECT_EQ(r.body, "");
    }

    // No answer from the server at all.
    HttpRequest::timeoutSeconds = 1;
    // A request that times out gives the same answer as a failed status, not ok with an empty
    // string, so the caller is never left waiting.
    Hang(MiniPaths::discount);
    std::vector<std::pair<bool, std::string>> answers;
    mini.kspayDiscount([&](bool ok, const std::string& data) { answers.emplace_back(ok, data); });
    const bool answered = FramesUntil([&] { return !answers.empty(); });
    HttpRequest::timeoutSeconds = 5000;
    ASSERT_TRUE(answered);
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{false, ""}}));
}

TEST_F(MiniPurchase, APaidOrderIsReportedToAnalyticsAsItselfAlsoWhenItWasRecovered) {
    Setting(GameSetting::ChannelType::TiKTok, GameSetting::AnalyticsType::GravityEngine);
    std::vector<std::string> calls;
    // Puts the recorder behind this class name, so that the analytics manager builds it. The cast
    // further down confirms that it did.
    ClassRegistry::Instance().Register("VeyGravityEngine", [&] { return std::make_unique<RecordingAnalytics>(calls); });
    Reply(MiniPaths::query, kPaid);
    mini.createOrder(Gems(0));  // the purchase of this process
    Wait(1);
    // The last purchase parameters still describe o1 here. Reporting those for o9 would log the
    // wrong product, so its values must come from the stored order.
    mini.saveOrder("o9", "pack", 12, "Pack");  // an order of an earlier launch
    mini.payQuery("pack", "o9");
    Wait(2);
    mini.payQuery("gems_60", "o1");
    Wait(3);
    auto* analytics = dynamic_cast<RecordingAnalytics*>(AnalyticsManager::Instance()._analyticsInterface());
    ASSERT_NE(analytics, nullptr);
    ASSERT_EQ(analytics->paid.size(), 2u);
    EXPECT_EQ(analytics->paid[0].productId, "pack");
    EXPECT_EQ(analytics->paid[0].orderId, "o9");
    EXPECT_EQ(analytics->paid[0].price, 12);
    EXPECT_EQ(analytics->paid[0].productName, "Pack");
    EXPECT_EQ(analytics->paid[1].orderId, "o1");
    // The description is not among the values passed to saveOrder, so it shows that o1 was
    // reported from the parameters of its own purchase.
    EXPECT_EQ(analytics->paid[1].productDesc, "60 gems");
}

TEST_F(MiniPurchase, EachRequestCarriesItsFieldsInOrder) {
    MiniSDKConfig::token = "tok-9";
    MiniSDKConfig::channelId = 41;
    MiniSDKConfig::gameId = 9;
    VEYPayParams role = Gems(2);
    role.extension = "ext";
    role.roleId = "r1";
    role.roleLevel = 7;
    role.roleName = "";  // empty: not sent
    role.serverId = "s1";
    role.serverName = "North";
    role.vip = "3";
    // The bodies are compared as whole strings, so field order matters as well as content. The
    // second order has two pieces, hence 6 x 2 x 100 = 1200, and its fields from extension on
    // appear only because they were set.
    const struct {
        std::function<void()> send;
        std::string path, body;
    } cases[] = {
        {[&] { mini.createOrder(Gems(0)); }, MiniPaths::order,
         "channelId=41&gameVersion=1.0.0&gameId=9&sdkVersionCode=0&productId=gems_60&productName=Gems&"
         "productDesc=60%20gems&orderMoney=600"},
        {[&] { mini.createOrder(role); }, MiniPaths::order,
         "channelId=41&gameVersion=1.0.0&gameId=9&sdkVersionCode=0&productId=gems_60&productName=Gems&"
         "productDesc=60%20gems&orderMoney=1200&extension=ext&roleId=r1&roleLevel=7&serverId=s1&serverName=North&vip=3"},
        {[&] { mini.payQuery("gems_60", "o1"); }, MiniPaths::query, "userId=u7&channelId=41&orderId=o1"},
        {[&] { mini.wxPay("gems_60", "o1"); }, MiniPaths::wx, "outTradeNo=o1"},
        {[&] { mini.tiktokPay("gems_60", "o1"); }, MiniPaths::tiktok, "customId=o1"},
        {[&] { mini.ksPayBack("gems_60", "o1"); }, MiniPaths::ks, "orderId=o1"},
        {[&] { mini.orderComplete("o1"); }, MiniPaths::complete, "userId=u7&channelId=41&orderId=o1"},
        {[&] { mini.pay(Gems(0)); }, MiniPaths::token, "userId=u7&veysdkToken=tok-9"},  // then the order
    };
    for (const auto& c : cases) {
        // Several cases share a path, and Body returns the first match, so earlier requests have
        // to go.
        ForgetRequests();
        c.send();
        ASSERT_TRUE(FramesUntil([&] { return Sent(c.path) > 0; })) << c.path;
        EXPECT_EQ(Body(c.path), c.body);
        // This also covers follow-up requests that have arrived by now, such as the order sent
        // after the token check.
        for (const Received& r : Requests()) {
            EXPECT_EQ(r.method, "POST") << r.path;
            EXPECT_EQ(r.authorization, "tok-9") << r.path;
        }
        // Lets follow-up requests of this case go out before the next round clears the record.
        Frames(5);
    }
    // The token travels in a header and in one body, but must not turn up in any log line.
    for (const std::string& line : log->Texts()) EXPECT_EQ(line.find("tok-9"), std::string::npos) << line;
}

}  // namespace
}  // namespace VeySDK::testing

/*
 * Checks the back end that passes the game's requests to the Android activity. Requests go out as
 * one message with a numeric code and a text, through a single activity method; queries call an
 * activity method of their own name and return its answer. The activity is taken when the back end
 * is made, so an engine has to be running by then. Failures on the native side end as one error
 * line and an empty answer and do not reach the game as exceptions. Payments and reward videos go
 * further and tell the game about the failure, since it is waiting for a result.
 */
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceAndroid.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/core/NotImplementedException.h"
#include "host/device/AndroidActivity.h"
#include "publisher-sdk/VeySDKManager/SendAndroid.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace VeySDK::testing {
namespace {

using Strings = std::vector<std::string>;
using Message = host::AndroidActivity::Message;

// The codes that name no message the game sends.
static_assert(SendAndroid::getBigNativeFlag == 15 && SendAndroid::checkBigNative == 17 &&
              SendAndroid::showNativeInters == 27);

// Runs the facade on a real Android back end against the host's recorded activity. Payment results
// are collected as "code:id:order" lines.
class AndroidBridge : public SdkTest {
public:
    AndroidBridge() : activity(host::AndroidActivity::Instance()) {
        host::Debug::SetFilter(host::LogType::Log);
        auto made = std::make_unique<VeySDKInterfaceAndroid>();
        // The manager takes ownership in the next step, so the plain pointer is kept for the
        // tests. It is valid until the manager is reset.
        android = made.get();
        VeySDKManager::ResetForTests(std::move(made));
        android->OnPayResult = [this](int code, const std::string& id, const std::string& order) {
            payResults.push_back(std::to_string(code) + ":" + id + ":" + order);
        };
    }

    // What the game sent, as "code text" lines.
    Strings Sent() const {
        Strings sent;
        for (const Message& m : activity.messages()) sent.push_back(std::to_string(m.code) + " " + m.text);
        return sent;
    }
    // Makes every message fail on the native side.
    void NativeSideThrows() {
        // Only messages go through this handler; queries are still answered, which the reward
        // video test relies on.
        activity.SetMessageHandler([](const Message&) { throw host::AndroidException("native crash"); });
    }
    // Has the id, name and description that the pay check asks for, so it passes unless a test
    // spoils a field.
    static VEYPayParams Order() {
        VEYPayParams order;
        order.productId = "gems_60";
        order.productName = "60 gems";
        order.productDesc = "description";
        order.price = 6;
        return order;
    }

    // Bound to the engine that runs when the fixture is made. Tests that replace the engine do not
    // use it afterwards.
    host::AndroidActivity& activity;
    VeySDKInterfaceAndroid* android = nullptr;
    Strings payResults;
};

// The table is the contract with the native side: codes and texts must stay as they are, or the
// receiver there would act on the wrong request. Most texts are passed through unchanged. Archive
// version and data are joined as "v2_data", numbers become decimal text, and requests with several
// values become JSON objects with a fixed key order.
TEST_F(AndroidBridge, EveryRequestIsOneMessageOfItsCodeAndText) {
    VEYUserExtraData role;
    role.roleID = "42";
    role.roleCreateTime = 1700000000123;
    // Generic lambdas let each row call its method on the back end handed to it. The
    // submitExtraData row captures role by reference, so role is declared first.
    const struct Row {
        std::function<void(VeySDKInterfaceAndroid&)> request;
        int code;
        std::string text;
    } rows[] = {
        {[](auto& a) { a.Login(); }, 1, ""},
        {[](auto& a) { a.Pay(Order()); }, 2, Order().ToJson().dump()},
        {[](auto& a) { a.ShowInters("d"); }, 3, "d"},
        {[](auto& a) { a.ShowBanner("1", "d"); }, 4, R"({"postion":"1","data":"d"})"},
        {[](auto& a) { a.ShowReward("d"); }, 5, "d"},
        {[](auto& a) { a.Gift("GIFT-1"); }, 6, "GIFT-1"},
        {[](auto& a) { a.SetPropDeliveredComplete("order-9"); }, 7, "order-9"},
        {[](auto& a) { a.Exit(); }, 8, ""},
        {[](auto& a) { a.ShowSplash("d"); }, 11, "d"},
        {[](auto& a) { a.getGameObbRes("1.2.0"); }, 12, "1.2.0"},
        {[](auto& a) { a.Openforum(); }, 13, ""},
        {[](auto& a) { a.HideBanner(); }, 14, ""},
        {[](auto& a) { a.hideBigNative(); }, 16, ""},
        {[](auto& a) { a.OpenMoreGame(); }, 18, ""},
        {[](auto& a) { a.showBigNative("d"); }, 19, "d"},
        {[](auto& a) { a.UmCustomEvent("shop", R"({"coin":"3","level":"54"})"); }, 20,
         R"({"eventId":"shop","data":{"coin":"3","level":"54"}})"},
        {[](auto& a) { a.switchAccount(); }, 22, ""},
        {[](auto& a) { a.Logout(); }, 23, ""},
        {[](auto& a) { a.UmRegisterEvent("register"); }, 24, "register"},
        {[](auto& a) { a.setGameArchive("v2", "data"); }, 25, "v2_data"},
        {[](auto& a) { a.getGameArchive("v2"); }, 26, "v2"},
        {[](auto& a) { a.setVibrator(500); }, 28, "500"},
        {[](auto& a) { a.getBlockedWords("some words"); }, 30, "some words"},
        {[](auto& a) { a.ClearGameArchive("v2"); }, 31, "v2"},
        {[](auto& a) { a.ShowHiddenVideo("d"); }, 32, "d"},
        {[](auto& a) { a.callSpecialFinc("TaptapShare", "{}"); }, 33, R"({"funname":"TaptapShare","data":"{}"})"},
        {[](auto& a) { a.ShowFloatIcon(0.7f, 12.5f, "d"); }, 34, R"({"PosX":0.7,"PosY":12.5,"data":"d"})"},
        {[](auto& a) { a.HideFloatIcon(); }, 35, ""},
        {[](auto& a) { a.CentermutualPush(2); }, 37, "2"},
        {[](auto& a) { a.setUserProperty("u1_coin_100"); }, 38, "u1_coin_100"},
        {[&](auto& a) { a.submitExtraData(role); }, 39, role.ToJson().dump()},
        {[](auto& a) { a.showProtocol(); }, 40, ""},
        {[](auto& a) { a.showUserAgreement(); }, 41, ""},
        {[](auto& a) { a.ShowNativeLucency(0.1f, -3.0f, "d"); }, 42, R"({"PosX":0.1,"PosY":-3,"data":"d"})"},
        {[](auto& a) { a.HideNativeLucency(); }, 43, ""},
        {[](auto& a) { a.CrossPushAction(3); }, 44, "3"},
        {[](auto& a) { a.updateApk(); }, 45, ""},
        {[](auto& a) { a.setUserSetOnce("u1_first_1"); }, 46, "u1_first_1"},
        {[](auto& a) { a.setTrackUserAdd("u1_rooms_2"); }, 47, "u1_rooms_2"},
    };
    for (const Row& row : rows) {
        activity.ClearRecords();
        row.request(*android);
        EXPECT_EQ(Sent(), Strings{std::to_string(row.code) + " " + row.text}) << row.code;
        // Counts calls of any kind, so a request that also made a query would fail here even with
        // the right message.
        ASSERT_EQ(activity.calls().size(), 1u) << row.code;
        EXPECT_EQ(activity.calls()[0].method, "ReciveMessageFromStage");
    }
    // Sending an order reports nothing by itself; the result is expected later from the native
    // side.
    EXPECT_TRUE(payResults.empty());
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

// Data is parsed and nested as JSON, not quoted as a text. Absent and empty data both leave the
// key out, while "{}" is kept as an empty object. Keys stay in the order given, b before a. Text
// that does not parse stops the event: nothing is sent and one error is logged.
TEST_F(AndroidBridge, EventDataGoesOutNestedOnlyWhenThereIsSomeAndMustBeJson) {
    const struct {
        std::optional<std::string> data;
        const char* sent;  // none: nothing sent
    } cases[] = {
        {std::nullopt, R"({"eventId":"e"})"},
        {"", R"({"eventId":"e"})"},
        {"{}", R"({"eventId":"e","data":{}})"},
        {R"({"b":"2","a":"1"})", R"({"eventId":"e","data":{"b":"2","a":"1"}})"},
        {"[1,2", nullptr},
        {"context", nullptr},
    };
    for (const auto& c : cases) {
        activity.ClearRecords();
        log->Clear();
        android->UmCustomEvent("e", c.data);
        // A null sent means the list of messages must be empty.
        EXPECT_EQ(Sent(), c.sent ? Strings{std::string("20 ") + c.sent} : Strings{}) << c.data.value_or("<none>");
        EXPECT_EQ(log->Texts(host::LogType::Error).size(), c.sent ? 0u : 1u) << c.data.value_or("<none>");
    }
}

// Unlike event data, the argument travels as a quoted text and is not parsed. Only an absent one
// drops the key; an empty one is sent as "".
TEST_F(AndroidBridge, ASpecialFunctionCarriesItsJsonAsATextWheneverItIsGiven) {
    android->callSpecialFinc("TaptapShare", std::nullopt);
    android->callSpecialFinc("TaptapShare", "");
    EXPECT_EQ(Sent(), (Strings{R"(33 {"funname":"TaptapShare"})", R"(33 {"funname":"TaptapShare","data":""})"}));
}

// 0.3f widened to double would print as 0.30000001192092896. The text has to be the shortest one
// that gives the same float, so 0.3 is written. Whole values lose their fraction and 0.0f becomes
// 0.
TEST_F(AndroidBridge, PositionsAreWrittenAsTheFloatsShortestNumbers) {
    android->ShowFloatIcon(0.3f, 1e-7f, "");
    android->ShowNativeLucency(100.25f, 0.0f, "");
    EXPECT_EQ(Sent(), (Strings{R"(34 {"PosX":0.3,"PosY":1e-07,"data":""})",
                               R"(42 {"PosX":100.25,"PosY":0,"data":""})"}));
}

// The method names are looked up as texts on the Android side, so they must match exactly. Each
// query makes one call without arguments and sends no message.
TEST_F(AndroidBridge, QueriesAskTheActivityMethodOfTheirNameAndAnswerWhatItSays) {
    activity.SetAnswer("getIntersFlag", true);
    activity.SetAnswer("getVideoFlag", true);
    activity.SetAnswer("getHiddenVideoFlag", true);
    activity.SetAnswer("getBigNativeFlag", true);
    activity.SetAnswer("getFloatIconFlag", true);
    activity.SetAnswer("getNativeLucencyFlag", true);
    activity.SetAnswer("isSupportExit", true);
    activity.SetAnswer("isSingleGame", true);
    activity.SetAnswer("getCustomSwitch", true);
    activity.SetAnswer("requestChannelValue", 17);
    // Too large for 32 bits, so the answer has to pass through as a 64-bit value.
    activity.SetAnswer("getNewTime", std::int64_t{1767225600123});
    activity.SetAnswer("requestDeviceID", std::string("device-9"));
    EXPECT_TRUE(android->getIntersFlag());
    EXPECT_TRUE(android->getVideoFlag());
    EXPECT_TRUE(android->getHiddenVideoFlag());
    EXPECT_TRUE(android->getBigNativeFlag());
    EXPECT_TRUE(android->getFloatIconFlag());
    EXPECT_TRUE(android->getNativeLucencyFlag());
    EXPECT_TRUE(android->isSupportExit());
    EXPECT_TRUE(android->isSingleGame());
    EXPECT_TRUE(android->getCustomSwitch());
    EXPECT_EQ(android->requestChannelValue(), 17);
    EXPECT_EQ(android->getNewTime(), 1767225600123);
    EXPECT_EQ(android->requestDeviceID(), "device-9");
    Strings asked;
    for (const auto& call : activity.calls()) {
        asked.push_back(call.method);
        EXPECT_TRUE(call.args.empty()) << call.method;
    }
    EXPECT_EQ(asked, (Strings{"getIntersFlag", "getVideoFlag", "getHiddenVideoFlag", "getBigNativeFlag",
                              "getFloatIconFlag", "getNativeLucencyFlag", "isSupportExit", "isSingleGame",
                              "getCustomSwitch", "requestChannelValue", "getNewTime", "requestDeviceID"}));
    EXPECT_TRUE(activity.messages().empty());
}

// Covers two kinds of failure: the native side throws, and the activity behind the back end is
// gone. Neither may throw into the game.
TEST_F(AndroidBridge, ACallThatFailsIsOneErrorLineAndAQueryThenAnswersEmpty) {
    NativeSideThrows();
    EXPECT_NO_THROW(android->Login());
    EXPECT_EQ(log->Texts(host::LogType::Error),
              Strings{"VEYSDK Android call ReciveMessageFromStage failed: native crash"});

    // An activity that is no longer the running engine's fails every call.
    engine.reset();
    // A new engine is running now, but the back end still holds the activity of the old one and
    // does not switch over.
    engine = std::make_unique<host::Engine>(host::Engine::Options{std::make_unique<host::NullBackend>(), clock});
    log->Clear();
    // Each failed query falls back to the empty value of its type: false, 0 or an empty text.
    EXPECT_FALSE(android->getVideoFlag());
    EXPECT_EQ(android->requestChannelValue(), 0);
    EXPECT_EQ(android->getNewTime(), 0);
    EXPECT_EQ(android->requestDeviceID(), "");
    EXPECT_FALSE(android->SendMessageToAndroid(SendAndroid::Exit, ""));
    // Four queries and one message failed, with one line each.
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 5u);
    EXPECT_EQ(log->Texts(host::LogType::Error)[0], "VEYSDK Android call getVideoFlag failed: no Android activity");
    VeySDKManager::ResetForTests();
}

// The back end is made in the gap between two engines, so it finds no activity to take.
TEST_F(AndroidBridge, MadeWithoutAnEngineItHasNoActivity) {
    VeySDKManager::ResetForTests();
    engine.reset();
    VeySDKInterfaceAndroid orphan;
    // Starting an engine afterwards changes nothing, because the activity is not looked up again
    // for later calls.
    engine = std::make_unique<host::Engine>(host::Engine::Options{std::make_unique<host::NullBackend>(), clock});
    orphan.Exit();
    EXPECT_FALSE(orphan.isSupportExit());
    // One line for the request and one for the query.
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 2u);
}

// The channel is set before the back end is first asked for, because that call makes it according
// to the channel.
TEST_F(AndroidBridge, TheActivityIsTakenOnceWhenTheBackEndIsMade) {
    VeySDKManager::ResetForTests();
    GameSetting::Instance()->appChannelType = GameSetting::ChannelType::HuaWei;
    VeySDKInterface& made = VeySDKManager::_veySDKInterface();
    EXPECT_EQ(made.ClassName(), "VeySDKInterfaceAndroid");
    made.Login();
    made.getVideoFlag();
    // One request and one query, so making the back end adds no recorded call. Only the request
    // shows up as a message.
    ASSERT_EQ(activity.calls().size(), 2u);
    EXPECT_EQ(Sent(), Strings{"1 "});
}

// OpenURL throws, so callers cannot mistake it for a request that was sent. The other calls are
// accepted and must leave the activity untouched.
TEST_F(AndroidBridge, OpenUrlIsNotImplementedAndTheExtrasNobodyServesDoNothing) {
    EXPECT_THROW(android->OpenURL("https://example.com"), host::NotImplementedException);
    android->ShowAchievementUI();
    android->SetAchievementProgress("a", 0.5f);
    android->HideAchievementUI();
    android->ShowLeaderboards();
    android->SetLeaderboardsProgress("r", 1.0f);
    android->HideLeaderboards();
    android->Rate("app");
    android->CopyCommentContent();
    android->GameCenter();
    android->CreateShortcut([](bool) {});
    android->FollowUserProfile([](bool) {});
    android->showGridGame(1, 1, 0, 0, {}, {}, {}, {});
    android->hideGridGame(1);
    android->startVRecorder(10, {}, {});
    android->stopVRecorder({}, {});
    android->shareVRecorder({}, {});
    android->showSideBar({}, {});
    android->kspayDiscount({});
    EXPECT_TRUE(activity.calls().empty());
}

// With no order there is no product id to report, so the result is code 1 with both texts empty.
TEST_F(AndroidBridge, AnAbsentOrderFailsWithEmptyIdsAndSendsNothing) {
    android->Pay(std::optional<VEYPayParams>{});
    EXPECT_EQ(payResults, Strings{"1::"});
    EXPECT_TRUE(log->Contains("支付失败，支付的信息 VEYPayParams 为空"));
    android->OnPayResult = nullptr;
    android->Pay(std::optional<VEYPayParams>{});  // no handler: nothing raised
    // An order that is present in the optional is sent like a plain one. It is the only message of
    // this test, so the two absent orders sent nothing.
    android->Pay(std::optional<VEYPayParams>(Order()));
    EXPECT_EQ(Sent(), Strings{"2 " + Order().ToJson().dump()});
}

// The pay check logs the missing name and Pay adds its general line, but the game hears of the
// failure once. Raising a result in both places would make it handle the same order twice.
TEST_F(AndroidBridge, AnOrderWithoutANameFailsOnceWithBothLinesAndSendsNothing) {
    VEYPayParams order = Order();
    order.productName.reset();
    android->Pay(order);
    EXPECT_EQ(payResults, Strings{"1:gems_60:"});
    EXPECT_EQ(log->Texts(), (Strings{"支付失败，产品名称为空", "支付失败，请检查必传参数是否正确"}));
    EXPECT_TRUE(activity.messages().empty());
}

// No answer can come back for an order that never left, so Pay itself raises the failure, with the
// product id and an empty order id.
TEST_F(AndroidBridge, AnOrderThatCannotBeSentFailsAtOnce) {
    NativeSideThrows();
    android->Pay(Order());
    EXPECT_EQ(payResults, Strings{"1:gems_60:"});
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);

    // An empty handler ends the throwing, so the second failure comes from the order itself.
    activity.SetMessageHandler({});
    VEYPayParams order = Order();
    // The name is not empty and so passes the pay check; the failure comes only when the JSON is
    // written.
    order.productName = "\xff\xfe";  // no UTF-8: the order cannot be written
    payResults.clear();
    android->Pay(order);
    EXPECT_EQ(payResults, Strings{"1:gems_60:"});
}

// The video is reported as ready, so ShowReward goes ahead and the failure happens in the send.
// The second callback must run exactly once and the first not at all.
TEST_F(AndroidBridge, AVideoThatCannotBeShownIsAnsweredNotEarnedAndTheGameRunsOn) {
    VeySDKManager* sdk = VeySDKManager::Instance();
    activity.SetAnswer("getVideoFlag", true);
    NativeSideThrows();
    Strings heard;
    sdk->ShowReward([&] { heard.push_back("earned"); }, [&] { heard.push_back("not earned"); });
    EXPECT_EQ(heard, Strings{"not earned"});
    // The time scale has to be back at 1, or the game would stay frozen waiting for a video that
    // never opened.
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace VeySDK::testing

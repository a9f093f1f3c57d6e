/*
 * Tests the iOS back end in both directions. Outgoing requests go from the interface to
 * IOSSDKManager, which records each entry point with its arguments in calls. Incoming results
 * arrive as text messages to a receiver object, which reads them and raises the handlers set on
 * the interface. The fixture installs the back end in the facade, creates the manager and then
 * clears the log, so a test sees just its own lines. The remaining tests cover payment checks,
 * archive storage, malformed texts and time stamps.
 */
#include "publisher-sdk/IOS/VeySDKInterfaceIOS.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/core/NotImplementedException.h"
#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/IOS/IOSSDKManager.h"
#include "publisher-sdk/IOS/IosStageCallBack.h"
#include "publisher-sdk/IOS/StageToIOSManager.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace VeySDK::testing {
namespace {

using Strings = std::vector<std::string>;

class IOSBridge : public SdkTest {
public:
    IOSBridge() {
        host::Debug::SetFilter(host::LogType::Log);
        auto made = std::make_unique<VeySDKInterfaceIOS>();
        // The plain pointer is taken before the move, because the facade owns the back end
        // afterwards. It is used to call requests and set handlers directly.
        ios = made.get();
        VeySDKManager::ResetForTests(std::move(made));
        sdk = VeySDKManager::Instance();
        native = IOSSDKManager::Instance();
        // Creating the facade and the manager may log, and several tests compare the complete log,
        // so this must come last.
        log->Clear();
    }
    // The native side calling a receiver method by name; it arrives on the next frame.
    void Native(const std::string& method, const std::string& text) {
        // The message is addressed by object name and method name, as text, so renaming the
        // receiver object or one of its methods breaks the link without a compile error.
        engine->SendMessage(IosStageCallBack::kObjectName, method, text);
        Frame();
    }

    VeySDKInterfaceIOS* ios = nullptr;
    VeySDKManager* sdk = nullptr;
    IOSSDKManager* native = nullptr;
};

// Asking again must give the same objects: Instance returns the manager already made, and
// InitCallback returns the component on the existing "OSEvent" object rather than adding another.
TEST_F(IOSBridge, TheManagerAndItsReceiverAreMadeOnceAndKeptAcrossLoads) {
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->gameObject()->name(), "IOSSDKManager");
    EXPECT_TRUE(native->gameObject()->IsDontDestroyOnLoad());
    host::GameObject* receiver = host::GameObject::Find("OSEvent");
    ASSERT_NE(receiver, nullptr);
    EXPECT_TRUE(receiver->IsDontDestroyOnLoad());
    EXPECT_EQ(IOSSDKManager::Instance(), native);
    EXPECT_EQ(IosStageCallBack::InitCallback(), receiver->GetComponent<IosStageCallBack>());
}

// Each row holds a request, the entry points it must reach in order, and the Log lines it must
// write. Two empty lists mean that the request does nothing visible. Some mappings are not one to
// one: both video flags ask the same entry point, ShowBanner passes on just its first argument,
// clearing an archive stores an empty text under its key, and the five CentermutualPush values
// lead to three calls.
TEST_F(IOSBridge, EachRequestReachesItsEntryPoint) {
    // Declared before the table because one row refers to it, both to make the request and to
    // build the expected JSON.
    VEYUserExtraData role;
    role.roleID = "42";
    const struct Row {
        std::function<void(VeySDKInterfaceIOS&)> request;
        // Written as the name, with the arguments in parentheses when there are some; texts appear
        // unquoted.
        Strings calls;
        Strings lines;
    } rows[] = {
        {[](auto& b) { b.Login(); }, {"VeySDKLogin"}, {}},
        {[](auto& b) { b.Logout(); }, {"VeySDKLogOut"}, {}},
        {[](auto& b) { b.switchAccount(); }, {"VeySDKSwitchAccount"}, {}},
        {[&](auto& b) { b.submitExtraData(role); }, {"submitExtraData(" + role.ToJson().dump() + ")"}, {}},
        {[](auto& b) { b.Exit(); }, {"VeyExitSDK"}, {}},
        {[](auto& b) { b.SetPropDeliveredComplete("o-1"); }, {"VeySetPropDeliveredComplete(o-1)"}, {}},
        {[](auto& b) { b.Gift("CODE"); }, {"exchangeGiftbag(CODE)"}, {}},
        {[](auto& b) { b.ShowSplash("d"); }, {"VeyShowSplash(d)"}, {}},
        {[](auto& b) { b.ShowBanner("0", "d"); }, {"VeySdkShowBanner(0)"}, {}},
        {[](auto& b) { b.HideBanner(); }, {"VeySdkHiddenBanner"}, {}},
        {[](auto& b) { b.getIntersFlag(); }, {"GetIntersFlag"}, {}},
        {[](auto& b) { b.ShowInters("d"); }, {"VeySdkShowInters(d)"}, {}},
        {[](auto& b) { b.getVideoFlag(); b.getHiddenVideoFlag(); }, {"GetRewradVideoFlag", "GetRewradVideoFlag"}, {}},
        {[](auto& b) { b.ShowReward("d"); }, {"VeySdkShowVideo(d)"}, {}},
        {[](auto& b) { b.ShowHiddenVideo("d"); }, {"ShowHiddenVideo(d)"}, {}},
        {[](auto& b) { b.getBigNativeFlag(); }, {"GetNativeFlag"}, {}},
        {[](auto& b) { b.showBigNative("d"); }, {"ShowBigNative(d)"}, {}},
        {[](auto& b) { b.hideBigNative(); }, {"HiddenBigNative"}, {}},
        {[](auto& b) { b.getFloatIconFlag(); }, {"GetFloatIconFlag"}, {}},
        {[](auto& b) { b.ShowFloatIcon(0.7f, 0.3f, "d"); }, {"VeyShowFloatIcon(0.7,0.3,d)"}, {}},
        {[](auto& b) { b.HideFloatIcon(); }, {"VeySdkHideFloatIcon"}, {"关闭图标/Hide Float Icon"}},
        {[](auto& b) { EXPECT_FALSE(b.getNativeLucencyFlag()); }, {}, {}},
        {[](auto& b) { b.ShowNativeLucency(0.5f, 1, "d"); }, {"VeyShowNativeLucency(0.5,1,d)"}, {}},
        {[](auto& b) { b.HideNativeLucency(); }, {"VeySdkHideNativeLucency"}, {"关闭透明原生/Hide Native Lucency"}},
        {[](auto& b) { for (int v = 0; v <= 4; ++v) b.CentermutualPush(v); },
         {"GameCenterMutualPush", "GameOverMutualPush", "HiddenMutualPush"},
         {}},
        {[](auto& b) { b.CrossPushAction(2); }, {"CrossPushAction(2)"}, {}},
        {[](auto& b) { b.setGameArchive("1", "data"); }, {"SetUpKeyValueICloudStoreWithKey(1,data)"}, {}},
        {[](auto& b) { b.ClearGameArchive("1"); }, {"SetUpKeyValueICloudStoreWithKey(1,)"}, {}},
        {[](auto& b) { b.UmCustomEvent("shop", R"({"coin":"3"})"); }, {R"(reportCustomEvents(shop,{"coin":"3"}))"}, {}},
        {[](auto& b) { b.UmRegisterEvent("reg"); }, {"UmRegisterEvent(reg)"}, {}},
        {[](auto& b) { b.setUserProperty("u_coin_1"); }, {"SetUserProperty(u_coin_1)"}, {"设置第三方统计用户属性u_coin_1"}},
        {[](auto& b) { b.setUserSetOnce("p"); b.setTrackUserAdd("p"); b.showProtocol(); b.showUserAgreement(); }, {}, {}},
        {[](auto& b) { b.getGameObbRes("1.0.1"); }, {"getVeyGameData(1.0.1)"}, {}},
        {[](auto& b) { b.getBlockedWords("sb"); }, {"VeyGetBlockedWords(sb)"}, {}},
        {[](auto& b) { EXPECT_EQ(b.requestChannelValue(), 1); }, {"VeyRequestChannelValue"}, {}},
        {[](auto& b) { EXPECT_TRUE(b.isSingleGame()); }, {"isSingleGame"}, {}},
        {[](auto& b) { EXPECT_FALSE(b.getCustomSwitch()); }, {"GetCustomSwitch"}, {}},
        {[](auto& b) { b.Openforum(); }, {"openforum"}, {}},
        {[](auto& b) { EXPECT_EQ(b.getNewTime(), 0); }, {"getNewTime"}, {}},
        {[](auto& b) { b.OpenMoreGame(); }, {}, {"ios端SDK未实现更多游戏接口"}},
        {[](auto& b) { EXPECT_TRUE(b.isSupportExit()); }, {}, {}},
        {[](auto& b) { b.setVibrator(40); }, {}, {"ios端SDK未实现振动功能：vibratorTime40"}},
        {[](auto& b) {
             // These ten requests share a row, so the expected list also fixes their order.
             b.ShowAchievementUI();
             b.SetAchievementProgress("a", 1);
             b.HideAchievementUI();
             b.ShowLeaderboards();
             b.SetLeaderboardsProgress("r", 0.5f);
             b.HideLeaderboards();
             b.CopyCommentContent();
             b.GameCenter();
             b.OpenURL("https://example.com");
             b.Rate("app-1");
         },
         {"ShowAchievementUI", "SetAchievementProgress(a,1)", "HideAchievementUI", "ShowLeaderboards",
          "SetLeaderboardsProgress(r,0.5)", "HideLeaderboards", "CopyCommentContent", "GameCenter",
          "OpenURL(https://example.com)", "ShowRating(app-1)"},
         {}},
        {[](auto& b) { b.updateApk(); b.callSpecialFinc("TaptapShare", "{}"); b.kspayDiscount({}); }, {}, {}},
    };
    for (const Row& row : rows) {
        // Both records are emptied before each request, so a row cannot pass on what the one
        // before it left.
        native->calls.clear();
        log->Clear();
        row.request(*ios);
        // Rows have no names of their own, so a failure is labelled with the first expected call,
        // else the first expected line. A row that expects neither gets an empty label.
        const std::string name = row.calls.empty() ? (row.lines.empty() ? "" : row.lines[0]) : row.calls[0];
        EXPECT_EQ(native->calls, row.calls) << name;
        EXPECT_EQ(log->Texts(host::LogType::Log), row.lines) << name;
    }
    // Kept out of the table because it throws instead of calling or logging.
    EXPECT_THROW(ios->requestDeviceID(), host::NotImplementedException);
}

// Orders are checked before anything goes to the native side. No order at all gives code 1 with
// empty ids and one log line. An order without a name gives code 1 with its product id and two
// lines: the missing name, then a general hint to check the required parameters.
TEST_F(IOSBridge, APurchaseRunsTheBridgeChecksThenGoesOutAsJson) {
    Strings results;
    ios->OnPayResult = [&](int code, const std::string& id, const std::string& order) {
        results.push_back(std::to_string(code) + ":" + id + ":" + order);
    };
    ios->Pay(std::optional<VEYPayParams>{});
    VEYPayParams order;
    order.productId = "Coin1";
    order.productDesc = "获得1金币";
    ios->Pay(order);
    EXPECT_EQ(results, (Strings{"1::", "1:Coin1:"}));
    EXPECT_EQ(log->Texts(), (Strings{"支付失败，支付的信息 VEYPayParams 为空", "支付失败，产品名称为空",
                                     "支付失败，请检查必传参数是否正确"}));
    EXPECT_TRUE(native->calls.empty());
    // The name was the one thing lacking, so the same order now goes out, as a single call
    // carrying its JSON.
    order.productName = "1金币";
    ios->Pay(order);
    EXPECT_EQ(native->calls, Strings{"VeySDKPay(" + order.ToJson().dump() + ")"});
}

// No frame passes between the calls, so the answers must come synchronously. What is stored is a
// JSON text with the archive under "gameArchive", and the handler gets the bare value "saved".
// Clearing leaves an empty text, which is why the last read ends in an error line and not in a
// second answer.
TEST_F(IOSBridge, TheArchiveAnswersAtOnceWithTheStoredValueForTheFacadeToRead) {
    Strings heard;
    auto answer = [&](const std::string& archive) { heard.push_back(archive); };
    sdk->SetGameArchive("1", R"({"gameArchive":"saved"})", answer);
    sdk->GetGameArchive("1", answer);
    sdk->ClearGameArchive("1", answer);
    sdk->GetGameArchive("1", answer);  // "" is no archive answer: one error line
    EXPECT_EQ(heard, Strings{"saved"});
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

// Sends one message per native call and collects what the handlers get in a single list, so both
// the converted values and their order are checked.
TEST_F(IOSBridge, TheReceiverTurnsTheNativeCallsIntoResults) {
    Strings heard;
    // The sign shows the facade's login flag at the moment the handler runs. A "+" means that the
    // flag was set before the handler was raised, so a handler may rely on it.
    ios->OnLoginSuccess = [&](const std::string& m) { heard.push_back("login(" + m + ")" + (sdk->IsLogin ? "+" : "-")); };
    ios->OnLoginFail = [&] { heard.push_back("login failed"); };
    ios->OnPayResult = [&](int c, const std::string& p, const std::string& o) {
        heard.push_back("pay(" + std::to_string(c) + "," + p + "," + o + ")");
    };
    ios->OnRewardVideo = [&](const std::string& code) { heard.push_back("video(" + code + ")"); };
    ios->OnRedeemResult = [&](int n, const std::string& t, const std::string& m, const std::string& l) {
        heard.push_back("redeem(" + std::to_string(n) + "," + t + "," + m + "," + l + ")");
    };
    ios->OnRedemptionCode = [&](const std::string& id) { heard.push_back("code(" + id + ")"); };
    ios->OnFloatIconResult = [&](const AdParams& a) {
        heard.push_back("icon(" + a.platform + "," + a.adCode + "," + a.adSource + "," + std::to_string(a.adStatus) +
                        "," + a.error + ")");
    };
    // A login stores 100 under "Logo" and a logout puts it back to 0. The logout raises none of
    // the handlers set here, so it leaves no entry in the list.
    Native("LogoInCallBack", "data");
    EXPECT_EQ(host::PlayerPrefs::GetInt("Logo"), 100);
    Native("LogoOutCallBack", "");
    EXPECT_FALSE(sdk->IsLogin);
    EXPECT_EQ(host::PlayerPrefs::GetInt("Logo"), 0);
    // The result code comes as the text "0" and is handed on as the number 0.
    Native("PayCallBack", R"({"payResult":"0","productId":"Coin1","orderId":"o-1"})");
    // The message text plays no part: the handler gets "1" whatever was sent.
    Native("ShowVideoCallBack", "whatever");
    // The number is accepted as text here as well. The message has no fourth value, so the handler
    // gets an empty one.
    Native("OnRedeemResult", R"({"msgStr":"success","propNumber":"5","propTypeStr":"golds"})");
    // The two messages show that the numeric fields may come as text or as plain numbers: "007"
    // becomes 7 and "504" becomes 504, just as a bare 3 and 501 are taken as they are. Type 6
    // leads to the float icon's handler, and the platform is filled in as "ios" although the
    // message does not name it.
    Native("OnAdStatusResult", R"({"adCode":"c","adSource":"007","adType":6,"adStatus":"504","msg":"late"})");
    Native("OnAdStatusResult", R"({"adCode":"c","adSource":3,"adType":6,"adStatus":501,"msg":""})");
    Native("setAppstoreRedemptionCodeRedemptionBlock", "pack.gems");
    Native("ShowOnLoginFailed", "");
    EXPECT_EQ(heard, (Strings{"login(data)+", "pay(0,Coin1,o-1)", "video(1)", "redeem(5,golds,success,)",
                              "icon(ios,c,7,504,late)", "icon(ios,c,3,501,)", "code(pack.gems)", "login failed"}));
    EXPECT_TRUE(log->Contains("回调登录成功") && log->Contains("回调登出") && log->Contains("播放激励视频回调"));
    // The receiver's answer is separate from the facade's flag: it is still true here, after the
    // logout and the failed login above.
    EXPECT_TRUE(host::GameObject::Find("OSEvent")->GetComponent<IosStageCallBack>()->IsLogin());
}

// These calls raise no handler; their effect is a log line. The delivery text is split at "&VEY&"
// in either case, giving the order number and the product id. An empty id after the separator is
// accepted, while a text without the separator is reported as bad data.
TEST_F(IOSBridge, TheReceiversLogOnlyCallsSayWhatCame) {
    Native("GameCenterCallBack", "0");
    Native("GameCenterCallBack", "1");
    Native("SendPropsCallBack", "o-9&VEY&pack.gems");
    Native("SendPropsCallBack", "o-9&vey&");
    Native("SendPropsCallBack", "o-9 pack.gems");
    EXPECT_EQ(log->Texts(), (Strings{"失败", "成功", "订单号:o-9 商品id:pack.gems", "订单号:o-9 商品id:",
                                     "下发道具数据有误：o-9 pack.gems"}));
}

// Begins without a handler, where even a text that is not JSON causes no error because it is not
// parsed. With handlers set, each malformed text must then give exactly one error and raise
// nothing.
TEST_F(IOSBridge, ARedemptionWithoutAHandlerIsNotEvenReadAndMalformedTextsAreDropped) {
    Native("OnRedeemResult", "not json");
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty()) << "no handler: not read";
    int raised = 0;
    ios->OnRedeemResult = [&](int, const std::string&, const std::string&, const std::string&) { ++raised; };
    ios->OnPayResult = [&](int, const std::string&, const std::string&) { ++raised; };
    // One counter stands behind the payment, redemption and ad handlers, so a row that slipped
    // through to one of them would show up in raised.
    auto ad = [&](const AdParams&) { ++raised; };
    ios->OnSplashResult = ios->OnBannerResult = ios->OnIntersResult = ios->OnVideoResult = ad;
    // The rows go through the ways a text can fail: not JSON, an array in place of an object, a
    // missing field, a word where a number belongs, and a fraction where a whole number belongs.
    const struct {
        const char* method;
        const char* text;
    } rows[] = {
        {"PayCallBack", "not json"},
        {"PayCallBack", R"({"payResult":"x","productId":"p","orderId":"o"})"},
        {"PayCallBack", R"({"payResult":0,"orderId":"o"})"},
        {"OnRedeemResult", R"({"msgStr":"success","propNumber":"five","propTypeStr":"golds"})"},
        {"OnRedeemResult", R"({"msgStr":"success","propNumber":5})"},
        {"OnAdStatusResult", "[]"},
        {"OnAdStatusResult", R"({"adCode":"c","adType":1,"adStatus":504})"},
        {"OnAdStatusResult", R"({"adCode":"c","adSource":"net","adType":1,"adStatus":504})"},
        {"OnAdStatusResult", R"({"adCode":"c","adSource":1,"adType":1.5,"adStatus":504})"},
    };
    for (const auto& row : rows) {
        // Emptied inside the loop so that the expected single error is counted per row.
        log->Clear();
        Native(row.method, row.text);
        EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u) << row.method << " " << row.text;
    }
    EXPECT_EQ(raised, 0);
}

// The clock is set eight hours ahead of UTC, so 08:00:00.600 local is midnight UTC plus 600 ms. In
// milliseconds that is 1767225600600. In seconds it is 1767225600.6, which comes out as
// 1767225601, so the fraction is not simply cut off.
TEST_F(IOSBridge, TheTimeStampCountsFromTheLocalStartOf1970) {
    clock->SetLocalOffsetMinutes(480);
    const host::DateTime date(2026, 1, 1, 8, 0, 0, 600);  // local: 2026-01-01T00:00:00.600Z
    EXPECT_EQ(StageToIOSManager::GetTimeStamp(date, true), 1767225601);
    EXPECT_EQ(StageToIOSManager::GetTimeStamp(date, false), 1767225600600);
    StageToIOSManager reminders;
    // A newly made reminder object already has three texts, before anything is configured.
    EXPECT_EQ(reminders.ContentList.size(), 3u);
}

// Calls the manager directly, since none of the interface's requests leads to these entry points.
// They are still recorded like the others, and the flags answer false and GetResult 0.
TEST_F(IOSBridge, TheEntryPointsNoRequestUsesAnswerTheirFixedValues) {
    native->VeySDKInit();
    EXPECT_FALSE(native->GetSplashFlag());
    EXPECT_FALSE(native->GetBannerFlag());
    native->ShowNativeAd("n");
    native->HiddenNativeAd();
    EXPECT_EQ(native->GetResult(2), 0);
    native->LocalPushMessage("2026-01-01", "body", true);
    native->CleanNotification();
    EXPECT_EQ(native->calls, (Strings{"VeySDKInit", "GetSplashFlag", "GetBannerFlag", "ShowNativeAd(n)",
                                      "HiddenNativeAd", "GetResult(2)", "LocalPushMessage(2026-01-01,body,true)",
                                      "CleanNotification"}));
}

// The channel numbers 0 to 9 are tried in turn, and none maps to this class. It therefore takes
// effect only when installed by hand, as the fixture does through ResetForTests. The names are C
// strings, so they are compared by content.
TEST_F(IOSBridge, NoBuildSelectsIt) {
    for (int channel = 0; channel <= 9; ++channel)
        EXPECT_STRNE(VeySDKManager::BackEndClassFor(channel), "VeySDK.VeySDKInterfaceIOS");
}

}  // namespace
}  // namespace VeySDK::testing

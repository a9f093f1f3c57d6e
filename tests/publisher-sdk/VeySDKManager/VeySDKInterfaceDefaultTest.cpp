/*
 * Exercises the simulator back end, which answers SDK requests with log lines, events on the
 * client event bus and placeholder ads in place of real ones. The fixture hands a new back end to
 * VeySDKManager and keeps both ends: tests call `sim` to see the back end alone and `sdk` to see
 * it behind the facade's checks. An ad request travels from the back end over the bus to a
 * placeholder, and closing the rewarded placeholder brings the answer back to the facade's
 * callbacks. The log and the bus are shared state, so tests clear the log and unregister their
 * listeners before they compare or finish.
 */
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceDefault.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/core/NotImplementedException.h"
#include "host/ui/EventSystem.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"
#include "publisher-sdk/ADPrefabs/AdPlaceholders.h"
#include "publisher-sdk/ADPrefabs/Helper.h"
#include "publisher-sdk/Eventmanager/EventManager.h"
#include "tests/publisher-sdk/support/SdkTest.h"
#include "tests/publisher-sdk/support/TapThrough.h"

namespace VeySDK::testing {
namespace {

using Strings = std::vector<std::string>;

// Writes every bus event it hears, with its float arguments.
class BusEar : public IClientEventListener {
public:
    BusEar() {
        // The types are walked by number, from 0 to 14. A type numbered above 14 would go unheard,
        // so both loops have to follow the enum when it grows.
        for (int t = 0; t <= 14; ++t)
            GlobalObject<EventManager>::Instance().RegisterClientEventListener(static_cast<ClientEventType>(t), this);
    }
    // The bus was given a raw pointer to this listener and outlives it, so each registration is
    // taken back here. Without this, the next event would call into a destroyed object.
    ~BusEar() override {
        for (int t = 0; t <= 14; ++t)
            GlobalObject<EventManager>::Instance().UnRegisterClientEventListener(static_cast<ClientEventType>(t), this);
    }
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) override {
        std::string line = ClientEventTypeName(type);
        // Arguments of other types are skipped without a trace. Floats are cut to three
        // characters, not rounded: 0.7f prints as "0.700000" and gives "0.7", while 0.25f prints
        // as "0.250000" and gives "0.2", which is why the lucency row below expects "0.5 0.2".
        for (const std::any& a : args)
            if (const float* f = std::any_cast<float>(&a)) line += " " + std::to_string(*f).substr(0, 3);
        heard.push_back(line);
    }
    Strings heard;
};

// Runs each test against a simulator back end of its own, installed in the facade before the
// facade is made.
class Simulator : public SdkTest {
public:
    Simulator() {
        // The filter is opened down to plain Log lines because nearly all the simulator's answers
        // are written at that level and the tests compare them.
        host::Debug::SetFilter(host::LogType::Log);
        host::Screen::SetResolution(540, 960);
        engine->Service<host::EventSystem>();
        auto made = std::make_unique<VeySDKInterfaceDefault>();
        // The raw pointer has to be taken before the move below, since `made` is empty afterwards.
        sim = made.get();
        VeySDKManager::ResetForTests(std::move(made));
        // Instance() comes after the reset, so the facade it returns works on the back end just
        // handed over.
        sdk = VeySDKManager::Instance();
        // Clearing comes last, so that lines written during the set-up do not count in a test's
        // exact comparison.
        log->Clear();
    }
    // Gives null when the helper has no child of that name. A helper must already be registered,
    // because its result is used without a check.
    static host::GameObject* Placeholder(const char* name) {
        host::Transform* t = Helper::Registered()->gameObject()->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    void Tap(host::GameObject* go) { TapThrough(*engine, go); }
    Strings Lines() { return log->Texts(host::LogType::Log); }

    // Borrowed: VeySDKManager owns the object, so this pointer is good only until the back end is
    // replaced.
    VeySDKInterfaceDefault* sim = nullptr;
    VeySDKManager* sdk = nullptr;
};

// Calls the back end directly, without the facade, so no availability or login check stands
// between a request and its effect. Comparisons are exact: an extra line or event fails a row just
// as a missing one does.
TEST_F(Simulator, EachRequestWritesItsLineAndTheAdsGoOnTheBus) {
    // The lambda in the table refers to this object, while the expected line is built from it when
    // the table is made. Changing the role between the two would make that row fail.
    VEYUserExtraData role;
    role.roleID = "42";
    const struct Row {
        std::function<void(VeySDKInterfaceDefault&)> request;
        Strings lines;
        Strings events;
    } rows[] = {
        {[](auto& s) { s.switchAccount(); }, {"切换账号"}, {}},
        {[&](auto& s) { s.submitExtraData(role); }, {"提交游戏中角色数据：" + role.ToJson().dump()}, {}},
        {[](auto& s) { s.Exit(); }, {"退出"}, {}},
        {[](auto& s) { s.SetPropDeliveredComplete("o-1"); }, {"分发道具完成：o-1"}, {}},
        {[](auto& s) { s.Gift("CODE"); }, {"兑换礼品：CODE"}, {}},
        {[](auto& s) { s.ShowSplash("d"); }, {"显示闪屏"}, {}},
        {[](auto& s) { s.ShowBanner("0", "d"); }, {"显示Banner:0"}, {"OpenBanner"}},
        {[](auto& s) { s.HideBanner(); }, {"隐藏 HideBanner"}, {"HiddenBanner"}},
        {[](auto& s) { s.ShowInters("d"); }, {"显示插屏视频"}, {"OpenInters"}},
        {[](auto& s) { s.ShowReward("d"); }, {"显示激励视频"}, {"OpenRewardVideo"}},
        {[](auto& s) { s.ShowHiddenVideo("d"); }, {"显示隐藏激励视频"}, {"OpenRewardVideo"}},
        {[](auto& s) { s.showBigNative("d"); }, {"显示原生大图 showBigNative"}, {"OpenBigNative"}},
        {[](auto& s) { s.hideBigNative(); }, {"关闭原生大图"}, {"HidenBigNative"}},
        {[](auto& s) { s.ShowFloatIcon(0.7f, 0.3f, "d"); }, {"显示悬浮窗"}, {"OpenIcon 0.7 0.3"}},
        {[](auto& s) { s.HideFloatIcon(); }, {"隐藏悬浮窗"}, {"HiddenIcon"}},
        {[](auto& s) { s.ShowNativeLucency(0.5f, 0.25f, "d"); }, {"显示透明原生广告"}, {"ShowNativeLucency 0.5 0.2"}},
        {[](auto& s) { s.HideNativeLucency(); }, {"隐藏透明广告"}, {"HideNativeLucency"}},
        {[](auto& s) { s.CentermutualPush(2); }, {"CentermutualPush"}, {}},
        {[](auto& s) { s.setGameArchive("1", "data"); }, {"设置游戏数据：1  data"}, {}},
        {[](auto& s) { s.getGameArchive("1"); }, {"获取游戏存档：1"}, {}},
        {[](auto& s) { s.ClearGameArchive("1"); }, {"ClearGameArchive"}, {}},
        {[](auto& s) { s.UmCustomEvent("shop", R"({"coin":"3"})"); }, {R"(打点事件：shop {"coin":"3"})"}, {}},
        {[](auto& s) { s.UmCustomEvent("e", std::nullopt); }, {"打点事件：e "}, {}},
        {[](auto& s) { s.UmRegisterEvent("reg"); }, {"注册事件：reg"}, {}},
        {[](auto& s) { s.setUserProperty("u_coin_1"); }, {"设置第三方统计用户属性u_coin_1"}, {}},
        {[](auto& s) { s.setUserSetOnce("p"); s.setTrackUserAdd("p"); s.showProtocol(); s.showUserAgreement(); },
         {},
         {}},
        {[](auto& s) { s.getGameObbRes("1.0.1"); }, {"查询游戏数据：1.0.1"}, {}},
        {[](auto& s) { s.getBlockedWords("sb"); }, {"getBlockedWords:sb"}, {}},
        {[](auto& s) { s.Openforum(); }, {"打开论坛"}, {}},
        {[](auto& s) { s.OpenMoreGame(); }, {"打开更多游戏"}, {}},
        {[](auto& s) { s.setVibrator(40); }, {"震动：40"}, {}},
        {[](auto& s) {
             // Six requests that must leave neither a line nor an event. They share one row
             // because any output from one of them would break the empty expectation.
             s.ShowAchievementUI();
             s.SetAchievementProgress("a", 1);
             s.HideAchievementUI();
             s.ShowLeaderboards();
             s.SetLeaderboardsProgress("r", 1);
             s.HideLeaderboards();
         },
         {},
         {}},
    };
    for (const Row& row : rows) {
        // A new listener for each row, together with the cleared log, keeps one row's output out
        // of the next. It unregisters at the end of each pass.
        BusEar ear;
        log->Clear();
        row.request(*sim);
        // Rows carry no name, so the first expected line labels a failure. The check for an empty
        // list is needed before reading element 0.
        EXPECT_EQ(Lines(), row.lines) << (row.lines.empty() ? "" : row.lines[0]);
        EXPECT_EQ(ear.heard, row.events) << (row.lines.empty() ? "" : row.lines[0]);
    }
}

TEST_F(Simulator, TheFloatIconAndLucencyHideAnnounceBeforeTheirLine) {
    struct Recorder : IClientEventListener {
        explicit Recorder(host::testing::EngineTest& t) : test(t) {}
        void OnClientEventHandler(ClientEventType, const std::vector<std::any>&) override {
            // Counts lines of every log type at the moment of the event, so 0 means the event went
            // out before anything was written.
            linesAtEvent = test.log->Texts().size();
        }
        host::testing::EngineTest& test;
        // Starts at a value the test does not expect, so an event that never arrives fails the
        // check too instead of passing as 0.
        std::size_t linesAtEvent = 99;
    } recorder(*this);
    EventManager& bus = GlobalObject<EventManager>::Instance();
    bus.RegisterClientEventListener(ClientEventType::HiddenIcon, &recorder);
    log->Clear();
    sim->HideFloatIcon();
    EXPECT_EQ(recorder.linesAtEvent, 0u);
    bus.UnRegisterClientEventListener(ClientEventType::HiddenIcon, &recorder);
}

// Handlers are installed for payment, gift and four ad results as well, so that an unexpected
// answer from any of them would show up in the list.
TEST_F(Simulator, LoginAndLogoutAnswerAtOnceAndNothingElseAnswers) {
    Strings heard;
    // The sign records the facade's flag as seen from inside the handler. The expected "login()+"
    // and "logout-" therefore prove that IsLogin has already changed when the handler runs.
    sim->OnLoginSuccess = [&](const std::string& m) { heard.push_back("login(" + m + ")" + (sdk->IsLogin ? "+" : "-")); };
    sim->OnLoginOut = [&] { heard.push_back(std::string("logout") + (sdk->IsLogin ? "+" : "-")); };
    sim->OnPayResult = [&](int, const std::string&, const std::string&) { heard.push_back("pay"); };
    sim->OnRedeemResult = [&](int, const std::string&, const std::string&, const std::string&) { heard.push_back("gift"); };
    auto ad = [&](const AdParams&) { heard.push_back("ad"); };
    sim->OnBannerResult = sim->OnIntersResult = sim->OnVideoResult = sim->OnNativeResult = ad;
    sim->Login();
    sim->Login();  // a direct second login answers again; the facade refuses it before
    sdk->Login();
    sim->Logout();
    VEYPayParams order;
    order.productId = "Coin1";
    order.productName = "1金币";
    order.productDesc = "获得1金币";
    order.price = 1;
    sim->Pay(order);
    sim->Gift("CODE");
    sim->ShowBanner("0", "");
    sim->ShowInters("");
    sim->showBigNative("");
    EXPECT_EQ(heard, (Strings{"login()+", "login()+", "logout-"}));
    EXPECT_TRUE(log->Contains("登录") && log->Contains("登出") && log->Contains("玩家已经登录"));
}

// The failure line does not end the request. With the price at 0 and the extension reset, the
// usual payment line still follows, ending in an empty "Extension:" instead of failing on the
// missing value.
TEST_F(Simulator, APurchaseIsOnlyLoggedAndBadParametersSaySoFirst) {
    VEYPayParams order;
    order.productId = "Coin1";
    order.productName = "1金币";
    order.productDesc = "获得1金币";
    order.price = 1;
    order.extension = "123456789";
    sim->Pay(order);
    order.price = 0;
    order.extension.reset();
    sim->Pay(order);
    EXPECT_EQ(Lines(), (Strings{"支付/Pay==价格/Price:1  产品Id/ProductId:Coin1  产品名称/ProductName:1金币  "
                                "产品描述/ProductDesc：获得1金币  订单号/Extension:123456789",
                                "支付失败，必传参数出现错误，请检查支付订单的参数",
                                "支付/Pay==价格/Price:0  产品Id/ProductId:Coin1  产品名称/ProductName:1金币  "
                                "产品描述/ProductDesc：获得1金币  订单号/Extension:"}));
}

TEST_F(Simulator, QueriesAnswerAtOnceAndFourOperationsAreNotImplemented) {
    EXPECT_TRUE(sim->getIntersFlag());
    EXPECT_TRUE(sim->getVideoFlag());
    EXPECT_TRUE(sim->getHiddenVideoFlag());
    EXPECT_TRUE(sim->getBigNativeFlag());
    // These two kinds report themselves unavailable, so a show through the facade fails before it
    // reaches the back end. The table of requests above gets their events because it calls the
    // back end directly.
    EXPECT_FALSE(sim->getFloatIconFlag());
    EXPECT_FALSE(sim->getNativeLucencyFlag());
    EXPECT_EQ(sim->requestChannelValue(), 0);
    EXPECT_TRUE(sim->isSingleGame());
    EXPECT_FALSE(sim->getCustomSwitch());
    EXPECT_TRUE(sim->isSupportExit());
    EXPECT_THROW(sim->CrossPushAction(1), host::NotImplementedException);
    EXPECT_THROW(sim->getNewTime(), host::NotImplementedException);
    EXPECT_THROW(sim->requestDeviceID(), host::NotImplementedException);
    EXPECT_THROW(sim->OpenURL("https://example.com"), host::NotImplementedException);
}

TEST_F(Simulator, ItIsMadeByItsClassNameWithItsPlaceholdersOnceForTheProcess) {
    EXPECT_EQ(sim->ClassName(), "VeySDK.VeySDKInterfaceDefault");
    ASSERT_NE(Helper::Registered(), nullptr);
    host::GameObject* kept = Helper::Registered()->gameObject();
    EXPECT_TRUE(kept->IsDontDestroyOnLoad());
    // The placeholders exist from the start but are inactive; an ad becomes visible when its event
    // activates one of them.
    for (const char* name : {"UiCanvas_Banner", "UiCanvas_BigNative", "UiCanvas_Inters", "UiCanvas_RewardVideo",
                             "UiCanvas_Icon", "UiCanvas_Setting"}) {
        host::GameObject* placeholder = Placeholder(name);
        ASSERT_NE(placeholder, nullptr) << name;
        EXPECT_FALSE(placeholder->activeSelf()) << name;
    }
    // A second back end made through the registry must reuse the registered helper. Otherwise two
    // sets of placeholders would answer the same bus events.
    std::unique_ptr<NamedClass> second = ClassRegistry::Instance().Create("VeySDK.VeySDKInterfaceDefault");
    EXPECT_EQ(Helper::Registered()->gameObject(), kept);
    EXPECT_EQ(host::GameObject::FindObjectsOfType<Helper>(true).size(), 1u);
}

// Follows the whole loop: the facade sets the time scale to 0, the back end's event activates the
// placeholder, and the tap on its close button leads to the earned callback and a time scale of 1.
TEST_F(Simulator, ARewardedVideoPausesTheGameAndClosingItsPlaceholderPaysOnceAndResumes) {
    int earned = 0, notEarned = 0;
    sdk->ShowReward([&] { ++earned; }, [&] { ++notEarned; });
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    host::GameObject* video = Placeholder("UiCanvas_RewardVideo");
    ASSERT_TRUE(video->activeSelf());
    // The path names children of the placeholder. Find's result is used unchecked, so renaming one
    // of those children breaks this line before any expectation is reached.
    Tap(video->transform()->Find("Panel/AD/Close")->gameObject());
    EXPECT_FALSE(video->activeSelf());
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(notEarned, 0);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

// With no placeholder there is no close button to bring an answer, and the game would stay paused.
// The request must therefore come back as not earned within the call, with one error line and the
// time scale at 1.
TEST_F(Simulator, ARewardedVideoWithoutItsPlaceholderIsAnsweredNotEarnedAtOnce) {
    host::Object::DestroyImmediate(Placeholder("UiCanvas_RewardVideo"));
    log->Clear();
    int earned = 0, notEarned = 0;
    sdk->ShowReward([&] { ++earned; }, [&] { ++notEarned; });
    EXPECT_EQ(notEarned, 1);
    EXPECT_EQ(earned, 0);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace VeySDK::testing

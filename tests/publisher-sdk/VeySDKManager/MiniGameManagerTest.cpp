/*
 * Checks the mini-game back end, which wraps a platform back end made by class name and falls back
 * to the simulator when none can be made. Tests register a recording class under the platform's
 * name, build the manager and compare what arrives. Channel operations and availability queries go
 * through to the platform. Analytics go to the SDK's analytics instead, some queries are answered
 * from static settings, and results are raised on the wrapper itself.
 */
#include "publisher-sdk/VeySDKManager/MiniGameManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/NotImplementedException.h"
#include "publisher-sdk/WEBGL/MiniSDKConfig.h"
#include "publisher-sdk/WEBGL/QdnControl.h"
#include "tests/publisher-sdk/support/RecordingAnalytics.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace VeySDK::testing {
namespace {

using Channel = GameSetting::ChannelType;
using Strings = std::vector<std::string>;

// Can be made by name but is not a back end, for the wrong-type fallback.
class NotABackEnd : public NamedClass {};

// The recording back end that also records the platform extras with callbacks, calling each back once.
class PlatformProbe : public RecordingVeySDKInterface {
public:
    void CreateShortcut(BoolAction done) override {
        Record("CreateShortcut");
        done(true);
    }
    void FollowUserProfile(BoolAction done) override {
        Record("FollowUserProfile");
        // Answers false where CreateShortcut answers true, so a wrapper that passed on a fixed
        // value would be noticed.
        done(false);
    }
    // Calls the show callback and leaves the other three alone, so a caller may pass them empty.
    void showGridGame(int type, int sizeType, int top, int left, Action show, Action, TextAction, Action) override {
        Record("showGridGame(" + std::to_string(type) + "," + std::to_string(sizeType) + "," + std::to_string(top) + "," +
               std::to_string(left) + ")");
        show();
    }
    void hideGridGame(int type) override { Record("hideGridGame(" + std::to_string(type) + ")"); }
    void startVRecorder(int maxtime, TextAction onSuccess, FailAction) override {
        Record("startVRecorder(" + std::to_string(maxtime) + ")");
        onSuccess("started");
    }
    // Answers through the failure callback, so that this path is tested too; the success callback
    // may be empty here.
    void stopVRecorder(TextAction, FailAction onFail) override {
        Record("stopVRecorder");
        onFail(3, "short");
    }
    // Hands back parsed JSON rather than text, as this operation's callback expects.
    void shareVRecorder(std::function<void(const nlohmann::json&)> onSuccess, TextAction) override {
        Record("shareVRecorder");
        onSuccess(nlohmann::json{{"shared", true}});
    }
    void showSideBar(Action onSuccess, FailAction) override {
        Record("showSideBar");
        onSuccess();
    }
    void kspayDiscount(std::function<void(bool, const std::string&)> callback) override {
        Record("kspayDiscount");
        callback(true, "{}");
    }
};

class MiniGameManagerTest : public SdkTest {
public:
    // These settings are static and outlive the test, so they are put back here whether or not the
    // test changed them.
    ~MiniGameManagerTest() override {
        MiniSDKConfig::channelId = 0;
        MiniSDKConfig::onlineGame = false;
        QdnControl::Instance().customSwitch = false;
    }
    // A TikTok build whose platform back end is a recording fake.
    // The build setting on one channel (a test may switch channels).
    static void On(Channel channel) { GameSetting::Instance()->appChannelType = channel; }
    void RegisterFakeTikTok() {
        On(Channel::TiKTok);
        ClassRegistry::Instance().Register("TiTokInterfaceMini", [this] {
            auto made = std::make_unique<RecordingVeySDKInterface>();
            // fake is set when the factory runs, not at registration, so it must not be used
            // before a manager has been built. It is a plain pointer to an object owned elsewhere
            // and is valid only while that back end lives.
            fake = made.get();
            return made;
        });
    }
    std::unique_ptr<MiniGameManager> OnFakeTikTok() {
        RegisterFakeTikTok();
        return std::make_unique<MiniGameManager>();
    }
};

TEST_F(MiniGameManagerTest, EachMiniChannelMakesItsNamedBackEndAndLogsTheVersion) {
    // The class names are looked up exactly as written, and the HuaWei one carries a namespace
    // prefix that the others lack.
    const struct {
        Channel channel;
        const char* name;
    } cases[] = {
        {Channel::WeiXin, "WXInterfaceMini"},          {Channel::TiKTok, "TiTokInterfaceMini"},
        {Channel::HuaWei, "VeySDK.HuaWeiInterfaceMini"}, {Channel::Oppo, "OppoInterfaceMini"},
        {Channel::ViVo, "VivoInterfaceMini"},          {Channel::XiaoMi, "XiaoMiInterfaceMini"},
        {Channel::KuaiShou, "KuaishouInterfaceMini"},
    };
    for (const auto& c : cases) {
        On(c.channel);
        // A fresh pointer for each row. Comparing it with inner() proves that the wrapped object
        // came from this row's factory.
        RecordingVeySDKInterface* made = nullptr;
        ClassRegistry::Instance().Register(c.name, [&made] {
            auto backEnd = std::make_unique<RecordingVeySDKInterface>();
            made = backEnd.get();
            return backEnd;
        });
        // Clears the version line of the previous row, which would otherwise satisfy the check
        // below.
        log->Clear();
        MiniGameManager manager;
        EXPECT_EQ(&manager.inner(), made) << c.name;
        EXPECT_TRUE(log->Contains("MiniGameManager.........1.0.6")) << c.name;
        // The factory refers to made, a local of this loop body, so it must not stay registered
        // after the row ends.
        ClassRegistry::Instance().Unregister(c.name);
    }
}

TEST_F(MiniGameManagerTest, OtherChannelsAndUnusableClassesRunOnTheSimulator) {
    // A channel without a mini-game class goes to the simulator by design, so no error is logged.
    // The three cases that follow do name a class and must log one error each.
    On(Channel::Android);
    log->Clear();
    EXPECT_EQ(MiniGameManager().inner().ClassName(), "VeySDK.VeySDKInterfaceDefault");
    EXPECT_EQ(log->Texts(host::LogType::Error), Strings{});

    On(Channel::TiKTok);  // no such class in this build
    log->Clear();
    EXPECT_EQ(MiniGameManager().inner().ClassName(), "VeySDK.VeySDKInterfaceDefault");
    ASSERT_EQ(log->Texts(host::LogType::Error).size(), 1u);
    // The error has to name the class that could not be made, so the log tells which platform part
    // is absent.
    EXPECT_NE(log->Texts(host::LogType::Error)[0].find("TiTokInterfaceMini"), std::string::npos);
    // The version line is written even when the platform could not be made.
    EXPECT_TRUE(log->Contains("MiniGameManager.........1.0.6"));

    // Made without trouble but of the wrong type, which must end in the same fallback as a missing
    // class.
    ClassRegistry::Instance().Register("TiTokInterfaceMini", [] { return std::make_unique<NotABackEnd>(); });
    log->Clear();
    EXPECT_EQ(MiniGameManager().inner().ClassName(), "VeySDK.VeySDKInterfaceDefault");
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);

    ClassRegistry::Instance().Register("TiTokInterfaceMini",
                                       []() -> std::unique_ptr<NamedClass> { throw std::runtime_error("no platform"); });
    log->Clear();
    EXPECT_EQ(MiniGameManager().inner().ClassName(), "VeySDK.VeySDKInterfaceDefault");
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

TEST_F(MiniGameManagerTest, ChannelOperationsReachThePlatformWithTheirArguments) {
    auto manager = OnFakeTikTok();
    VEYPayParams pay;
    pay.productId = "gems_60";
    manager->Login();
    manager->Pay(pay);
    manager->SetPropDeliveredComplete("order-9");
    manager->ShowReward("hint");
    // The second argument is not passed on: the platform records ShowBanner(bottom,) with nothing
    // after the comma.
    manager->ShowBanner("bottom", "ignored");
    manager->ShowFloatIcon(1.5f, 2, "icon");
    manager->CentermutualPush(3);
    manager->setGameArchive("v2", "{}");
    manager->getBlockedWords("word");
    manager->Openforum();
    EXPECT_EQ(fake->calls, (Strings{"Login", "Pay(gems_60)", "SetPropDeliveredComplete(order-9)", "ShowReward(hint)",
                                    "ShowBanner(bottom,)", "ShowFloatIcon(1.5,2,icon)", "CentermutualPush(3)",
                                    "setGameArchive(v2,{})", "getBlockedWords(word)", "Openforum"}));

    // The two answers are opposite, so a query wired to the other flag would fail.
    fake->videoFlag = false;
    fake->intersFlag = true;
    EXPECT_FALSE(manager->getVideoFlag());
    EXPECT_TRUE(manager->getIntersFlag());
}

TEST_F(MiniGameManagerTest, EveryForwardedOperationReachesThePlatformWithItsArgumentsAndAnswers) {
    On(Channel::TiKTok);
    // Filled in by the factory when the manager is built, and checked for null before use.
    PlatformProbe* probe = nullptr;
    ClassRegistry::Instance().Register("TiTokInterfaceMini", [&probe] {
        auto made = std::make_unique<PlatformProbe>();
        probe = made.get();
        return made;
    });
    MiniGameManager manager;
    ASSERT_NE(probe, nullptr);
    VEYPayParams pay;
    pay.productId = "gems_60";
    VEYUserExtraData role;
    // Collects what the callbacks deliver, in order, apart from the calls recorded by the
    // platform. That way both directions of an operation are checked.
    Strings answers;
    auto heard = [&](std::string what) { answers.push_back(std::move(what)); };

    manager.Login();
    manager.Logout();
    manager.switchAccount();
    manager.submitExtraData(role);
    manager.Exit();
    manager.Pay(pay);
    manager.SetPropDeliveredComplete("order-9");
    manager.Gift("CODE");
    manager.ShowSplash("s");
    manager.ShowBanner("top", "dropped");
    manager.HideBanner();
    manager.ShowInters("i");
    manager.ShowReward("r");
    manager.ShowHiddenVideo("h");
    manager.showBigNative("b");
    manager.hideBigNative();
    manager.ShowFloatIcon(1, 2, "f");
    manager.HideFloatIcon();
    manager.ShowNativeLucency(3, 4, "n");
    manager.HideNativeLucency();
    manager.CentermutualPush(5);
    manager.CrossPushAction(6);
    manager.setGameArchive("v1", "{}");
    manager.getGameArchive("v1");
    manager.ClearGameArchive("v1");
    manager.showProtocol();
    manager.showUserAgreement();
    manager.getGameObbRes("2");
    manager.getBlockedWords("w");
    manager.Openforum();
    manager.CreateShortcut([&](bool ok) { heard(ok ? "shortcut" : "no shortcut"); });
    manager.FollowUserProfile([&](bool ok) { heard(ok ? "followed" : "not followed"); });
    // The empty callbacks here and below are the ones the probe does not call.
    manager.showGridGame(1, 2, 3, 4, [&] { heard("grid shown"); }, {}, {}, {});
    manager.hideGridGame(1);
    manager.startVRecorder(30, [&](const std::string& text) { heard(text); }, {});
    // This operation answers by failure, so the success callback is the empty one.
    manager.stopVRecorder({}, [&](int code, const std::string& text) { heard(std::to_string(code) + text); });
    manager.shareVRecorder([&](const nlohmann::json& j) { heard(j.dump()); }, {});
    manager.showSideBar([&] { heard("side bar"); }, {});
    manager.kspayDiscount([&](bool ok, const std::string& data) { heard((ok ? "ok " : "not ok ") + data); });
    // The list must match the calls above in number and order. An operation added there needs its
    // record at the same place here.
    EXPECT_EQ(probe->calls,
              (Strings{"Login", "Logout", "switchAccount", "submitExtraData(" + role.ToJson().dump() + ")", "Exit",
                       "Pay(gems_60)", "SetPropDeliveredComplete(order-9)", "Gift(CODE)", "ShowSplash(s)",
                       "ShowBanner(top,)", "HideBanner", "ShowInters(i)", "ShowReward(r)", "ShowHiddenVideo(h)",
                       "showBigNative(b)", "hideBigNative", "ShowFloatIcon(1,2,f)", "HideFloatIcon",
                       "ShowNativeLucency(3,4,n)", "HideNativeLucency", "CentermutualPush(5)", "CrossPushAction(6)",
                       "setGameArchive(v1,{})", "getGameArchive(v1)", "ClearGameArchive(v1)", "showProtocol",
                       "showUserAgreement", "getGameObbRes(2)", "getBlockedWords(w)", "Openforum", "CreateShortcut",
                       "FollowUserProfile", "showGridGame(1,2,3,4)", "hideGridGame(1)", "startVRecorder(30)",
                       "stopVRecorder", "shareVRecorder", "showSideBar", "kspayDiscount"}));
    // One entry for each of the eight operations that take callbacks. The recorder's failure gives
    // "3short", its code 3 and text "short" joined without a space.
    EXPECT_EQ(answers, (Strings{"shortcut", "not followed", "grid shown", "started", "3short", R"({"shared":true})",
                                "side bar", "ok {}"}));

    // The six availability queries, each answered by the platform, both ways.
    const struct {
        // Each row pairs a flag of the recording back end with the query that must return it, both
        // as member pointers, so one loop serves the six.
        bool RecordingVeySDKInterface::*flag;
        bool (MiniGameManager::*query)();
    } flags[] = {
        {&RecordingVeySDKInterface::intersFlag, &MiniGameManager::getIntersFlag},
        {&RecordingVeySDKInterface::videoFlag, &MiniGameManager::getVideoFlag},
        {&RecordingVeySDKInterface::hiddenVideoFlag, &MiniGameManager::getHiddenVideoFlag},
        {&RecordingVeySDKInterface::bigNativeFlag, &MiniGameManager::getBigNativeFlag},
        {&RecordingVeySDKInterface::floatIconFlag, &MiniGameManager::getFloatIconFlag},
        {&RecordingVeySDKInterface::nativeLucencyFlag, &MiniGameManager::getNativeLucencyFlag},
    };
    for (const auto& f : flags) {
        // Both values are tried, since a query that returned a constant would pass with one of
        // them.
        for (bool value : {true, false}) {
            probe->*f.flag = value;
            EXPECT_EQ((manager.*f.query)(), value);
        }
    }
}

TEST_F(MiniGameManagerTest, AnalyticsAndPlatformExtrasNeverReachThePlatform) {
    auto manager = OnFakeTikTok();
    // No analytics type is set in this test, so these events have nowhere to go and must be
    // dropped without an error.
    manager->UmCustomEvent("level_win", std::string(R"({"level":3})"));
    manager->UmCustomEvent("tap", std::nullopt);
    manager->UmRegisterEvent("{}");
    manager->setUserProperty("{}");
    manager->setUserSetOnce("{}");
    manager->setTrackUserAdd("{}");
    manager->OpenMoreGame();
    manager->setVibrator(30);
    manager->updateApk();
    manager->callSpecialFinc("f", std::nullopt);
    manager->Rate("app");
    // Answered by the wrapper itself, without asking the platform.
    EXPECT_FALSE(manager->isSupportExit());
    EXPECT_TRUE(fake->calls.empty());
    // These two throw, unlike the calls above, which quietly do nothing.
    EXPECT_THROW(manager->requestDeviceID(), host::NotImplementedException);
    EXPECT_THROW(manager->OpenURL("https://example.org"), host::NotImplementedException);
}

TEST_F(MiniGameManagerTest, AnalyticsGoToTheSdkAnalyticsBackEndUnderTheirNamesakes) {
    Setting(Channel::TiKTok, GameSetting::AnalyticsType::GravityEngine);
    Strings analytics;
    // The recorder writes into the local list, separate from fake->calls, so the test can tell
    // which side received a call.
    ClassRegistry::Instance().Register("VeyGravityEngine", [&] { return std::make_unique<RecordingAnalytics>(analytics); });
    // Both classes have to be registered before the manager is built.
    RegisterFakeTikTok();
    MiniGameManager manager;
    manager.UmCustomEvent("level_win", std::string(R"({"level":3})"));
    manager.UmCustomEvent("tap", std::nullopt);
    manager.UmRegisterEvent("reg");
    manager.setUserProperty("p");
    manager.setUserSetOnce("o");
    manager.setTrackUserAdd("a");
    // The names change on the way: UmCustomEvent arrives as setCustom and UmRegisterEvent as
    // setRegister, while the property calls keep theirs. An event without data arrives with an
    // empty string. Init comes first although the test never calls it.
    EXPECT_EQ(analytics, (Strings{"Init", R"(setCustom(level_win,{"level":3}))", "setCustom(tap,)", "setRegister(reg)",
                                  "setUserProperty(p)", "setUserSetOnce(o)", "setTrackUserAdd(a)"}));
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(MiniGameManagerTest, QueriesAnswerFromThePlatformSettings) {
    auto manager = OnFakeTikTok();
    MiniSDKConfig::channelId = 4101;
    MiniSDKConfig::onlineGame = true;
    QdnControl::Instance().customSwitch = true;
    EXPECT_EQ(manager->requestChannelValue(), 4101);
    // The answer is the opposite of onlineGame.
    EXPECT_FALSE(manager->isSingleGame());
    EXPECT_TRUE(manager->getCustomSwitch());
    MiniSDKConfig::onlineGame = false;
    // The flag was changed after the manager was built, so the setting is read at each call and
    // not stored.
    EXPECT_TRUE(manager->isSingleGame());

    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Both values are milliseconds since the Unix epoch. The tolerance is a minute, so a slow run
    // passes while a value in seconds would fail.
    EXPECT_NEAR(static_cast<double>(manager->getNewTime()), static_cast<double>(now), 60'000.0);
}

TEST_F(MiniGameManagerTest, ResultsAreRaisedOnTheSelectedBackEndNotHandedToThePlatform) {
    RegisterFakeTikTok();
    VeySDKManager* facade = VeySDKManager::Instance();
    ASSERT_NE(facade, nullptr);
    // Logged in beforehand, so that the purchase goes straight to the back end.
    facade->IsLogin = true;
    VEYPayParams pay;
    pay.productId = "gems_60";
    pay.productName = "Gems";
    pay.productDesc = "60 gems";
    int paid = 0;
    facade->PayCall(pay, [&](const VEYPayParams&) { ++paid; }, {});
    // The handler has to be looked for on this object, the wrapper chosen by the facade, and not
    // on the platform inside it.
    VeySDKInterface& selected = VeySDKManager::_veySDKInterface();
    EXPECT_EQ(selected.ClassName(), "MiniGameManager");
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->calls, Strings{"Pay(gems_60)"});
    // The platform receives the order but no result handler, so a result raised on it would not
    // reach the facade.
    EXPECT_FALSE(static_cast<bool>(fake->OnPayResult));
    ASSERT_TRUE(static_cast<bool>(selected.OnPayResult));
    selected.OnPayResult(0, "gems_60", "order-1");
    // Raising the result on the wrapper runs the success callback given to PayCall, once.
    EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace VeySDK::testing

/*
 * Pins down what the facade does between a game and its back end: which requests it lets through,
 * which it answers itself, and how back-end answers become callbacks. A recording back end,
 * `fake`, lists the calls that reach it, and tests play the channel by invoking the delegates the
 * facade installed on it. Show requests must therefore come before the status or reward that
 * answers them. Login state, pending ad data and the time scale are the state that lasts between
 * calls, and many tests check what is left of it after a failure.
 */
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/assets/SceneManager.h"
#include "host/input/Input.h"
#include "publisher-sdk/VeySDKManager/CallSpecialFinc.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace VeySDK::testing {
namespace {

using Strings = std::vector<std::string>;

// Gives each test a facade on the recording back end, plus `heard`, which collects callback names
// in the order they ran.
class Facade : public SdkTest {
public:
    Facade() : sdk(FacadeOnFake()) {}

    // Status callbacks that write their names into `heard`.
    VeySDKManager::AdCallbacks Heard() {
        // Filled by position: shown, failed, clicked, closed. Reordering the members of
        // AdCallbacks would attach these words to the wrong statuses.
        return {[this] { heard.push_back("shown"); }, [this] { heard.push_back("failed"); },
                [this] { heard.push_back("clicked"); }, [this] { heard.push_back("closed"); }};
    }
    // The word is copied into the callback, so it stays valid when the answer comes long after
    // this call has returned.
    VeySDKManager::Callback Say(std::string word) {
        return [this, word] { heard.push_back(word); };
    }
    // Builds the kind of record a channel reports. The tests vary just the ad type and the status,
    // the two values that decide which callback runs.
    static AdParams Status(int adType, int adStatus) {
        AdParams ad;
        ad.platform = "android";
        ad.adType = adType;
        ad.adStatus = adStatus;
        return ad;
    }

    VeySDKManager* sdk;
    Strings heard;
};

TEST_F(Facade, IsMadeOnceOnAKeptObjectWithTheReceiverAndTheVersionLine) {
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->gameObject()->name(), "VeySDKManager");
    EXPECT_TRUE(sdk->gameObject()->IsDontDestroyOnLoad());
    host::GameObject* receiver = host::GameObject::Find("VeyReceive");
    ASSERT_NE(receiver, nullptr);
    EXPECT_TRUE(receiver->IsDontDestroyOnLoad());
    EXPECT_EQ(VeySDKManager::Instance(), sdk);
    EXPECT_EQ(log->Count("VEYSDK StageSDK版本号：1.7.0"), 1u);
    EXPECT_FALSE(sdk->IsLogin);

    // Loads another scene to prove that the facade and the receiver survive the change; the frames
    // give the asynchronous load time to finish.
    auto& scenes = engine->Service<host::SceneManager>();
    scenes.RegisterScene("scene_menu", [] {});
    scenes.LoadSceneAsync("scene_menu");
    Frames(3);
    EXPECT_EQ(VeySDKManager::Instance(), sdk);
    EXPECT_NE(host::GameObject::Find("VeyReceive"), nullptr);
}

// A component placed in a scene by hand must not become the shared instance. The reset comes first
// so that Instance() has to make one while the stray already exists.
TEST_F(Facade, DoesNotAdoptAComponentFoundInTheScene) {
    VeySDKManager::ResetForTests(std::make_unique<RecordingVeySDKInterface>());
    VeySDKManager* stray = host::GameObject::Create("stray")->AddComponent<VeySDKManager>();
    VeySDKManager* made = VeySDKManager::Instance();
    EXPECT_NE(made, stray);
    EXPECT_EQ(made->gameObject()->name(), "VeySDKManager");
}

TEST_F(Facade, DestroyingItsObjectQuitsTheApplication) {
    EXPECT_FALSE(engine->quitRequested());
    host::Object::Destroy(sdk->gameObject());
    // Destroy takes effect with the frame, not at the call, so the quit request can be checked
    // only after one has run.
    Frame();
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(Facade, ReportsTheScreenSize) {
    host::Screen::SetResolution(540, 960);
    EXPECT_EQ(sdk->getWidth(), 540);
    EXPECT_EQ(sdk->getHeight(), 960);
}

TEST_F(Facade, AccountRequestsDependOnTheLogin) {
    // Neither request may reach the back end while nobody is logged in, which is why the list
    // after the next Login holds that one call alone.
    sdk->LogOut();
    sdk->SwitchAccount();
    EXPECT_TRUE(log->Contains("玩家未登录，请直接登录账号，无需切换账号"));
    sdk->Login();
    EXPECT_EQ(fake->calls, Strings{"Login"});
    // The recording back end does not answer a login, so the flag is set by hand here and in the
    // tests below.
    sdk->IsLogin = true;
    sdk->Login();
    EXPECT_TRUE(log->Contains("玩家已经登录"));
    sdk->SwitchAccount();
    sdk->LogOut();
    sdk->Exit();
    EXPECT_EQ(fake->calls, (Strings{"Login", "switchAccount", "Logout", "Exit"}));
}

TEST_F(Facade, PayWhileLoggedOutOnlyAsksForALogin) {
    VEYPayParams order;
    order.productId = "gems_60";
    sdk->Pay(order);
    EXPECT_EQ(fake->calls, Strings{"Login"});
    // The refused order is not kept for later: after the login just the new Pay is recorded, not
    // two.
    sdk->IsLogin = true;
    sdk->Pay(order);
    sdk->SetPropDeliveredComplete("order-9");
    sdk->GetGift("CODE1");
    EXPECT_EQ(fake->calls, (Strings{"Login", "Pay(gems_60)", "SetPropDeliveredComplete(order-9)", "Gift(CODE1)"}));
}

// Result code 0 runs the paid callback and 1 the failed one. Each gets a copy of the order in
// which the product and order ids come from the result, while the rest, such as the product name,
// stays as ordered.
TEST_F(Facade, PayCallHandsTheResultsIdsToItsCallbacks) {
    VEYPayParams order;
    order.productId = "gems_60";
    order.productName = "60 gems";
    std::vector<VEYPayParams> paid, failed;
    auto onPaid = [&](const VEYPayParams& p) { paid.push_back(p); };
    auto onFailed = [&](const VEYPayParams& p) { failed.push_back(p); };
    sdk->PayCall(order, onPaid, onFailed);
    EXPECT_EQ(fake->calls, Strings{"Login"});
    // While logged out, PayCall asks for a login and leaves the result delegate unset, so a stray
    // result could not be matched with an order that was never sent.
    EXPECT_FALSE(fake->OnPayResult);

    sdk->IsLogin = true;
    sdk->PayCall(order, onPaid, onFailed);
    ASSERT_TRUE(fake->OnPayResult);
    fake->OnPayResult(0, "gems_60_b", "order-1");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].productId, "gems_60_b");
    EXPECT_EQ(paid[0].orderId, "order-1");
    EXPECT_EQ(paid[0].productName, "60 gems");
    EXPECT_TRUE(log->Contains("支付成功") && log->Contains("Payment successful"));

    fake->OnPayResult(1, "gems_60", "order-2");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].orderId, "order-2");
    EXPECT_TRUE(log->Contains("支付失败") && log->Contains("Payment failed"));

    // A code other than 0 or 1 runs neither callback, so the total stays at one paid and one
    // failed.
    fake->OnPayResult(2, "gems_60", "order-3");
    EXPECT_EQ(paid.size() + failed.size(), 2u);
}

// Each ad kind: how to show it with data, its flag, its status delegate and its adType.
struct AdKind {
    const char* name;
    std::function<void(VeySDKManager&, std::string data, VeySDKManager::AdCallbacks)> show;
    // A pointer to member lets one loop switch off the flag of whichever kind it is on. It is null
    // for splash and banner, so it must be tested before use.
    bool RecordingVeySDKInterface::*flag;  // none when the kind has no availability check
    // Names the back-end delegate that carries this kind's statuses. Rewarded and hidden videos
    // share OnVideoResult as well as the ad type.
    VeySDKInterface::AdAction VeySDKInterface::*status;
    int adType;
    const char* backEndCall;  // what the back end records for data "d"
    // True where a failed load already counts as a failed show, which holds for splash and banner.
    // For the other kinds a failed load runs no callback.
    bool loadFailureFails;
};

std::vector<AdKind> AdKinds() {
    using M = VeySDKManager;
    using R = RecordingVeySDKInterface;
    using I = VeySDKInterface;
    // The order matches the members of AdKind. Both video rows pass empty reward callbacks, so
    // these tests see the status callbacks alone.
    return {
        {"splash", [](M& m, std::string d, M::AdCallbacks c) { m.ShowSplash(std::move(d), std::move(c)); }, nullptr,
         &I::OnSplashResult, AdParams::AD_TYPE_SPLASH, "ShowSplash(d)", true},
        {"banner", [](M& m, std::string d, M::AdCallbacks c) { m.ShowBanners("1", std::move(d), std::move(c)); },
         nullptr, &I::OnBannerResult, AdParams::AD_TYPE_BANNER, "ShowBanner(1,d)", true},
        {"interstitial", [](M& m, std::string d, M::AdCallbacks c) { m.ShowInters(std::move(d), std::move(c)); },
         &R::intersFlag, &I::OnIntersResult, AdParams::AD_TYPE_INTERSTITIAL, "ShowInters(d)", false},
        {"rewarded video", [](M& m, std::string d, M::AdCallbacks c) { m.ShowReward(std::move(d), {}, {}, std::move(c)); },
         &R::videoFlag, &I::OnVideoResult, AdParams::AD_TYPE_VIDEO, "ShowReward(d)", false},
        {"hidden video",
         [](M& m, std::string d, M::AdCallbacks c) { m.ShowHidenVideo(std::move(d), {}, {}, std::move(c)); },
         &R::hiddenVideoFlag, &I::OnVideoResult, AdParams::AD_TYPE_VIDEO, "ShowHiddenVideo(d)", false},
        {"big native", [](M& m, std::string d, M::AdCallbacks c) { m.ShowBigNative(std::move(d), std::move(c)); },
         &R::bigNativeFlag, &I::OnNativeResult, AdParams::AD_TYPE_NATIVEBIG, "showBigNative(d)", false},
        {"floating icon",
         [](M& m, std::string d, M::AdCallbacks c) { m.ShowFloatIcon(1.5f, 2, std::move(d), std::move(c)); },
         &R::floatIconFlag, &I::OnFloatIconResult, AdParams::AD_TYPE_FLOAT_ICON, "ShowFloatIcon(1.5,2,d)", false},
        {"transparent native",
         [](M& m, std::string d, M::AdCallbacks c) { m.ShowNativeLucency(3, 4, std::move(d), std::move(c)); },
         &R::nativeLucencyFlag, &I::OnNativeLucencyResult, AdParams::AD_TYPE_NATIVE_LUCENCY,
         "ShowNativeLucency(3,4,d)", false},
    };
}

// For each kind, shows an ad with data "d" and then sends every status through the delegate the
// facade installed, to see which ones become callbacks.
TEST_F(Facade, EveryAdKindHandsItsPendingDataToTheBackEndOnceAndMapsItsStatuses) {
    for (const AdKind& kind : AdKinds()) {
        SCOPED_TRACE(kind.name);
        fake->calls.clear();
        heard.clear();
        kind.show(*sdk, "d", Heard());
        EXPECT_EQ(fake->calls, Strings{kind.backEndCall});
        // Read after the show, because it is the show that installs the delegate.
        const auto& status = fake->*kind.status;
        ASSERT_TRUE(status);
        status(Status(kind.adType, AdParams::AD_LOAD_SUCCESS));
        status(Status(kind.adType, AdParams::AD_LOAD_FAILED));
        status(Status(kind.adType, AdParams::AD_SHOW_SUCCESS));
        status(Status(kind.adType, AdParams::AD_SHOW_FAILED));
        status(Status(kind.adType, AdParams::AD_CLICK));
        status(Status(kind.adType, AdParams::AD_CLOSE));
        // A status outside the known set must be ignored, as a successful load is.
        status(Status(kind.adType, 503));
        // Picks a type that differs from the kind under test: kind 1 gets a record of type 2, and
        // every other kind gets type 1.
        status(Status(kind.adType == 1 ? 2 : 1, AdParams::AD_SHOW_SUCCESS));  // another kind's record
        Strings expected = {"shown", "failed", "clicked", "closed"};
        // The failed load is sent before the successful show, so its extra "failed" belongs at the
        // front. A splash thus gives failed, shown, failed, clicked, closed.
        if (kind.loadFailureFails) expected.insert(expected.begin(), "failed");
        EXPECT_EQ(heard, expected);
    }
    // The joined text is empty only if every part is, so one comparison shows that all eight
    // pending values were used up.
    EXPECT_EQ(sdk->splashData + sdk->bannerData + sdk->intersData + sdk->rewardData + sdk->hidenVideoData +
                  sdk->bigNativeData + sdk->floatIconData + sdk->nativeLucencyData,
              "");
}

TEST_F(Facade, AnUnavailableAdFailsAtOnceAndKeepsItsData) {
    // A scale that is neither 0 nor 1 reveals both an unwanted pause and an unwanted resume.
    host::Engine::Current().SetTimeScale(0.5f);
    for (const AdKind& kind : AdKinds()) {
        // Splash and banner have no availability check, so they cannot be refused this way.
        if (!kind.flag) continue;
        SCOPED_TRACE(kind.name);
        fake->*kind.flag = false;
        fake->calls.clear();
        heard.clear();
        kind.show(*sdk, "kept", Heard());
        EXPECT_TRUE(fake->calls.empty());
        EXPECT_EQ(heard, Strings{"failed"});
        fake->*kind.flag = true;
    }
    EXPECT_EQ(sdk->intersData, "kept");
    EXPECT_EQ(sdk->rewardData, "kept");
    EXPECT_EQ(sdk->hidenVideoData, "kept");
    EXPECT_EQ(sdk->bigNativeData, "kept");
    EXPECT_EQ(sdk->floatIconData, "kept");
    EXPECT_EQ(sdk->nativeLucencyData, "kept");
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    // Shown without data of its own, the request takes what the refused one left behind. This is
    // why a refusal must not clear the pending value.
    sdk->ShowInters(Heard());
    EXPECT_EQ(fake->calls, Strings{"ShowInters(kept)"});
}

// The status callback runs before the reward's fail callback, and the game is not paused at all.
// The toast leaves one line during the call and another after the next frame, hence the Frame()
// between the two log checks.
TEST_F(Facade, AnUnavailableVideoFailsShowsTheToastAndFailsTheReward) {
    fake->videoFlag = false;
    sdk->ShowReward(Say("success"), Say("fail"), {.onAdShowFailed = Say("onAdShowFailed")});
    EXPECT_EQ(heard, (Strings{"onAdShowFailed", "fail"}));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_TRUE(log->Contains("ToastMgris nothing"));  // a bare world has no toast panel
    Frame();
    EXPECT_TRUE(log->Contains("ToastMgr has no panel or label to show \"暂时没有广告！\""));

    heard.clear();
    fake->hiddenVideoFlag = false;
    sdk->ShowHidenVideo(Say("success"), Say("fail"), {.onAdShowFailed = Say("onAdShowFailed")});
    EXPECT_EQ(heard, (Strings{"onAdShowFailed", "fail"}));
}

TEST_F(Facade, ARewardedVideoPausesTheGameUntilItsAnswer) {
    const struct {
        const char* code;
        // Code "1" means earned and "0" not earned. Any other code, such as "2", runs neither
        // callback but must still resume the game, or it would stay frozen.
        Strings heard;
    } cases[] = {{"1", {"success"}}, {"0", {"fail"}}, {"2", {}}};
    for (const auto& c : cases) {
        heard.clear();
        sdk->ShowReward(Say("success"), Say("fail"));
        EXPECT_FLOAT_EQ(timeScale(), 0.0f);
        fake->OnRewardVideo(c.code);
        EXPECT_EQ(heard, c.heard) << c.code;
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    }
}

// The back end may answer before its show call returns. If the facade paused only after that call,
// nothing would be left to resume the game and the scale would stay at 0.
TEST_F(Facade, ARewardAnsweredDuringTheShowEndsAtFullSpeed) {
    fake->onShowReward = [this] { fake->OnRewardVideo("1"); };
    sdk->ShowReward("slot", Say("success"), Say("fail"));
    EXPECT_EQ(heard, Strings{"success"});
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(sdk->rewardData, "");
}

TEST_F(Facade, ABackEndThatThrowsInsteadOfShowingLeavesTheGameRunning) {
    fake->onShowReward = [] { throw std::runtime_error("the channel is gone"); };
    // Two starting scales show that the earlier value is put back: after a start at 0.5 the game
    // must return to 0.5, not to 1.
    for (float scale : {1.0f, 0.5f}) {
        host::Engine::Current().SetTimeScale(scale);
        EXPECT_THROW(sdk->ShowReward("slot", Say("success"), Say("fail")), std::runtime_error);
        EXPECT_FLOAT_EQ(timeScale(), scale);
        EXPECT_EQ(sdk->rewardData, "slot");  // kept for the next show that reaches the back end
    }
    // The exception goes to the caller, so the fail callback is not run as well.
    EXPECT_TRUE(heard.empty());

    fake->onShowReward = [this] { fake->OnRewardVideo("1"); };
    // No data is passed here, yet the back end receives "slot": the value survived both failed
    // attempts and is used by the first show that succeeds.
    sdk->ShowReward(Say("success"), Say("fail"));
    EXPECT_EQ(heard, Strings{"success"});
    EXPECT_EQ(fake->calls.back(), "ShowReward(slot)");
}

// A failed show or a close resumes the game even if no reward answer ever comes. A successful show
// must not, since the video is then still playing.
TEST_F(Facade, AVideoThatFailsOrClosesWithoutAnAnswerResumesTheGame) {
    for (int status : {AdParams::AD_SHOW_FAILED, AdParams::AD_CLOSE}) {
        heard.clear();
        sdk->ShowReward(Say("success"), Say("fail"));
        ASSERT_FLOAT_EQ(timeScale(), 0.0f);
        fake->OnVideoResult(Status(AdParams::AD_TYPE_VIDEO, AdParams::AD_SHOW_SUCCESS));
        EXPECT_FLOAT_EQ(timeScale(), 0.0f);
        fake->OnVideoResult(Status(AdParams::AD_TYPE_VIDEO, status));
        EXPECT_FLOAT_EQ(timeScale(), 1.0f) << status;
        EXPECT_TRUE(heard.empty());  // only the reward answer decides success or fail
    }
}

TEST_F(Facade, AHiddenVideoMapsItsAnswerButNeverTouchesTheTimeScale) {
    host::Engine::Current().SetTimeScale(0.5f);
    sdk->ShowHidenVideo(Say("success"), Say("fail"));
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    fake->OnRewardVideo("1");
    // Both answers are delivered, so the first one does not detach the callbacks. Neither they nor
    // the close may move the scale from 0.5.
    fake->OnRewardVideo("0");
    fake->OnVideoResult(Status(AdParams::AD_TYPE_VIDEO, AdParams::AD_CLOSE));
    EXPECT_EQ(heard, (Strings{"success", "fail"}));
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
}

// The delegate checks the ad type of each record, so a banner's status sent through the video
// delegate is dropped.
TEST_F(Facade, ABannerStatusReachesNoCallbackOfAVideo) {
    sdk->ShowReward(Say("success"), Say("fail"), Heard());
    fake->OnVideoResult(Status(AdParams::AD_TYPE_BANNER, AdParams::AD_LOAD_FAILED));
    fake->OnVideoResult(Status(AdParams::AD_TYPE_BANNER, AdParams::AD_SHOW_SUCCESS));
    EXPECT_TRUE(heard.empty());
}

// Two flags are switched off and four left on, so a query wired to the wrong one of those two
// groups would show. The hide requests pass through without any check of login or availability.
TEST_F(Facade, AdFlagsAndHidesAreTheBackEnds) {
    fake->intersFlag = false;
    fake->floatIconFlag = false;
    EXPECT_FALSE(sdk->IsInterFlag());
    EXPECT_TRUE(sdk->IsVideoFlag());
    EXPECT_TRUE(sdk->IsHiddenVideoFlag());
    EXPECT_TRUE(sdk->IsBigNativeFlag());
    EXPECT_FALSE(sdk->getFloatIconFlag());
    EXPECT_TRUE(sdk->getNativeLucencyFlag());
    sdk->HidenBanner();
    sdk->HidenBigNative();
    sdk->HidenFloatIcon();
    sdk->HideNativeLucency();
    EXPECT_EQ(fake->calls, (Strings{"HideBanner", "hideBigNative", "HideFloatIcon", "HideNativeLucency"}));
}

TEST_F(Facade, AnalyticsEventsCarryTheirDataAsJsonInOrder) {
    sdk->UmCustomeEvent("open");
    sdk->UmCustomeEvents("E", "L");
    // The keys are given in reverse alphabetical order on purpose: the JSON must keep "zeta"
    // before "alpha", so a container that sorts its keys would fail here.
    sdk->UmCustomeEventDictionary("room_end", {{"zeta", "1"}, {"alpha", "won"}});
    sdk->SetUserProperty("u_1_level_3");
    sdk->setUserSetOnce("u_1_first_2");
    sdk->setTrackUserAdd("u_1_coins_5");
    EXPECT_EQ(fake->calls, (Strings{"UmCustomEvent(open,<none>)", "UmCustomEvent(E,{\"E\":\"L\"})",
                                    "UmCustomEvent(room_end,{\"zeta\":\"1\",\"alpha\":\"won\"})",
                                    "setUserProperty(u_1_level_3)", "setUserSetOnce(u_1_first_2)",
                                    "setTrackUserAdd(u_1_coins_5)"}));
}

TEST_F(Facade, AnEventTheJsonWriterRefusesIsNotSent) {
    // Neither byte can occur in UTF-8, so the event's data cannot be written as JSON. The event is
    // dropped whole with one error line, rather than sent without its data.
    sdk->UmCustomeEvents("E", "\xff\xfe");
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

// The callback gets the "gameArchive" member alone. A string arrives without its quotes, as in
// "saved", while an object arrives as JSON text, as in {"coins":3}.
TEST_F(Facade, ArchiveAnswersPassOnTheirGameArchiveMember) {
    Strings got;
    auto keep = [&](const std::string& text) { got.push_back(text); };
    sdk->SetGameArchive("v1", "{}", keep);
    fake->OnGameArchiveResult(R"({"gameArchive":"saved"})");
    sdk->GetGameArchive("v1", keep);
    fake->OnGameArchiveResult(R"({"gameArchive":{"coins":3}})");
    sdk->ClearGameArchive("v1", keep);
    // Four ways to be unusable: text that is not JSON, an array, an object without the member, and
    // a plain string that merely spells its name. Each costs one log line and leaves the callback
    // alone.
    for (const char* bad : {"not json", "[1,2]", R"({"other":1})", "\"gameArchive\""})
        fake->OnGameArchiveResult(bad);
    EXPECT_EQ(got, (Strings{"saved", "{\"coins\":3}"}));
    EXPECT_EQ(log->Count("VEYSDK the game archive answer is not an object with \"gameArchive\""), 4u);
    EXPECT_EQ(fake->calls, (Strings{"setGameArchive(v1,{})", "getGameArchive(v1)", "ClearGameArchive(v1)"}));
}

TEST_F(Facade, ResourceAndBlockedWordQueriesAnswerTheirCallbacks) {
    std::string resource;
    sdk->getGameObbRes("2.1", [&](const std::string& m) { resource = m; });
    fake->OnResourceResult("obb-url");
    EXPECT_EQ(resource, "obb-url");

    std::vector<std::pair<bool, bool>> answers;
    auto keep = [&](bool ok, bool contains) { answers.emplace_back(ok, contains); };
    // An empty word is not sent as such; the back end receives "default" in its place.
    sdk->GetBlockedWords("", keep);
    sdk->GetBlockedWords("hello", keep);
    // Two requests are open but a single answer comes in, and it runs one callback: a later
    // request replaces the earlier callback instead of joining it.
    fake->OnBlockedWordsResult(true, false);
    EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(fake->calls, (Strings{"getGameObbRes(2.1)", "getBlockedWords(default)", "getBlockedWords(hello)"}));
}

TEST_F(Facade, QueriesAreTheBackEndsAnswers) {
    // The expected values here are the fixed answers of the recording back end, so equality shows
    // that the facade passes them on unchanged.
    EXPECT_EQ(sdk->RequestChannelValue(), 7);
    EXPECT_EQ(sdk->RequestDeviceID(), "device-1");
    EXPECT_TRUE(sdk->isSingleGame());
    EXPECT_TRUE(sdk->getCustomSwitch());
    EXPECT_EQ(sdk->getNewTime(), 1700000000000);
    EXPECT_TRUE(sdk->isSupportExit());
}

TEST_F(Facade, CrossPromotionPagesAndExtrasPassThrough) {
    // Three facade calls share one back-end request and differ by its number: 2 for select, 1 for
    // center and 3 for hidden.
    sdk->SelectmutualPush();
    sdk->CentermutualPush();
    sdk->HiddenMutualPush();
    sdk->CrossPushAction(4);
    sdk->showProtocol();
    sdk->showUserAgreement();
    sdk->setOpenforum();
    sdk->OpenMoreGame();
    sdk->updateApk();
    sdk->setVibrator(40);
    sdk->callSpecialFinc(std::string(CallSpecialFinc::TAPTAPSHARE), "{}");
    sdk->Rate("app-1");
    EXPECT_EQ(fake->calls, (Strings{"CentermutualPush(2)", "CentermutualPush(1)", "CentermutualPush(3)",
                                    "CrossPushAction(4)", "showProtocol", "showUserAgreement", "Openforum",
                                    "OpenMoreGame", "updateApk", "setVibrator(40)", "callSpecialFinc(TaptapShare,{})",
                                    "Rate(app-1)"}));
}

// The facade reads the keys once per frame, so a frame has to run after each change for the press
// to be noticed.
TEST_F(Facade, OnAndroidTheBackAndHomeKeysSendExit) {
    host::Input::InjectKey(host::KeyCode::Escape, true);
    Frame();
    EXPECT_TRUE(fake->calls.empty());  // not on the desktop

    host::Application::SetPlatform(host::RuntimePlatform::Android);
    // The key is still down from the desktop check. It must be released for a frame first, or the
    // next press would not count as a new one.
    host::Input::InjectKey(host::KeyCode::Escape, false);
    Frame();
    host::Input::InjectKey(host::KeyCode::Escape, true);
    Frame();
    host::Input::InjectKey(host::KeyCode::Home, true);
    Frame();
    Frame();  // held keys do not repeat
    // One Exit is for Escape and one for Home. Escape stays held while Home goes down, and the
    // extra frame with both held adds nothing.
    EXPECT_EQ(fake->calls, (Strings{"Exit", "Exit"}));
}

// The key press comes from the frame loop, where no caller could catch an exception. It must end
// as a single log line and not break out of Frame().
TEST_F(Facade, ABackEndWithoutExitCostsTheBackKeyOneLogLine) {
    class ServesNothing : public VEYSDKInterfaceManager {};
    VeySDKManager::ResetForTests(std::make_unique<ServesNothing>());
    // Makes the facade again after the reset, since it is this component that watches the keys.
    // The log is cleared afterwards, so lines from its creation do not mix with the result.
    VeySDKManager::Instance();
    host::Application::SetPlatform(host::RuntimePlatform::Android);
    log->Clear();
    host::Input::InjectKey(host::KeyCode::Escape, true);
    Frame();
    EXPECT_EQ(log->Texts(host::LogType::Exception), Strings{"The method or operation is not implemented."});
}

}  // namespace
}  // namespace VeySDK::testing

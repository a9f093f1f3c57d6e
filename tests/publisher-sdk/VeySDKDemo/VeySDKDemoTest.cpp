/*
 * Opens the SDK demo scene over a chosen back end and taps its buttons through the event system,
 * then checks the calls, the log lines and the panels that result. Most tests run on the recording
 * back end and compare its list of calls. The last three put the no-ad, simulator or Android back
 * end underneath and follow an answer back up to the scene. Open comes first in each test, because
 * it installs the back end before the facade and the scene start using it.
 */
#include "publisher-sdk/VeySDKDemo/VeySDKDemoScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/assets/SceneManager.h"
#include "host/ui/EventSystem.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "publisher-sdk/ADPrefabs/Helper.h"
#include "publisher-sdk/VeySDKDemo/FirstIn.h"
#include "publisher-sdk/VeySDKDemo/PayPanel.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceAndroid.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceDefault.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceNoAd.h"
#include "tests/publisher-sdk/support/ScriptedChannel.h"
#include "tests/publisher-sdk/support/SdkTest.h"
#include "tests/publisher-sdk/support/TapThrough.h"

namespace VeySDK::testing {
namespace {

using Strings = std::vector<std::string>;

class Demo : public SdkTest {
public:
    Demo() {
        // The tests look for ordinary log lines as well as errors, so the filter has to let the
        // plain level through.
        host::Debug::SetFilter(host::LogType::Log);
        host::Screen::SetResolution(540, 960);
        engine->Service<host::EventSystem>();
    }
    // Opens the demo scene over the given back end (the recording one when none).
    void Open(std::unique_ptr<VeySDKInterface> backEnd = nullptr) {
        if (backEnd) {
            // The manager takes ownership of the given back end. Tests that pass one do not use
            // fake, which belongs to the other branch.
            VeySDKManager::ResetForTests(std::move(backEnd));
        } else {
            FacadeOnFake();
        }
        VeySDKManager::Instance();
        VeySDKDemoScene::Register(*engine);
        engine->Service<host::SceneManager>().LoadSceneAsync(VeySDKDemoScene::kSceneName);
        // The load is asynchronous, so a few frames pass before objects can be looked up. By then
        // the scene's entry has already asked for a splash, which is why tests that compare calls
        // usually clear the list first.
        Frames(3);
    }
    // Finds a button whether active or not and returns the first match. Use it for names that
    // occur once: Btn_Login, for example, is both in the menu and in LoginPanel.
    static host::GameObject* Named(const std::string& name) {
        for (auto* button : host::GameObject::FindObjectsOfType<host::Button>(true))
            if (button->gameObject()->name() == name) return button->gameObject();
        return nullptr;
    }
    // Active or not.
    static host::GameObject* Object(const std::string& name) {
        // Goes through transforms rather than buttons, so panels and pages can be found too. The
        // first match is returned, or null when there is none.
        for (auto* t : host::GameObject::FindObjectsOfType<host::Transform>(true))
            if (t->gameObject()->name() == name) return t->gameObject();
        return nullptr;
    }
    // A tap through the event system on the middle of the named button of the open panel.
    void Tap(const std::string& name, host::GameObject* within = nullptr) {
        host::GameObject* go = nullptr;
        // Inactive buttons are left out, so a tap on a closed panel's button fails below instead
        // of passing unnoticed. Since names repeat between panels, within limits the search to one
        // subtree. The loop does not stop at a match, so the last one found is tapped.
        for (auto* button : host::GameObject::FindObjectsOfType<host::Button>(false))
            if (button->gameObject()->name() == name &&
                (!within || button->transform()->IsChildOf(within->transform())))
                go = button->gameObject();
        // A fatal assertion in a helper leaves the helper, not the test, so the caller carries on
        // after a missing button.
        ASSERT_NE(go, nullptr) << name << " is not on screen";
        TapThrough(*engine, go);
    }
    // Opens a panel from the menu.
    void OpenPanel(const char* menuButton, const char* panel) {
        // The search is limited to the menu because a panel's own button can have the same name as
        // the menu button that opens it.
        Tap(menuButton, Object("MenuPanel"));
        ASSERT_TRUE(Object(panel)->activeSelf()) << panel;
        Frame();  // its Start wires it
    }
    // The panels share this button name, so the tap has to say which panel it means.
    void Back(const char* panel) { Tap("Btn_Back", Object(panel)); }
};

TEST_F(Demo, TheMenuOpensEachPanelAndEachBackClosesIt) {
    Open();
    for (const char* panel : {"LoginPanel", "AdsPanel", "PayPanel", "IosPanel", "OthersPanel"})
        EXPECT_FALSE(Object(panel)->activeSelf()) << panel;
    const struct {
        const char* button;
        const char* panel;
    } rows[] = {{"Btn_Login", "LoginPanel"}, {"Btn_Ads", "AdsPanel"}, {"Btn_Pay", "PayPanel"},
                {"Btn_Ios", "IosPanel"},     {"Btn_Others", "OthersPanel"}};
    for (const auto& row : rows) {
        // OpenPanel itself asserts that the panel became active, which leaves the closing to be
        // checked here.
        OpenPanel(row.button, row.panel);
        Back(row.panel);
        EXPECT_FALSE(Object(row.panel)->activeSelf()) << row.panel;
    }
}

TEST_F(Demo, EveryButtonCallsItsFacadeOperationWithTheSampleValues) {
    Open();
    // Rewarded video, hidden video and float icon are reported as available, for the rows below
    // that show them.
    fake->videoFlag = fake->hiddenVideoFlag = fake->floatIconFlag = true;
    VeySDKManager::Instance()->IsLogin = true;
    // Each row names the menu button, the panel it opens, the button to tap there and the exact
    // calls the back end must record. An empty list means the tap must not reach the back end, as
    // with the two achievement buttons.
    const struct {
        const char* menu;
        const char* panel;
        const char* button;
        Strings calls;
    } rows[] = {
        {"Btn_Login", "LoginPanel", "Btn_Login", {}},  // logged in: refused by the facade
        {"Btn_Login", "LoginPanel", "Btn_SwitchAccount", {"switchAccount"}},
        {"Btn_Login", "LoginPanel", "Btn_Logout", {"Logout"}},
        {"Btn_Ads", "AdsPanel", "Btn_ShowSplash", {"ShowSplash()"}},
        {"Btn_Ads", "AdsPanel", "Btn_ShowInters", {"ShowInters()"}},
        {"Btn_Ads", "AdsPanel", "Btn_ShowBanner", {"ShowBanner(0,)"}},
        {"Btn_Ads", "AdsPanel", "Btn_HiddenBanner", {"HideBanner"}},
        {"Btn_Ads", "AdsPanel", "Btn_ShowBigNative", {"showBigNative()"}},
        {"Btn_Ads", "AdsPanel", "Btn_HiddenBigNative", {"hideBigNative"}},
        {"Btn_Ads", "AdsPanel", "Btn_ShowRewardVideo", {"ShowReward()"}},
        {"Btn_Ads", "AdsPanel", "Btn_ShowHiddenRewardVideo", {"ShowHiddenVideo()"}},
        {"Btn_Ads", "AdsPanel", "Btn_ShowIcon", {"ShowFloatIcon(0.7,0.3,)"}},
        {"Btn_Ads", "AdsPanel", "Btn_HiddenIcon", {"HideFloatIcon"}},
        {"Btn_Ios", "IosPanel", "Btn_ShowAchievementUI", {}},
        {"Btn_Ios", "IosPanel", "Btn_SetAchievementProgress", {}},
        {"Btn_Others", "OthersPanel", "Btn_SaveGame", {"setGameArchive(1,存档的游戏数据/Game data to be archived)"}},
        {"Btn_Others", "OthersPanel", "Btn_LoadGame", {"getGameArchive(1)"}},
        {"Btn_Others", "OthersPanel", "Btn_ClearGameData", {"ClearGameArchive(1)"}},
        {"Btn_Others", "OthersPanel", "Btn_GetObbDownloadUrl", {"getGameObbRes(1.0.1)"}},
        {"Btn_Others", "OthersPanel", "Btn_BlockdWords", {"getBlockedWords(sb)"}},
    };
    for (const auto& row : rows) {
        OpenPanel(row.menu, row.panel);
        // This panel opens on its second page. The buttons in these rows are on the first, and Tap
        // does not find them until that page is active.
        if (std::string(row.panel) == "OthersPanel") Tap("BtnPage0", Object(row.panel));
        // Cleared after the navigation, so the comparison holds just what the row's own button
        // caused.
        fake->calls.clear();
        Tap(row.button, Object(row.panel));
        EXPECT_EQ(fake->calls, row.calls) << row.button;
        Back(row.panel);
    }
}

TEST_F(Demo, TheOthersPanelOpensOnItsSecondPageWhoseButtonsSendEventsAndPushes) {
    Open();
    OpenPanel("Btn_Others", "OthersPanel");
    EXPECT_FALSE(Object("Page0")->activeSelf());
    EXPECT_TRUE(Object("Page1")->activeSelf());
    // The tab's Selected child has to follow the visible page, so both tabs are checked: one
    // marked, the other not.
    EXPECT_TRUE(Named("BtnPage1")->transform()->Find("Selected")->gameObject()->activeSelf());
    EXPECT_FALSE(Named("BtnPage0")->transform()->Find("Selected")->gameObject()->activeSelf());
    fake->calls.clear();
    for (const char* button : {"Btn_UmcustomEvent", "Btn_UmcustomEvents", "Btn_GetChannelvalue",
                               "Btn_SelectmutualPush", "Btn_CentermutualPush", "Btn_HiddenMutualPush"})
        Tap(button, Object("OthersPanel"));
    EXPECT_EQ(fake->calls, (Strings{"UmCustomEvent(eventname,<none>)",
                                    R"(UmCustomEvent(shop,{"coin":"3","level":"54"}))", "CentermutualPush(2)",
                                    "CentermutualPush(1)", "CentermutualPush(3)"}));
    Tap("BtnPage0", Object("OthersPanel"));
    EXPECT_TRUE(Object("Page0")->activeSelf());
    EXPECT_FALSE(Object("Page1")->activeSelf());
    EXPECT_TRUE(Named("BtnPage0")->transform()->Find("Selected")->gameObject()->activeSelf());
}

TEST_F(Demo, TheShopPaysCountsConfirmsAndRedeems) {
    Open();
    VeySDKManager* sdk = VeySDKManager::Instance();
    sdk->IsLogin = true;
    OpenPanel("Btn_Pay", "PayPanel");
    auto* pay = Object("PayPanel")->GetComponent<PayPanel>();
    fake->calls.clear();
    // This flag decides which of two log lines announces the purchase: the online one here, the
    // single-player one at the end of the test.
    fake->singleGame = false;
    Tap("BtnBuyCoin1");
    EXPECT_EQ(fake->calls, Strings{"Pay(Coin1)"});
    EXPECT_TRUE(log->Contains("网游开始支付"));
    // Result 0 is a success and the other codes are not. Coin1 adds 5, Coin8 adds 0 and Coin5 adds
    // 10, which gives the 15 below. The results with codes 1 and 2 add nothing.
    fake->OnPayResult(0, "Coin1", "o-1");
    fake->OnPayResult(0, "Coin8", "o-2");  // adds nothing, still confirmed
    fake->OnPayResult(0, "Coin5", "o-3");
    fake->OnPayResult(1, "Coin1", "o-4");
    fake->OnPayResult(2, "Coin1", "o-5");
    EXPECT_EQ(pay->coinCount(), 15);
    EXPECT_EQ(pay->CoinSum->text(), "15");
    // Each successful order is confirmed by its order id, even the one that added no coins; o-4
    // and o-5 must not appear.
    EXPECT_EQ(fake->calls, (Strings{"Pay(Coin1)", "SetPropDeliveredComplete(o-1)", "SetPropDeliveredComplete(o-2)",
                                    "SetPropDeliveredComplete(o-3)"}));
    EXPECT_EQ(log->Count("支付成功"), 3u);
    // Two results were not successes, yet just one of them is logged as a failed payment.
    EXPECT_EQ(log->Count("Payment failed"), 1u);

    // Coins change only for a successful redeem of golds: 15 + 7 = 22. The gems answer is logged
    // as delivered but leaves the count alone, and the failed one does neither.
    fake->OnRedeemResult(7, "golds", "success", "");
    fake->OnRedeemResult(7, "gems", "success", "");
    fake->OnRedeemResult(7, "golds", "fail", "");
    EXPECT_EQ(pay->coinCount(), 22);
    EXPECT_EQ(log->Count("道具下放成功"), 2u);
    EXPECT_EQ(log->Count("道具下放失败"), 1u);

    fake->calls.clear();
    // The input field is still empty, so this tap ends in a prompt. The call list compared after
    // the next tap shows that no empty code was sent.
    Tap("ExchangeButton");
    EXPECT_TRUE(log->Contains("请输入兑换码！"));
    pay->GetGiftInputField->SetText("GIFT-1");
    Tap("ExchangeButton");
    EXPECT_EQ(fake->calls, Strings{"Gift(GIFT-1)"});
    Tap("ResertButton");
    EXPECT_EQ(pay->CoinSum->text(), "0");
    fake->singleGame = true;
    Tap("BtnBuyCoin2");
    EXPECT_TRUE(log->Contains("单机游戏开始支付"));
    // The second buy button orders Coin8, so button numbers and product ids must not be assumed to
    // match.
    EXPECT_EQ(fake->calls.back(), "Pay(Coin8)");
}

TEST_F(Demo, TheEntryInstallsTheAccountHandlersAndShowsTheSplashWhileLoggedOut) {
    Open();
    // The splash was requested while the scene was opening, before any tap.
    EXPECT_EQ(fake->calls, Strings{"ShowSplash()"});
    ASSERT_TRUE(fake->OnLoginSuccess);
    fake->calls.clear();
    fake->OnLoginSuccess("");
    ASSERT_EQ(fake->calls.size(), 1u);
    // A login is answered with the sample role data, serialised in the same way here so that the
    // two strings can be compared exactly.
    EXPECT_EQ(fake->calls[0], "submitExtraData(" + FirstIn::SampleRoleData().ToJson().dump() + ")");
    fake->OnLoginFail();
    fake->OnLoginOut();
    fake->OnInitSDKSuccessful();
    fake->OnInitSDKFail();
    fake->OnSwitchAccount("");
    EXPECT_TRUE(log->Contains("登录成功,进入游戏...") && log->Contains("用户账号登出！") &&
                log->Contains("初始化成功，登录游戏") && log->Contains("SDK初始化失败！"));
    // A successful account switch is also logged at error level, in two lines, so the list has
    // three entries although only the login failed.
    EXPECT_EQ(log->Texts(host::LogType::Error),
              (Strings{"登录失败！", "切换账号成功！", "Account switching succeeded"}));

    // A second entry goes with its object, installs the same handlers and shows the splash again.
    FirstIn* first = FirstIn::Instance();
    fake->calls.clear();
    // Clearing one handler makes the reinstallation visible: it can be set again below only if the
    // second entry installs it.
    fake->OnLoginFail = nullptr;
    host::GameObject::Create("FirstIn again")->AddComponent<FirstIn>();
    Frame();
    // The first entry stays the registered instance, and the newcomer's object is gone after one
    // frame.
    EXPECT_EQ(FirstIn::Instance(), first);
    EXPECT_EQ(Object("FirstIn again"), nullptr);
    EXPECT_TRUE(fake->OnLoginFail);
    EXPECT_EQ(fake->calls, Strings{"ShowSplash()"});
}

TEST_F(Demo, OnTheNoAdBackEndALogInAndAVideoAnswerAtOnce) {
    Open(std::make_unique<VeySDKInterfaceNoAd>());
    OpenPanel("Btn_Login", "LoginPanel");
    Tap("Btn_Login", Object("LoginPanel"));
    // The test runs no frame of its own between the tap and this check, as this back end answers a
    // login without waiting.
    EXPECT_TRUE(VeySDKManager::Instance()->IsLogin);
    EXPECT_TRUE(log->Contains("登录成功,进入游戏..."));
    Back("LoginPanel");
    OpenPanel("Btn_Ads", "AdsPanel");
    Tap("Btn_ShowRewardVideo", Object("AdsPanel"));
    // Counted rather than searched for, so that a reward paid twice would fail.
    EXPECT_EQ(log->Count("激励视频播放成功"), 1u);
}

TEST_F(Demo, OnTheSimulatorTheRewardedPlaceholderPaysWhenClosed) {
    Open(std::make_unique<VeySDKInterfaceDefault>());
    OpenPanel("Btn_Ads", "AdsPanel");
    Tap("Btn_ShowRewardVideo", Object("AdsPanel"));
    // The placeholder ad is a child canvas of the registered helper, not part of the demo scene,
    // so it is reached from there.
    host::GameObject* video = Helper::Registered()->gameObject()->transform()->Find("UiCanvas_RewardVideo")->gameObject();
    ASSERT_TRUE(video->activeSelf());
    // The open placeholder stops game time. Closing it must both pay the reward and set the scale
    // back to 1.
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    Tap("Close", video);
    EXPECT_EQ(log->Count("激励视频播放成功"), 1u);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // The ads panel is still open underneath, and its buttons must take taps again once the video
    // is closed.
    Tap("Btn_ShowBanner", Object("AdsPanel"));
    EXPECT_TRUE(Helper::Registered()->gameObject()->transform()->Find("UiCanvas_Banner")->gameObject()->activeSelf());
}

TEST_F(Demo, OnTheAndroidBridgeABuyWhileLoggedOutOnlyStartsALogin) {
    Open(std::make_unique<VeySDKInterfaceAndroid>());
    // Attached before the first tap, so that it hears the login which that tap starts.
    ScriptedChannel channel(host::AndroidActivity::Instance());
    OpenPanel("Btn_Pay", "PayPanel");
    Tap("BtnBuyCoin1");
    EXPECT_EQ(channel.Sent(SendAndroid::Login), Strings{""});
    // The purchase itself must not be sent or queued: after the login the user has to tap again.
    EXPECT_TRUE(channel.Sent(SendAndroid::Pay).empty());
    Frame();  // the login's answer
    EXPECT_TRUE(VeySDKManager::Instance()->IsLogin);
    // The login's answer runs the scene's login handler, which submits the role data once.
    EXPECT_EQ(channel.Sent(SendAndroid::submitExtraData).size(), 1u);
    Tap("BtnBuyCoin1");
    ASSERT_EQ(channel.Sent(SendAndroid::Pay).size(), 1u);
    // The order travels as JSON text. Just the product id is looked for, so other members may
    // change without breaking this test.
    EXPECT_NE(channel.Sent(SendAndroid::Pay)[0].find(R"("productId":"Coin1")"), std::string::npos);
    Frame();
    EXPECT_EQ(Object("PayPanel")->GetComponent<PayPanel>()->CoinSum->text(), "5");
    // The order id comes from the scripted answer and is sent back to confirm the delivery, after
    // the 5 coins were added.
    EXPECT_EQ(channel.Sent(SendAndroid::payOK), Strings{"order-1"});
}

}  // namespace
}  // namespace VeySDK::testing

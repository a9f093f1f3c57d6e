#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "publisher-sdk/ADPrefabs/AdPlaceholders.h"
#include "publisher-sdk/ADPrefabs/Helper.h"
#include "publisher-sdk/ADPrefabs/ToogleHelper.h"
#include "publisher-sdk/ADPrefabs/UiCanvas_Banner.h"
#include "publisher-sdk/ADPrefabs/UiCanvas_Icon.h"
#include "publisher-sdk/ADPrefabs/UiCanvas_Setting.h"
#include "publisher-sdk/Eventmanager/EventManager.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace VeySDK::testing {
namespace {

using Strings = std::vector<std::string>;

class Placeholders : public SdkTest {
public:
    Placeholders() {
        // Plain Log lines have to pass the filter, as some tests below look for texts such as
        // "show".
        host::Debug::SetFilter(host::LogType::Log);
        FacadeOnFake();
        AdPlaceholders::RegisterTemplates();
    }
    host::GameObject* Make(const char* name) { return engine->templates().Instantiate(name); }
    // The arguments travel as std::any, which keeps the exact type: 0.5f arrives as a float, while
    // a literal 1 arrives as an int and cannot be taken out as a float.
    static void Dispatch(ClientEventType type, const std::vector<std::any>& args = {}) {
        GlobalObject<EventManager>::Instance().DispatchClientEvent(type, args);
    }
};

// Runs one scenario over a table of panels. A row without a hide event can be closed here just by
// its button, and the last column is the path at which that button must sit in the template.
TEST_F(Placeholders, EachStartsHiddenAtFullAlphaShowsOnItsEventAndClosesFromItsButtonOrItsHideEvent) {
    const struct {
        const char* name;
        ClientEventType open;
        std::optional<ClientEventType> hide;
        const char* close;
    } rows[] = {
        {"UiCanvas_Banner", ClientEventType::OpenBanner, ClientEventType::HiddenBanner, "Panel/AD/Close"},
        {"UiCanvas_BigNative", ClientEventType::OpenBigNative, ClientEventType::HidenBigNative, "Panel/AD/Close"},
        {"UiCanvas_Inters", ClientEventType::OpenInters, std::nullopt, "Panel/AD/Close"},
        {"UiCanvas_RewardVideo", ClientEventType::OpenRewardVideo, std::nullopt, "Panel/AD/Close"},
        {"UiCanvas_Setting", ClientEventType::OpenSettingPanel, std::nullopt, "Panel/AD/Close"},
        {"UiCanvas_Icon", ClientEventType::OpenIcon, ClientEventType::HiddenIcon, "Panel/Icon/BtnClose"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        host::GameObject* go = Make(row.name);
        ASSERT_NE(go, nullptr);
        EXPECT_FALSE(go->activeSelf());
        EXPECT_FLOAT_EQ(go->GetComponent<host::CanvasGroup>()->alpha(), 1.0f);
        auto* placeholder = go->GetComponent<AdPlaceholder>();
        ASSERT_NE(placeholder->closeButton(), nullptr);
        EXPECT_EQ(placeholder->closeButton()->gameObject(), go->transform()->Find(row.close)->gameObject());

        // The two fractions are needed by the icon, which refuses to open without them. The other
        // panels receive them too and must open all the same.
        Dispatch(row.open, {0.5f, 0.5f});
        EXPECT_TRUE(go->activeSelf());
        placeholder->closeButton()->onClick().Invoke();
        EXPECT_FALSE(go->activeSelf());
        if (row.hide) {
            // The button has just closed the panel, so it is opened again; otherwise the hide
            // event would be tested on a panel that is already hidden.
            Dispatch(row.open, {0.5f, 0.5f});
            Dispatch(*row.hide);
            EXPECT_FALSE(go->activeSelf());
        }
        // Destruction is immediate so that the listener list can be checked at once. A panel that
        // stayed registered would leave an entry for its open event.
        host::Object::DestroyImmediate(go);
        EXPECT_TRUE(GlobalObject<EventManager>::Instance().Listeners(row.open).empty()) << "unregistered";
    }
}

// Closing the panel stands for having watched the video: the click must reach the fake's
// OnRewardVideo with code "1" as well as hide the panel.
TEST_F(Placeholders, ClosingTheRewardedOneEarnsTheVideoOnTheSelectedBackEnd) {
    Strings heard;
    fake->OnRewardVideo = [&](const std::string& code) { heard.push_back(code); };
    host::GameObject* go = Make("UiCanvas_RewardVideo");
    Dispatch(ClientEventType::OpenRewardVideo);
    go->GetComponent<AdPlaceholder>()->closeButton()->onClick().Invoke();
    EXPECT_EQ(heard, Strings{"1"});
    EXPECT_FALSE(go->activeSelf());
}

// The icon's position is the anchored position of the end rectangle scaled by the two fractions:
// 0.7 * 1080 = 756 across and 0.3 * -1920 = -576 down.
TEST_F(Placeholders, TheIconGoesToItsFractionOfTheEndRectangle) {
    host::GameObject* go = Make("UiCanvas_Icon");
    auto* icon = go->GetComponent<UiCanvas_Icon>();
    icon->EndRectTransform->SetAnchoredPosition({1080, -1920});
    Dispatch(ClientEventType::OpenIcon, {0.7f, 0.3f});
    const host::Vector2 at = icon->IconRectTransform->anchoredPosition();
    EXPECT_NEAR(at.x, 756, 1e-3);
    EXPECT_NEAR(at.y, -576, 1e-3);
    EXPECT_TRUE(go->activeSelf());

    // The icon is hidden by hand first, so that a wrongly accepted event would show up as an
    // active object. Arguments of the wrong type and absent arguments each leave it hidden and log
    // one error.
    go->SetActive(false);
    Dispatch(ClientEventType::OpenIcon, {1, 2});  // ints, not floats
    Dispatch(ClientEventType::OpenIcon);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 2u);
}

// With both anchors at one point the size delta is the whole size of the canvas, 540 by 960. The
// end goes to (540, -960), with y negated because the corner lies below the origin.
TEST_F(Placeholders, TheIconsInitPutsTheEndAtTheCanvasCorner) {
    host::GameObject* go = Make("UiCanvas_Icon");
    auto* icon = go->GetComponent<UiCanvas_Icon>();
    icon->canvasRectTransform->SetAnchorMin({0.5f, 0.5f});
    icon->canvasRectTransform->SetAnchorMax({0.5f, 0.5f});
    icon->canvasRectTransform->SetSizeDelta({540, 960});
    // Making the panel may already have logged, so the log is emptied to leave just the line from
    // the explicit Init.
    log->Clear();
    icon->Init();
    EXPECT_EQ(log->Texts(), Strings{"540  960"});
    EXPECT_EQ(icon->EndRectTransform->anchoredPosition().x, 540);
    EXPECT_EQ(icon->EndRectTransform->anchoredPosition().y, -960);
}

// Destroys the component but not its object, so the close button survives and can still be
// clicked.
TEST_F(Placeholders, TheSettingsPanelSaysShowWhenEnabledAndLetsGoOfItsCloseWhenDestroyed) {
    host::GameObject* go = Make("UiCanvas_Setting");
    auto* setting = go->GetComponent<UiCanvas_Setting>();
    host::Button* close = setting->BtnClose.Get();
    log->Clear();
    Dispatch(ClientEventType::OpenSettingPanel);
    EXPECT_EQ(log->Count("show"), 1u);
    setting->BtnToggleSound->onClick().Invoke();  // does nothing
    EXPECT_TRUE(go->activeSelf());
    int clicks = 0;
    // This subscriber belongs to the test, not to the panel. It must fall silent too, which shows
    // that the panel's teardown empties the button's whole subscriber list rather than taking out
    // a single entry.
    close->onClick().Subscribe([&] { ++clicks; });
    host::Object::DestroyImmediate(setting);
    close->onClick().Invoke();
    EXPECT_EQ(clicks, 0);
}

// The toggle starts unselected, so the first click selects: claim and sign appear, close
// disappears and SelectVideo goes out. The second click reverses all three and sends
// SelectNoVideo.
TEST_F(Placeholders, TheToggleFlipsShowsClaimOrCloseAndAnnouncesTheChoice) {
    host::GameObject* go = host::GameObject::Create("toggle");
    auto make = [&](const char* name) { return host::GameObject::Create(name); };
    host::GameObject *claim = make("claim"), *close = make("close"), *sign = make("sign");
    auto* button = make("toggle button")->AddComponent<host::Button>();
    auto* toggle = go->AddComponent<ToogleHelper>();
    toggle->BtnClaim = host::Ref<host::GameObject>(claim);
    toggle->BtnClose = host::Ref<host::GameObject>(close);
    toggle->ObjSign = host::Ref<host::GameObject>(sign);
    toggle->BtnToggle = host::Ref<host::Button>(button);
    // One frame passes before the first click, so that the component's start-up hooks can run with
    // the four references already set.
    Frame();
    struct Ear : IClientEventListener {
        void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) override {
            // The argument count is appended to the name, so "SelectVideo0" also states that the
            // event carried no arguments.
            heard.push_back(ClientEventTypeName(type) + std::to_string(args.size()));
        }
        Strings heard;
    } ear;
    EventManager& bus = GlobalObject<EventManager>::Instance();
    bus.RegisterClientEventListener(ClientEventType::SelectVideo, &ear);
    bus.RegisterClientEventListener(ClientEventType::SelectNoVideo, &ear);
    button->onClick().Invoke();
    EXPECT_TRUE(toggle->GetIsSelected());
    EXPECT_TRUE(claim->activeSelf() && sign->activeSelf());
    EXPECT_FALSE(close->activeSelf());
    button->onClick().Invoke();
    EXPECT_FALSE(toggle->GetIsSelected());
    EXPECT_FALSE(claim->activeSelf() || sign->activeSelf());
    EXPECT_TRUE(close->activeSelf());
    EXPECT_EQ(ear.heard, (Strings{"SelectVideo0", "SelectNoVideo0"}));
    // The bus was handed pointers to a local variable, so both registrations must be taken back
    // before it goes out of scope.
    bus.UnRegisterClientEventListener(ClientEventType::SelectVideo, &ear);
    bus.UnRegisterClientEventListener(ClientEventType::SelectNoVideo, &ear);
}

// The first Helper marks its object to survive scene loads. The second removes just its own
// component, and its object stays alive and unmarked.
TEST_F(Placeholders, ASecondHelperRemovesItselfAndTheFirstKeepsItsObject) {
    host::GameObject* first = host::GameObject::Create("first");
    first->AddComponent<Helper>();
    EXPECT_TRUE(first->IsDontDestroyOnLoad());
    host::GameObject* second = host::GameObject::Create("second");
    second->AddComponent<Helper>();
    // The second component's removal is checked after a frame, since a deferred destruction takes
    // effect only then.
    Frame();
    EXPECT_EQ(second->GetComponent<Helper>(), nullptr);
    EXPECT_TRUE(host::IsAlive(second));
    EXPECT_FALSE(second->IsDontDestroyOnLoad());
    EXPECT_EQ(Helper::Registered(), first->GetComponent<Helper>());
}

}  // namespace
}  // namespace VeySDK::testing

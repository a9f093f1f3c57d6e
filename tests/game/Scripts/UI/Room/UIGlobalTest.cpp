/*
 * Checks two small widgets: the host that supplies the shared tooltip, and the text that shows the
 * application's version. The tooltip is built from a registered template at the first request and
 * then handed out again, so the scene data must be set before anyone asks.
 */
#include "game/Scripts/UI/Room/UIGlobal.h"

#include <gtest/gtest.h>

#include "game/Scripts/UI/Room/UIVersion.h"
#include "host/core/GameObject.h"
#include "host/device/Application.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"
#include "tests/host/ui/UiTest.h"

namespace velmo {
namespace {

using UIGlobalTest = host::testing::UiTest;

TEST_F(UIGlobalTest, TheTooltipIsNoneWithoutAHostAndMadeOnceUnderItsContainer) {
    // Asking before any host exists gives null instead of failing.
    EXPECT_EQ(UIGlobal::GetTooltip(), nullptr);
    int made = 0;
    // The factory counts its calls, so a tooltip built twice is noticed.
    engine->templates().Register("Test/Tooltip", [&] {
        ++made;
        return host::GameObject::Create("Tooltip");
    });
    host::Canvas* canvas = MakeCanvas();
    auto* global = host::GameObject::Create("Global")->AddComponent<UIGlobal>();
    global->SetSceneData(canvas->transform(), "Test/Tooltip");
    host::GameObject* tooltip = UIGlobal::GetTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->transform()->parent(), canvas->transform());
    EXPECT_EQ(UIGlobal::GetTooltip(), tooltip);
    EXPECT_EQ(made, 1);

    // A second host destroys itself; the first stays registered with its tooltip.
    host::Ref<UIGlobal> second(host::GameObject::Create("Second")->AddComponent<UIGlobal>());
    // The surplus host is gone after one frame.
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(UIGlobal::Instance(), global);
    EXPECT_EQ(UIGlobal::GetTooltip(), tooltip);
}

TEST_F(UIGlobalTest, TheVersionTextShowsTheApplicationsVersion) {
    host::Text* text = host::DefaultControls::CreateText("Version", MakeCanvas()->transform());
    text->gameObject()->AddComponent<UIVersion>();
    // The text is filled in by the component, not by the test.
    Frame();
    EXPECT_EQ(text->text(), host::Application::version());
    EXPECT_FALSE(text->text().empty());
}

}  // namespace
}  // namespace velmo

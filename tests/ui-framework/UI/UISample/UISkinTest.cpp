/*
 * Tests how the skin dresses images and buttons, and how a skinned button reacts to a finger. The
 * first two tests differ in where resources are loaded from: the real assets folder, or an empty
 * one that forces the fallback to plain colours. The last two drive the shared pointer input by
 * hand, running frames after each step so that the button can see the change and animate.
 */
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

#include <gtest/gtest.h>

#include <string>

#include "host/assets/Resources.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/PointerInput.h"
#include "tests/host/ui/UiTest.h"
#include "tests/support/BuildTree.h"

namespace tarn::ui::testing {
namespace {

using Role = UISkin::Role;

class UISkinTest : public host::testing::UiTest {
public:
    // Set before a test can ask the skin for a sprite. The missing-sprite test replaces this root
    // with its own.
    UISkinTest() { host::Resources::Current().SetRoot(host::testing::StreamingAssetsDir()); }

    host::Button* MakeButton(Role role) {
        // Each call makes a new canvas, so buttons from separate calls lie over one another at the
        // same place.
        host::Canvas* canvas = MakeCanvas();
        host::Button* button = host::DefaultControls::CreateButton("Button", canvas->transform());
        // Covers x 100 to 300 and y 100 to 180, so its centre is (200, 140), the point the pointer
        // tests press.
        Place(RT(button), 100, 100, 200, 80);
        UISkin::Button(*button, role);
        return button;
    }
    float ScaleX(host::Component* c) { return c->transform()->localScale().x; }
};

TEST_F(UISkinTest, PanelsButtonsAndToastsWearTheirSlicedSprites) {
    host::Canvas* canvas = MakeCanvas();
    host::Image* panel = host::DefaultControls::CreateImage("Panel", canvas->transform());
    UISkin::Panel(*panel);
    ASSERT_TRUE(panel->sprite());
    EXPECT_EQ(panel->sprite()->name(), "panel");
    EXPECT_EQ(panel->type(), host::Image::Type::Sliced);
    EXPECT_EQ(panel->color(), host::Color(1, 1, 1, 1)) << "the sprite has its own colours";
    host::Image* box = host::DefaultControls::CreateImage("Box", canvas->transform());
    UISkin::AlertBox(*box);
    ASSERT_TRUE(box->sprite());
    EXPECT_EQ(box->sprite()->name(), "alert");
    for (Role role : {Role::Primary, Role::Secondary, Role::Warning}) {
        auto* image = MakeButton(role)->GetComponent<host::Image>();
        ASSERT_TRUE(image->sprite());
        EXPECT_EQ(image->sprite()->name(), UISkin::RoleSprite(role));
        EXPECT_EQ(image->type(), host::Image::Type::Sliced);
    }
    // A fallback would still leave a usable image, so the skin's own list of misses and the log
    // are checked as well.
    EXPECT_TRUE(UISkin::Current().MissingNames().empty());
    EXPECT_TRUE(log->Texts().empty());
}

TEST_F(UISkinTest, AMissingSpriteWarnsOnceAndLeavesThePlainColour) {
    // Overrides the constructor's root, and has to come before the first skin call of this test.
    host::Resources::Current().SetRoot(folder.path());  // no skin at all
    host::Canvas* canvas = MakeCanvas();
    host::Image* first = host::DefaultControls::CreateImage("First", canvas->transform());
    host::Image* second = host::DefaultControls::CreateImage("Second", canvas->transform());
    UISkin::Panel(*first);
    // Asks for the same missing sprite a second time. With the icon and the button that makes four
    // requests but three names, hence three warnings below.
    UISkin::Panel(*second);
    EXPECT_FALSE(first->sprite());
    EXPECT_EQ(first->color(), UISkin::kPanel);
    host::Image* icon = host::DefaultControls::CreateImage("Icon", canvas->transform());
    UISkin::Icon(*icon, "tab_nowhere", UISkin::kBorder);
    EXPECT_EQ(icon->color(), UISkin::kBorder) << "still seen, as a square of its tint";
    auto* button = MakeButton(Role::Warning)->GetComponent<host::Image>();
    EXPECT_EQ(button->color(), UISkin::kWarning);
    // Names are listed in the order they were first missed.
    EXPECT_EQ(UISkin::Current().MissingNames(), (std::vector<std::string>{"panel", "tab_nowhere", "button_warning"}));
    EXPECT_EQ(log->Texts(host::LogType::Warning).size(), 3u) << "one line per missing name";
}

TEST_F(UISkinTest, APressedButtonShrinksAndSpringsBackWhenReleasedOrLeft) {
    // Both cases press the same point and differ in where the finger lifts, which decides whether
    // a click is counted.
    struct Case {
        const char* name;
        host::Vector2 releasedAt;
        bool clicked;
    };
    for (const Case& c : {Case{"released on it", {200, 140}, true}, Case{"slid off", {600, 600}, false}}) {
        SCOPED_TRACE(c.name);
        host::Button* button = MakeButton(Role::Primary);
        int clicks = 0;
        button->onClick().Subscribe([&clicks] { ++clicks; });
        host::PointerInput::Instance().Press(0, {200, 140});
        // Enough for the shrink to reach its final scale; the same wait after the release covers
        // the way back.
        Frames(12);  // 0.2 s
        EXPECT_NEAR(ScaleX(button), UISkin::kPressedScale, 1e-3f);
        // The move gets a frame of its own, so the button learns that the finger has left before
        // the release arrives.
        host::PointerInput::Instance().Move(0, c.releasedAt);
        Frame();
        host::PointerInput::Instance().Release(0, c.releasedAt);
        Frames(12);
        EXPECT_NEAR(ScaleX(button), 1, 1e-3f);
        EXPECT_EQ(button->currentSelectionState(), host::Selectable::SelectionState::Normal);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        // The next case puts its button at the same place, so this one is taken out of the way of
        // its press.
        button->gameObject()->SetActive(false);
    }
}

TEST_F(UISkinTest, AFingerThatSlidesOffShowsTheButtonUnpressedUntilItComesBack) {
    host::Button* button = MakeButton(Role::Secondary);
    host::PointerInput::Instance().Press(0, {200, 140});
    Frame();
    EXPECT_EQ(button->currentSelectionState(), host::Selectable::SelectionState::Pressed);
    host::PointerInput::Instance().Move(0, {600, 600});
    Frame();
    // The finger is still down here; leaving the button is enough to end the pressed look.
    EXPECT_EQ(button->currentSelectionState(), host::Selectable::SelectionState::Normal);
    // Still inside the button, 10 px from the first point. The press was not released, so coming
    // back resumes it without a new one.
    host::PointerInput::Instance().Move(0, {210, 140});
    Frame();
    EXPECT_EQ(button->currentSelectionState(), host::Selectable::SelectionState::Pressed);
    // Lifts the finger, so the shared pointer input is not left with a press in progress.
    host::PointerInput::Instance().Release(0, {210, 140});
    Frame();
}

}  // namespace
}  // namespace tarn::ui::testing

/*
 * Checks that setting a control's value from code reaches its listeners just when the caller wants
 * that. Each test subscribes a counter to the control's change event, calls the setter, and then
 * reads both the counter and the value, so a silent set that forgot to store the value would fail
 * as well.
 */
#include <gtest/gtest.h>

#include "host/ui/DefaultControls.h"
#include "host/ui/Scrollbar.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/scroll/Dropdown.h"
#include "tests/host/ui/UiTest.h"
#include "ui-framework/UI/Scripts/Utils/UISetExtensions.h"

namespace {

using tarn::UISetExtensions;
using UISetExtensionsTest = host::testing::UiTest;

// The counters are raised by the listeners during the calls, so they are compared once after the
// silent round and again after the notifying one.
TEST_F(UISetExtensionsTest, ToggleSliderAndScrollbarNotifyOnlyWhenAsked) {
    auto* toggle = host::DefaultControls::CreateUIObject("toggle")->AddComponent<host::Toggle>();
    auto* slider = host::DefaultControls::CreateUIObject("slider")->AddComponent<host::Slider>();
    auto* scrollbar = host::DefaultControls::CreateUIObject("scrollbar")->AddComponent<host::Scrollbar>();
    int toggled = 0, slid = 0, scrolled = 0;
    toggle->onValueChanged().Subscribe([&](bool) { ++toggled; });
    slider->onValueChanged().Subscribe([&](float) { ++slid; });
    scrollbar->onValueChanged().Subscribe([&](float) { ++scrolled; });

    // The toggle is set to the opposite of its present state and the other two to new values,
    // because an unchanged value would stay quiet whatever the flag says.
    UISetExtensions::Set(*toggle, !toggle->isOn(), false);
    UISetExtensions::Set(*slider, 0.5f, false);
    UISetExtensions::Set(*scrollbar, 0.5f, false);
    EXPECT_EQ(toggled, 0);
    EXPECT_EQ(slid, 0);
    EXPECT_EQ(scrolled, 0);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.5f);

    // Again each value differs from the current one. A count of exactly 1 also shows that the
    // silent round left nothing behind to be reported late.
    UISetExtensions::Set(*toggle, !toggle->isOn(), true);
    UISetExtensions::Set(*slider, 0.75f, true);
    UISetExtensions::Set(*scrollbar, 0.75f, true);
    EXPECT_EQ(toggled, 1);
    EXPECT_EQ(slid, 1);
    EXPECT_EQ(scrolled, 1);
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.75f);
}

// Staying silent must not skip the redraw: the caption has to change along with the value. The
// options are added first so that index 2, the third one, exists.
TEST_F(UISetExtensionsTest, DropdownTakesTheValueSilentlyAndShowsIt) {
    host::Canvas* canvas = MakeCanvas();
    auto* dropdown = host::DefaultControls::CreateUIObject("dropdown", canvas->transform())->AddComponent<host::Dropdown>();
    host::Text* caption = host::DefaultControls::CreateText("caption", dropdown->transform());
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({"Coins", "Gems", "Energy"});
    int changed = 0;
    dropdown->onValueChanged().Subscribe([&](int) { ++changed; });

    UISetExtensions::Set(*dropdown, 2);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Energy");
    EXPECT_EQ(changed, 0);
}

}  // namespace

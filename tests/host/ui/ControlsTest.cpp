/*
 * Checks toggles in a group and a slider, driven both by setters and by pointer presses at screen
 * positions. The fixtures build the controls on a canvas and record every value event in a list,
 * so a test can compare the events as well as the final state. A pointer action is followed by a
 * frame before the result is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/ui/PointerInput.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "tests/host/ui/UiTest.h"

namespace host {
namespace {

class Toggles : public testing::UiTest {
public:
    // The toggles are switched off silently before anyone subscribes, so changes starts empty, and
    // they join the group once all three exist. They sit 100 apart and are 50 wide.
    Toggles() {
        canvas = MakeCanvas();
        group = canvas->gameObject()->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Image* bg = MakeImage(canvas, "toggle" + std::to_string(i), 100.0f * i, 0, 50, 50);
            auto* t = bg->gameObject()->AddComponent<Toggle>();
            t->SetIsOnWithoutNotify(false);
            // The -1 - i is needed because 0 has no negative: toggle 0 going off gives -1, toggle
            // 2 gives -3.
            t->onValueChanged().Subscribe([this, i](bool on) { changes.push_back(on ? i : -1 - i); });
            toggles.push_back(t);
        }
        for (Toggle* t : toggles) t->SetGroup(group);
    }
    // The toggles' callbacks write to changes. Resetting the engine here ends them while that list
    // still exists, as members are destroyed only after this body.
    ~Toggles() override { engine.reset(); }
    void Tap(Vector2 at) {
        PointerInput::Instance().Press(0, at);
        PointerInput::Instance().Release(0, at);
        Frame();
    }

    Canvas* canvas;
    ToggleGroup* group;
    std::vector<Toggle*> toggles;
    // i when toggle i went on, -1 - i when it went off.
    std::vector<int> changes;
};

TEST_F(Toggles, AGroupKeepsExactlyOneOn) {
    Frame();  // the group's Start turns the first one on
    EXPECT_TRUE(toggles[0]->isOn());
    // x = 125 lies within toggle 1, which spans 100 to 150.
    Tap({125, 25});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    // Clicking the one that is on keeps it on (and reports it on once more).
    Tap({125, 25});
    EXPECT_TRUE(toggles[1]->isOn());
    // The first 0 comes from the group's Start. The tap then reports toggle 0 going off before
    // toggle 1 going on.
    EXPECT_EQ(changes, (std::vector<int>{0, -1, 1, 1}));
}

TEST_F(Toggles, AllowSwitchOffLetsTheLastGoOff) {
    group->SetAllowSwitchOff(true);
    toggles[2]->SetIsOn(true);
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<int>{2, -3}));
}

TEST_F(Toggles, WithoutNotifyChangesTheValueSilently) {
    group->SetAllowSwitchOff(true);
    toggles[1]->SetIsOnWithoutNotify(true);
    // The group's rule still holds without events: turning on toggle 0 silently turns off toggle
    // 1.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[0]);
    group->SetAllTogglesOff(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(Toggles, TheCheckMarkShowsOnlyWhileOn) {
    Image* mark = MakeImage(toggles[0], "mark", 0, 0, 10, 10);
    toggles[0]->SetGraphic(mark);
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(mark->tint().a, 1);
    // Toggle 0 is not touched directly; the group turns it off, and its mark must follow.
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(mark->tint().a, 0);
}

class SliderControl : public testing::UiTest {
public:
    SliderControl() {
        canvas = MakeCanvas();
        Image* bg = MakeImage(canvas, "slider", 100, 100, 200, 20);
        slider = bg->gameObject()->AddComponent<Slider>();
        fill = RT(DefaultControls::CreateImage("fill", bg->transform()));
        // With no extra size the fill spans exactly its anchors, so its width shows the value:
        // 0.25 of 200 is 50.
        fill->SetSizeDelta({0, 0});
        slider->SetFillRect(fill);
        slider->onValueChanged().Subscribe([this](float v) { values.push_back(v); });
    }
    Canvas* canvas;
    Slider* slider;
    RectTransform* fill;
    std::vector<float> values;
};

TEST_F(SliderControl, ValuesAreClampedAndRounded) {
    slider->SetMaxValue(10);
    slider->SetValue(12);
    EXPECT_EQ(slider->value(), 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
    // The silent change leaves the value at 7, so the next SetValue(7) finds nothing to change and
    // the list ends at 4.
    slider->SetValueWithoutNotify(7);
    slider->SetValue(7);  // unchanged: no event
    EXPECT_EQ(values, (std::vector<float>{10, 4}));
}

TEST_F(SliderControl, TheFillFollowsTheValueAndThePointer) {
    slider->SetValue(0.25f);
    EXPECT_EQ(fill->anchorMax(), Vector2(0.25f, 1));
    EXPECT_FLOAT_EQ(fill->rect().width, 50);
    PointerInput::Instance().Press(0, {250, 110});  // three quarters along
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // The pointer is still down from the press, so moving it drags the value: (120 - 100) / 200 =
    // 0.1.
    PointerInput::Instance().Move(0, {120, 110});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);
    // The value stays 0.1, but the fill now grows from the right, so its left anchor lies at 1 -
    // 0.1 = 0.9.
    slider->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_EQ(fill->anchorMin(), Vector2(0.9f, 0));
}

}  // namespace
}  // namespace host

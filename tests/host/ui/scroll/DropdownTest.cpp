/*
 * Exercises the dropdown through its API and through clicks on the screen: clamping the value,
 * keeping the caption in step, opening the list, choosing an item and closing by a tap outside.
 * The fixture registers an item template by name, and the dropdown builds its list items from it
 * when it opens. Value changes are collected in a vector, so a test can tell a notified change
 * from a silent one.
 */
#include "host/ui/scroll/Dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "tests/host/ui/scroll/ScrollTest.h"

namespace host {
namespace {

class DropdownChoice : public testing::ScrollTest {
public:
    DropdownChoice() {
        // The order of the children matters: the label is child 0 and the icon child 1, which the
        // icon test relies on.
        engine->templates().Register("Option", [] {
            Image* image = DefaultControls::CreateImage("Option");
            DefaultControls::CreateText("Label", image->transform());
            DefaultControls::CreateImage("Icon", image->transform());
            return image->gameObject();
        });
        // The box covers x 100..300 and y 500..540, so a click at (200, 520) hits its middle.
        Image* box = MakeImage(canvas, "Dropdown", 100, 500, 200, 40);
        dropdown = box->gameObject()->AddComponent<Dropdown>();
        caption = DefaultControls::CreateText("Caption", box->transform());
        dropdown->SetCaptionText(caption);
        dropdown->SetItemTemplate("Option");
        dropdown->AddOptions({"Coins", "Gems", "Energy", "Wood"});
        dropdown->onValueChanged().Subscribe([this](int v) { changes.push_back(v); });
    }
    Dropdown* dropdown;
    Text* caption;
    std::vector<int> changes;
};

TEST_F(DropdownChoice, TheValueStaysInsideTheOptionsAndTheCaptionFollows) {
    EXPECT_EQ(caption->text(), "Coins");
    dropdown->SetValue(2);
    EXPECT_EQ(caption->text(), "Energy");
    // Four options allow 0..3, so 9 becomes 3 and -1 becomes 0. The callback gets the clamped
    // value, not the one asked for.
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->value(), 3);
    dropdown->SetValue(-1);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 3, 0}));
    dropdown->SetOptions({{"A"}, {"B"}});
    // The caption follows here too, but the number of recorded changes stays at three.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "B");
    EXPECT_EQ(changes.size(), 3u);
    // With no options left the value falls back to 0 and the caption is emptied.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
}

TEST_F(DropdownChoice, AClickOpensTheListAndChoosingAnItemSetsTheValueAndCloses) {
    Click({200, 520});
    ASSERT_TRUE(dropdown->isExpanded());
    ASSERT_NE(dropdown->ShownItem(3), nullptr);
    EXPECT_EQ(dropdown->ShownItem(1)->GetComponentInChildren<Text>()->text(), "Gems");
    // Items of 40 hang below the dropdown: item 1 spans y 420..460.
    Click({200, 440});
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(DropdownChoice, ATapOutsideTheOpenListClosesItAndReachesNothingBehind) {
    int behind = 0;
    Button* other = MakeImage(canvas, "Other", 500, 100, 200, 200)->gameObject()->AddComponent<Button>();
    other->onClick().Subscribe([&] { ++behind; });
    Click({200, 520});
    ASSERT_TRUE(dropdown->isExpanded());
    ASSERT_NE(dropdown->blocker(), nullptr);
    Click({600, 200});  // on the other button, under the blocker
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(dropdown->value(), 0);
    // The list counts as closed at once, but the blocker is looked for only after a frame has
    // passed.
    Frame();
    EXPECT_EQ(dropdown->blocker(), nullptr);
    Click({600, 200});
    EXPECT_EQ(behind, 1) << "the blocker goes with the list";
}

TEST_F(DropdownChoice, OptionsShowTheirImageBesideTheirText) {
    Ref<host::Sprite> gem = Sprite("gem", {16, 16});
    // The first option has no sprite, so its icon must be switched off rather than show an empty
    // image.
    dropdown->SetOptions({{"Coins", {}}, {"Gems", gem}});
    Click({200, 520});
    ASSERT_TRUE(dropdown->isExpanded());
    Image* coinIcon = dropdown->ShownItem(0)->transform()->GetChild(1)->gameObject()->GetComponent<Image>();
    Image* gemIcon = dropdown->ShownItem(1)->transform()->GetChild(1)->gameObject()->GetComponent<Image>();
    EXPECT_FALSE(coinIcon->enabled());
    EXPECT_TRUE(gemIcon->enabled());
    EXPECT_EQ(gemIcon->sprite(), gem.Get());
}

}  // namespace
}  // namespace host

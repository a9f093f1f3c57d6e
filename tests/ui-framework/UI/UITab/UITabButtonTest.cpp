/*
 * Tests tabs that take clicks on their own image and report to a group, which remembers the
 * current one. A click sends the deselected event of the old tab, then the selected event of the
 * new one, changes both looks and plays a sound. Selection at start-up and through ActiveMe
 * changes the looks without events or sound. Tests record events as strings in one list, so order
 * across tabs is checked too, and count sounds through the fixture's audio device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/Text.h"
#include "tests/ui-framework/UI/UITab/UITabFixture.h"
#include "ui-framework/UI/Scripts/UITab/UITabButton.h"
#include "ui-framework/UI/Scripts/UITab/UITabEffect.h"
#include "ui-framework/UI/Scripts/UITab/UITabGroup.h"

namespace tarn::ui {
namespace {

using host::Color;

const Color kNormal{0.2f, 0.2f, 0.2f, 1};
const Color kSelected{1, 0.5f, 0, 1};

// A bar of three clickable tabs, 100 px apart, whose images wear the tab's colours.
class UITabButtons : public testing::UITabFixture {
public:
    UITabButtons() { group = host::GameObject::Create("Bar")->AddComponent<UITabGroup>(); }

    // The default of -1 matches no index, so no tab starts selected.
    void MakeTabs(int defaultTab = -1) {
        // The tabs start up when this scope ends, after their group and default flag have been
        // set. Without it they would look for a group before having one.
        host::BuildScope build(engine->world());
        for (int i = 0; i < 3; ++i) {
            host::Image* image = MakeImage("Tab" + std::to_string(i), 100.0f * i, 0);
            image->SetColor(kNormal);  // authored in the normal look
            // The tab is not told about this effect; it finds the one on its own object, which
            // tests then read as its effect field.
            auto* look = image->gameObject()->AddComponent<UITabEffect>();
            look->img = image;
            look->normalImgColor = kNormal;
            look->selectedImgColor = kSelected;
            auto* tab = image->gameObject()->AddComponent<UITabButton>();
            tab->group = group;
            tab->isDefault = i == defaultTab;
            // Each handler keeps its own copy of i, and writes to a list shared by the three tabs.
            tab->onTabSelected.Subscribe([this, i] { events.push_back("selected " + std::to_string(i)); });
            tab->onTabDeselected.Subscribe(
                [this, i] { events.push_back("deselected " + std::to_string(i)); });
            tabs.push_back(tab);
        }
    }
    // Images are 80 x 40 px, so this is the centre of tab i: tab 1 starts at x 100 and is tapped
    // at (140, 20).
    void TapTab(int i) { Tap({100.0f * i + 40, 20}); }

    UITabGroup* group = nullptr;
    std::vector<UITabButton*> tabs;
    std::vector<std::string> events;
};

TEST_F(UITabButtons, AClickSelectsTheTabWithItsEventsAndTheTapSound) {
    MakeTabs(0);
    // The default tab is selected in its first frame, so without this the list would not be sure
    // to begin with "deselected 0".
    Frame();
    TapTab(1);
    EXPECT_EQ(events, (std::vector<std::string>{"deselected 0", "selected 1"}));
    EXPECT_EQ(group->Current(), tabs[1]);
    EXPECT_FALSE(tabs[0]->IsSelected);
    EXPECT_TRUE(tabs[1]->IsSelected);
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(UITabButtons, AfterAClickOnTheSecondTabOnlyItIsDrawnInTheSelectedColour) {
    MakeTabs(0);
    Frame();
    TapTab(1);
    // Drawn returns a pointer into a list that its next call replaces, so each result is used up
    // within its own line.
    EXPECT_EQ(Drawn("Tab0")->color, kNormal);
    EXPECT_EQ(Drawn("Tab1")->color, kSelected);
    EXPECT_EQ(Drawn("Tab2")->color, kNormal);
}

TEST_F(UITabButtons, TheDefaultTabStartsSelectedWithItsLookButWithoutEventsOrSound) {
    MakeTabs(2);
    EXPECT_EQ(group->Current(), nullptr);  // not before its first frame
    Frame();
    EXPECT_EQ(group->Current(), tabs[2]);
    EXPECT_TRUE(tabs[2]->IsSelected);
    EXPECT_EQ(tabs[2]->effect->img->color(), kSelected);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Sounds(), 0);
}

TEST_F(UITabButtons, AClickOnTheCurrentTabRaisesBothEventsAndPlaysTheSoundAgain) {
    MakeTabs();
    TapTab(1);
    // Drops what the first tap recorded, so the list holds the events of the second tap alone. The
    // sound count is not reset, hence 2 below.
    events.clear();
    TapTab(1);
    EXPECT_EQ(events, (std::vector<std::string>{"deselected 1", "selected 1"}));
    EXPECT_TRUE(tabs[1]->IsSelected);
    EXPECT_EQ(Sounds(), 2);
}

TEST_F(UITabButtons, ActiveMeSelectsSilently) {
    MakeTabs(0);
    Frame();
    // Takes over from tab 0, whose look goes back to normal although no deselected event is
    // raised.
    tabs[2]->ActiveMe();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(group->Current(), tabs[2]);
    EXPECT_EQ(tabs[0]->effect->img->color(), kNormal);
    EXPECT_EQ(tabs[2]->effect->img->color(), kSelected);
}

TEST_F(UITabButtons, ATabWithoutASoundSelectsSilently) {
    MakeTabs();
    // MakeTabs leaves this field as it is, so the sound heard in the other tests is the tab's own
    // default.
    tabs[1]->soundSelected.clear();
    TapTab(1);
    EXPECT_EQ(group->Current(), tabs[1]);
    EXPECT_EQ(Sounds(), 0);
}

TEST_F(UITabButtons, TabsJoinTheirGroupInOrderAndATabSubscribedTwiceIsListedTwice) {
    MakeTabs();
    // The tabs have already joined at start-up. A repeated call appends again without looking for
    // duplicates, so tab 0 is both first and last.
    group->Subcribe(tabs[0]);
    EXPECT_EQ(group->Tabs(), (std::vector<UITabButton*>{tabs[0], tabs[1], tabs[2], tabs[0]}));
}

TEST_F(UITabButtons, ADestroyedTabIsSkippedByItsGroup) {
    MakeTabs();
    TapTab(1);
    host::Object::DestroyImmediate(tabs[1]->gameObject());
    EXPECT_EQ(group->Current(), nullptr);
    EXPECT_EQ(group->Tabs(), (std::vector<UITabButton*>{tabs[0], tabs[2]}));
    events.clear();
    TapTab(2);
    // The previous tab no longer exists, so there is no deselected event ahead of this one.
    EXPECT_EQ(events, (std::vector<std::string>{"selected 2"}));
}

TEST_F(UITabButtons, ATabWithoutAGroupReportsItAndStaysOutOfEveryGroup) {
    UITabButton* orphan = nullptr;
    {
        host::BuildScope build(engine->world());
        orphan = MakeImage("Orphan", 500, 0)->gameObject()->AddComponent<UITabButton>();
        orphan->isDefault = true;
    }
    // Checked before a frame has run: the missing group is reported as the tab starts up, when the
    // scope closes.
    EXPECT_EQ(log->lines(),
              (std::vector<host::CaptureLogSink::Line>{{host::LogType::Exception, "Pls add tab group"}}));
    // Three ways to become selected are tried in turn: the default in its first frame, a tap on
    // the centre of the image, and ActiveMe. None of them may select a tab that has no group.
    Frame();
    Tap({540, 20});
    orphan->ActiveMe();
    EXPECT_FALSE(orphan->IsSelected);
}

TEST(UITabEffect, DefaultsToOpaqueBlackAtTheOriginAndUnitScale) {
    // Needs no engine or game object, as it reads nothing but the initial field values.
    UITabEffect look;
    for (Color c : {look.normalImgColor, look.selectedImgColor, look.normalTextColor, look.selectedTextColor})
        EXPECT_EQ(c, Color::black());
    EXPECT_EQ(look.normalPos, host::Vector2(0, 0));
    EXPECT_EQ(look.selectedPos, host::Vector2(0, 0));
    EXPECT_EQ(look.normalScale, host::Vector3(1, 1, 1));
    EXPECT_EQ(look.selectedScale, host::Vector3(1, 1, 1));
}

TEST_F(UITabButtons, AnEffectSetsEveryTargetItHasAndSkipsTheMissingOnes) {
    host::Image* image = MakeImage("Look", 0, 0);
    host::Text* text = host::DefaultControls::CreateText("Label", image->transform());
    auto* look = image->gameObject()->AddComponent<UITabEffect>();
    // The normal colour, position and scale are left at their defaults, which is why Play(false)
    // below is expected to give black, (0, 0) and unit scale.
    look->text = text;
    look->selectedTextColor = kSelected;
    look->moveObj = RT(text);
    look->selectedPos = {3, 4};
    look->scaleObj = image->transform();
    look->selectedScale = {1.2f, 1.2f, 1};
    look->Play(true);  // no img and no imgSpr: skipped
    EXPECT_EQ(text->color(), kSelected);
    EXPECT_EQ(RT(text)->anchoredPosition(), host::Vector2(3, 4));
    EXPECT_EQ(image->transform()->localScale(), host::Vector3(1.2f, 1.2f, 1));
    look->Play(false);
    EXPECT_EQ(text->color(), Color::black());
    EXPECT_EQ(RT(text)->anchoredPosition(), host::Vector2(0, 0));
    EXPECT_EQ(image->transform()->localScale(), host::Vector3(1, 1, 1));
}

}  // namespace
}  // namespace tarn::ui

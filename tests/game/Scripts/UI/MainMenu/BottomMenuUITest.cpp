// The bottom menu over a view manager holding three menu views, one tab per view.
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Debug.h"
#include "tests/ui-framework/UI/UIView/UIViewFixture.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UITab/UITabButton.h"
#include "ui-framework/UI/Scripts/UITab/UITabGroup.h"

namespace velmo {
namespace {

using tarn::ui::VisibilityState;

class BottomMenuUITest : public tarn::ui::testing::UIViewFixture {
protected:
    BottomMenuUITest() {
        // Lets plain log lines through, since the tests look for them.
        host::Debug::SetFilter(host::LogType::Log);
        manager = Build({{"Room"}, {"Theme"}, {"Shop"}});
        // Lives to the end of the constructor, so the bar, its components, the tabs and their
        // links are all made inside one build scope.
        host::BuildScope build(engine->world());
        host::Canvas* canvas = MakeCanvas("Bottom");
        host::GameObject* bar = canvas->gameObject();
        group = bar->AddComponent<tarn::ui::UITabGroup>();
        anim = bar->AddComponent<tarn::ui::UIAnimationComponent>();
        anim->ShowBehavior.Animation.Move.Enabled = true;
        anim->HideBehavior.Animation.Move.Enabled = true;
        menu = bar->AddComponent<BottomMenuUI>();
        menu->SetViewManager(manager);
        // The same text names the tab object, the link and the view in the manager, which is why
        // Selected can be compared directly with a view name.
        for (const char* name : {"Room", "Theme", "Shop"}) {
            auto* tab = host::DefaultControls::CreateUIObject(name, canvas->transform())
                            ->AddComponent<tarn::ui::UITabButton>();
            tab->group = group;
            tabs.push_back(tab);
            menu->AddLink(tab, name);
        }
    }

    std::string Selected() const {
        tarn::ui::UITabButton* tab = group->Current();
        // Empty when no tab is selected.
        return tab ? tab->gameObject()->name() : "";
    }

    tarn::ui::UITabGroup* group = nullptr;
    tarn::ui::UIAnimationComponent* anim = nullptr;
    BottomMenuUI* menu = nullptr;
    std::vector<tarn::ui::UITabButton*> tabs;
};

TEST_F(BottomMenuUITest, OpeningAViewSelectsItsTabAndShowsIt) {
    Frame(0.05);
    log->Clear();
    menu->OnTabOpenView("Theme");
    Frame(0.05);
    // A view becomes Shown once its show animation is over, so the wait is that length plus a
    // small margin.
    RealSeconds(kShowSeconds + 0.05);
    EXPECT_EQ(Selected(), "Theme");
    EXPECT_EQ(StateOf("Theme"), VisibilityState::Shown);
    EXPECT_TRUE(log->Contains("OnTabOpenView Theme"));

    // No view or link has this name, so the call may only log and must leave both the selection
    // and the open view alone.
    menu->OnTabOpenView("Hive");
    RealSeconds(kShowSeconds + 0.05);
    EXPECT_TRUE(log->Contains("Cannot find view Hive"));
    EXPECT_EQ(Selected(), "Theme") << "an unknown view changes nothing";
    EXPECT_EQ(StateOf("Theme"), VisibilityState::Shown);
}

TEST_F(BottomMenuUITest, ActiveTabOnlySelectsAndIsSilentForAnUnknownName) {
    Frame(0.05);
    menu->ActiveTab("Shop");
    RealSeconds(kShowSeconds + 0.05);
    EXPECT_EQ(Selected(), "Shop");
    // The tab is selected but its view was never opened; that is the difference from
    // OnTabOpenView.
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hidden);

    // The check below wants a completely empty log, so earlier lines must go first.
    log->Clear();
    menu->ActiveTab("Hive");
    EXPECT_EQ(Selected(), "Shop");
    EXPECT_TRUE(log->Texts().empty());
}

TEST_F(BottomMenuUITest, ShowSlidesInAndOpensTheViewHideSlidesOut) {
    // Starts from the hidden state; otherwise Show would have nothing to slide in.
    anim->Hide(true);
    Frame(0.05);
    menu->Show("Room");
    // Two seconds cover both the bar's slide and the view's own show animation.
    RealSeconds(2);
    EXPECT_EQ(anim->VisibilityState, VisibilityState::Shown);
    EXPECT_EQ(Selected(), "Room");
    EXPECT_EQ(StateOf("Room"), VisibilityState::Shown);
    EXPECT_TRUE(log->Contains("Show Bottom Menu"));

    menu->Hide();
    RealSeconds(2);
    EXPECT_EQ(anim->VisibilityState, VisibilityState::Hidden);
    EXPECT_TRUE(log->Contains("Hide Bottom Menu"));
}

}  // namespace
}  // namespace velmo

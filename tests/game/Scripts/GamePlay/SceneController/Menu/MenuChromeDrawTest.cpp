// The menu scene with its two bars as the renderer receives them on the 540 x 960 window, and the bottom
// tabs tapped through the event system.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Menu/MenuChromeBuilder.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "host/core/GameObject.h"
#include "host/render/DrawList.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/ui/Image.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/GamePlay/SceneController/Menu/MenuSceneOpen.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UITab/UITabButton.h"
#include "ui-framework/UI/Scripts/UITab/UITabGroup.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {
namespace {

using tarn::ui::VisibilityState;

// Opens the real menu scene and reads what was drawn from the renderer's list instead of trusting
// the layout. Tests find a component, turn it into a screen rectangle with RectOf, and compare
// that with the bars' heights. Screen y grows upwards: 0 is the bottom edge and 960 the top.
class MenuChromeDrawTest : public host::testing::EngineTest {
protected:
    // The window size is set before the scene opens, so its layout is made for 540 by 960. The
    // menu's instance can be fetched only after that.
    MenuChromeDrawTest() {
        host::Screen::SetResolution(540, 960);
        kept = testing::OpenMenuScene(*engine);
        menu = UISceneMenu::Instance();
    }

    // The list follows the frames, so run one after changing something and before reading it.
    const host::DrawList& List() { return engine->Service<host::FrameRenderer>().drawList(); }
    // Gives the first command only, even if a graphic produced several. Null means that it was not
    // drawn.
    const host::DrawCommand* Drawn(const host::Object* source) {
        for (const host::DrawCommand& cmd : List().commands)
            if (cmd.source.Get() == source) return &cmd;
        return nullptr;
    }
    // The screen rectangle of a drawn graphic; an empty one when it was not drawn.
    host::Rect RectOf(const host::Component* graphic) {
        // A null graphic is accepted and ends as the empty rectangle, the same as one that was not
        // drawn.
        const host::DrawCommand* cmd = graphic ? Drawn(graphic) : nullptr;
        return cmd ? cmd->ScreenRect() : host::Rect();
    }
    // The width check makes the empty rectangle of an undrawn graphic fail. Edges may be off by
    // half a pixel, so x runs from -0.5 to 540.5.
    static bool Inside(const host::Rect& r, float yMin, float yMax) {
        return r.width > 0 && r.xMin() >= -0.5f && r.xMax() <= 540.5f && r.yMin() >= yMin - 0.5f &&
               r.yMax() <= yMax + 0.5f;
    }
    // Finds the tab by the name of the view it is linked to, not by its label; null when no link
    // has that name.
    tarn::ui::UITabButton* Tab(const std::string& view) {
        for (const BottomMenuUI::TabAndViewLink& link : menu->BottomMenu()->Linkers())
            if (link.view == view) return link.tab.Get();
        return nullptr;
    }
    // Presses and releases at the centre, with one frame between so that the press is handled
    // first. The 30 frames afterwards let the views' animations end, so states can be compared
    // with Shown and Hidden. The target must not be null.
    void Tap(const host::Component* target) {
        const auto corners = static_cast<host::RectTransform*>(target->transform())->GetWorldCorners();
        const host::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        host::PointerInput::Instance().Press(0, at);
        Frame();
        host::PointerInput::Instance().Release(0, at);
        testing::SettleFrames(*engine, 30);
    }
    // The name must be that of a view of the menu, as the result is used without a check.
    VisibilityState ViewState(const std::string& name) {
        return menu->ViewManager()->GetViewByName<tarn::ui::UIView>(name)->VisibilityState();
    }

    StartupObjects::Objects kept;
    UISceneMenu* menu = nullptr;
};

TEST_F(MenuChromeDrawTest, TheTopBarSlidesInAcrossTheTopWithTheFourCounters) {
    ASSERT_TRUE(menu->TopBar());
    // The bar's own animation component holds its state, which the tests of sliding read too.
    const auto* anim = menu->TopBar()->GetComponent<tarn::ui::UIAnimationComponent>();
    EXPECT_EQ(anim->VisibilityState, VisibilityState::Shown) << "the menu's opening shows it";
    const auto* background = menu->TopBar()->transform()->Find("Background")->GetComponent<host::Image>();
    const host::Rect band = RectOf(background);
    // The band must touch the top edge and be exactly one bar high, so its lower edge lies at 960
    // less the height.
    EXPECT_NEAR(band.yMin(), 960 - MenuChromeBuilder::kTopBarHeight, 0.5f);
    EXPECT_NEAR(band.yMax(), 960, 0.5f);
    EXPECT_NEAR(band.width, 540, 0.5f);

    const UIMoney* money = menu->TopBar()->GetComponentInChildren<UIMoney>();
    ASSERT_TRUE(money);
    for (const host::Text* label : {money->LblCoin(), money->LblGem(), money->LblEnergy(), money->LblVoucher()}) {
        ASSERT_TRUE(label);
        SCOPED_TRACE(label->gameObject()->name());
        // Checks the drawn rectangle, so a label that exists but is not drawn fails as well.
        EXPECT_TRUE(Inside(RectOf(label), 960 - MenuChromeBuilder::kTopBarHeight, 960));
    }
    EXPECT_EQ(money->LblEnergy()->text(), "50/50") << "a new player's full energy";
}

TEST_F(MenuChromeDrawTest, TheCountersHoldTheirLongestOrdinaryAmountsAtFullSizeWithinTheMargins) {
    UIMoney* money = menu->TopBar()->GetComponentInChildren<UIMoney>();
    ASSERT_TRUE(money);
    struct Case {
        host::Text* label;
        const char* longest;
    };
    // Energy is tried above its maximum, 100 of 50, because that text is longer than a full
    // "50/50".
    for (const Case& c : {Case{money->LblCoin(), "99,999"}, Case{money->LblEnergy(), "100/50"},
                          Case{money->LblGem(), "999"}, Case{money->LblVoucher(), "99"}}) {
        ASSERT_TRUE(c.label);
        SCOPED_TRACE(c.longest);
        c.label->SetText(c.longest);
        // The size must still be 20 with the long text in place; the width check alone would also
        // pass with a smaller font.
        EXPECT_EQ(c.label->fontSize(), 20);
        EXPECT_LE(c.label->preferredWidth(), static_cast<host::RectTransform*>(c.label->transform())->rect().width)
            << "fits without shrinking";
    }
    // Draws the new texts, so the rectangles read below belong to them.
    Frame();
    // Right edge of the pill before, carried from one counter to the next; the array must
    // therefore stay in order from left to right.
    float lastRight = 0;
    for (const host::RectTransform* counter :
         {money->RectTranEnergy(), money->RectTranCoin(), money->RectTranGem(), money->RectTranVoucher()}) {
        ASSERT_TRUE(counter);
        SCOPED_TRACE(counter->gameObject()->name());
        const host::Rect pill = RectOf(counter->GetComponent<host::Image>());
        const host::Rect icon = RectOf(counter->Find("Icon")->GetComponent<host::Image>());
        // The first icon is held to the margin, so it may start at 23.5 or later. If its pill
        // ended at 150, the next icon would have to start at 149.5 or later.
        EXPECT_GE(icon.xMin(), std::max(24.0f, lastRight) - 0.5f) << "inside the margin, clear of the pill before";
        EXPECT_LE(pill.xMax(), 540 - 24 + 0.5f);
        lastRight = pill.xMax();
    }
}

TEST_F(MenuChromeDrawTest, TheTopBarSlidesOutAndBackRatherThanJumping) {
    auto* anim = menu->TopBar()->GetComponent<tarn::ui::UIAnimationComponent>();
    const auto* background = menu->TopBar()->transform()->Find("Background")->GetComponent<host::Image>();
    menu->TopBar()->Hide();
    // Three frames are enough to start the slide but not to end it, so the state is still Hiding.
    testing::SettleFrames(*engine, 3);
    EXPECT_EQ(anim->VisibilityState, VisibilityState::Hiding);
    const float midway = RectOf(background).yMin();
    // More than one pixel above the resting place, which is beyond rounding; together with the
    // Hiding state it proves a movement under way.
    EXPECT_GT(midway, 960 - MenuChromeBuilder::kTopBarHeight + 1) << "on its way up";
    testing::SettleFrames(*engine, 30);
    EXPECT_EQ(anim->VisibilityState, VisibilityState::Hidden);

    menu->TopBar()->Show();
    testing::SettleFrames(*engine, 30);
    EXPECT_EQ(anim->VisibilityState, VisibilityState::Shown);
    EXPECT_NEAR(RectOf(background).yMin(), 960 - MenuChromeBuilder::kTopBarHeight, 0.5f);
}

TEST_F(MenuChromeDrawTest, TheBottomMenuHoldsOneLabelledTabPerViewSideBySideAndTheOpenOneLit) {
    const auto* background = menu->BottomMenu()->transform()->Find("Background")->GetComponent<host::Image>();
    const host::Rect band = RectOf(background);
    EXPECT_NEAR(band.yMin(), 0, 0.5f);
    EXPECT_NEAR(band.yMax(), MenuChromeBuilder::kBottomMenuHeight, 0.5f);

    const std::vector<std::string> names = {"Room", "Theme", "Wonder", "Shop", "Hive", "Challenge"};
    // Equal sizes, with each name found below, leave no room for an extra tab.
    ASSERT_EQ(menu->BottomMenu()->Linkers().size(), names.size());
    float lastRight = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        tarn::ui::UITabButton* tab = Tab(name);
        ASSERT_TRUE(tab);
        const auto* label = tab->transform()->Find("Label")->GetComponent<host::Text>();
        const auto* icon = tab->transform()->Find("Icon")->GetComponent<host::Image>();
        EXPECT_EQ(label->text(), name);
        const host::Rect labelRect = RectOf(label);
        const host::Rect iconRect = RectOf(icon);
        EXPECT_TRUE(Inside(labelRect, 0, MenuChromeBuilder::kBottomMenuHeight));
        EXPECT_LE(label->preferredWidth(), labelRect.width) << "the name fits its box";
        EXPECT_TRUE(Inside(iconRect, 0, MenuChromeBuilder::kBottomMenuHeight));
        EXPECT_GT(iconRect.yMin(), labelRect.yMax() - 0.5f) << "the icon over its label";
        // Compares the label boxes only, going from left to right in the order of the names.
        EXPECT_GE(labelRect.xMin(), lastRight - 0.5f) << "no overlap with the tab before";
        lastRight = labelRect.xMax();
        const host::DrawCommand* iconDraw = Drawn(icon);
        ASSERT_TRUE(iconDraw);
        // The menu opens on Room, so its icon alone has the primary colour and the other five have
        // the border colour.
        EXPECT_EQ(iconDraw->color, name == "Room" ? SceneLook::kPrimary : SceneLook::kBorder);
    }
    EXPECT_FALSE(Drawn(menu->BottomMenu()->NoticeSale()->GetComponent<host::Image>())) << "no hint offer runs";
}

TEST_F(MenuChromeDrawTest, TheSettingsButtonStandsInItsOwnRowAndCoversNothingOfAnyView) {
    // The views and the settings button share a canvas with the bottom menu, so both are looked up
    // from its parent.
    host::GameObject* canvas = menu->BottomMenu()->transform()->parent()->gameObject();
    const host::Transform* views = canvas->transform()->Find("Views");
    const host::Component* gear = canvas->transform()->Find("Setting/Setting Button")->GetComponent<host::Image>();
    ASSERT_TRUE(views && gear);
    for (const std::string name : {"Room", "Theme", "Wonder", "Shop", "Hive", "Challenge"}) {
        SCOPED_TRACE(name);
        // Each view is opened in turn, since a view that is hidden would not be in the draw list.
        Tap(Tab(name));
        Frame();
        const host::Rect button = RectOf(gear);
        EXPECT_TRUE(Inside(button, MenuChromeBuilder::kBottomMenuHeight,
                           MenuChromeBuilder::kBottomMenuHeight + MenuChromeBuilder::kSettingsRowHeight));
        EXPECT_LE(button.xMax(), 540 - 24 + 0.5f) << "inside the margin";
        int drawnInViews = 0;
        // Goes through what was really drawn and keeps only graphics below Views. A source that is
        // gone or is no component gives null and is passed over.
        for (const host::DrawCommand& cmd : List().commands) {
            const auto* graphic = dynamic_cast<const host::Component*>(cmd.source.Get());
            if (!graphic || !graphic->transform()->IsChildOf(views)) continue;
            // A view's own paper reaches behind the bars and the row; only what stands on it counts.
            const host::Transform* parent = graphic->transform()->parent();
            // Only a Background directly under a view is excused; one deeper inside a view is
            // still checked.
            if (graphic->gameObject()->name() == "Background" && parent && parent->parent() == views) continue;
            ++drawnInViews;
            EXPECT_FALSE(cmd.ScreenRect().Overlaps(button)) << graphic->gameObject()->name();
        }
        // Without this the overlap check would pass for a view that drew nothing.
        EXPECT_GT(drawnInViews, 0) << "the view drew";
    }
}

// Each tap must show the new view and hide the one before, and the tab group must name the same
// tab as current.
TEST_F(MenuChromeDrawTest, TappingATabSwitchesTheViewAndTheShopTabGoesThroughTheShopButton) {
    EXPECT_EQ(ViewState("Room"), VisibilityState::Shown);
    Tap(Tab("Theme"));
    EXPECT_EQ(ViewState("Theme"), VisibilityState::Shown);
    EXPECT_EQ(ViewState("Room"), VisibilityState::Hidden);
    auto* group = menu->BottomMenu()->GetComponent<tarn::ui::UITabGroup>();
    EXPECT_EQ(group->Current(), Tab("Theme"));

    Tap(Tab("Shop"));
    EXPECT_EQ(ViewState("Shop"), VisibilityState::Shown);
    EXPECT_EQ(ViewState("Theme"), VisibilityState::Hidden);
    // The group must follow here too, although this tab reaches its view by way of the shop
    // button.
    EXPECT_EQ(group->Current(), Tab("Shop"));

    // The shop opens on its voucher tab, between the bars and clear of both.
    const auto* panel = menu->ViewManager()->GetViewByName<tarn::ui::UIView>("Shop")->transform()->Find("VoucherTab/Panel");
    // The allowed band runs from the top of the bottom menu to the lower edge of the top bar.
    EXPECT_TRUE(Inside(RectOf(panel->GetComponent<host::Image>()), MenuChromeBuilder::kBottomMenuHeight,
                       960 - MenuChromeBuilder::kTopBarHeight));
}

}  // namespace
}  // namespace velmo

/*
 * Checks three ways of putting a hint on screen: an info bubble driven through static requests, a
 * styled tooltip with a background, an arrow and a goto button, and a marker that opens the shared
 * tooltip at its own place. Each fixture builds a canvas, puts its objects on it and runs one
 * frame before the test body starts. The tests then send requests, step the frames by hand and
 * read back text, placement, scale and visibility. Order matters throughout, because a request
 * made while something is still shown or closing is treated differently from one made when it is
 * hidden.
 */
#include "game/Scripts/UI/Room/UITooltip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/Scripts/UI/Room/UIGlobal.h"
#include "game/Scripts/UI/Room/UITooltipItem.h"
#include "game/Scripts/UI/Room/UITooltipManager.h"
#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Outline.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/host/ui/UiTest.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

namespace velmo {
namespace {

// ---- the scene's info bubble ----

class TooltipManagerTest : public host::testing::UiTest {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        manager = UITooltipManager::Create(canvas->transform());
        Frame();
    }
    // Reads the manager's own transform. That is the part that grows only because Content() is the
    // same transform, which the first test pins down.
    host::Vector3 Scale() const { return manager->transform()->localScale(); }
    host::Vector3 Arrow() const { return manager->ArrowPos()->localPosition(); }
    std::string Text() const { return manager->TxtContent()->text(); }
    // Steps 60 frames for each second, so 0.25 s is 15 frames. Rounding instead of truncating
    // keeps a product such as 0.35 x 60 from losing a frame when it lands just under a whole
    // number.
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }

    host::Canvas* canvas = nullptr;
    UITooltipManager* manager = nullptr;
};

TEST_F(TooltipManagerTest, StartsRegisteredHiddenAtTheClosedScaleScalingItself) {
    EXPECT_EQ(UITooltipManager::Instance(), manager);
    EXPECT_EQ(manager->Content(), manager->transform());
    EXPECT_FALSE(manager->IsShow());
    EXPECT_EQ(Scale(), (host::Vector3{0.3f, 0.3f, 1}));
}

TEST_F(TooltipManagerTest, ShowPlacesTheTextAndGrowsToFullScaleInHalfASecond) {
    UITooltipManager::Show("Wonders change every day", 10, 180);
    EXPECT_TRUE(manager->IsShow());
    EXPECT_EQ(Text(), "Wonders change every day");
    EXPECT_EQ(manager->transform()->localPosition(), (host::Vector3{10, 180, 0}));
    // No frame has run since the request, so the scale is still the closed one. The growth belongs
    // to the frames that follow, not to the call.
    EXPECT_FLOAT_EQ(manager->_scale, 0.3f);
    Seconds(0.25);
    EXPECT_GT(Scale().x, 0.3f);
    EXPECT_EQ(Scale().x, Scale().y);
    EXPECT_EQ(Scale().z, 1);
    // Together with the 0.25 s above this makes 0.55 s, just past the half second the growth
    // takes.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Scale().x, 1);
}

// The delay holds the scale at 0.3 without shortening the growth: at 0.4 s nothing has moved, and
// the last check comes at 1.1 s, after 0.5 s of waiting and 0.5 s of growing.
TEST_F(TooltipManagerTest, TheOpeningWaitsForTheDelay) {
    manager->_delay = 0.5f;
    UITooltipManager::Show("later", 0, 0);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Scale().x, 0.3f);
    Seconds(0.7);
    EXPECT_FLOAT_EQ(Scale().x, 1);
}

TEST_F(TooltipManagerTest, ASecondShowChangesNothingNotEvenTheText) {
    UITooltipManager::Show("first", 10, 20);
    Seconds(0.1);
    // The first pair of numbers places the bubble and the second pair places the arrow. Both must
    // be dropped along with the text, or the first message would stay on screen with the wrong
    // placement.
    UITooltipManager::ShowWithArrow("second", 50, 60, 70, 80);
    EXPECT_EQ(Text(), "first");
    EXPECT_EQ(manager->transform()->localPosition(), (host::Vector3{10, 20, 0}));
    EXPECT_NE(Arrow(), (host::Vector3{70, 80, 0}));
}

// The close takes half a second as well. The refused request falls 0.2 s into it, and the check
// after it comes at 0.55 s, when IsShow has turned false and the scale is back at 0.3, ready for
// the next opening.
TEST_F(TooltipManagerTest, AnOpenDuringTheCloseIsIgnoredUntilTheCloseHasEnded) {
    UITooltipManager::Show("first", 0, 0);
    Seconds(0.6);
    UITooltipManager::OnCloseClick();
    // As with opening, the call itself leaves the scale alone; the shrinking starts from 1 with
    // the next frames.
    EXPECT_FLOAT_EQ(manager->_scale, 1);
    Seconds(0.2);
    UITooltipManager::Show("during", 0, 0);
    EXPECT_EQ(Text(), "first");
    EXPECT_TRUE(manager->IsShow());  // still closing
    Seconds(0.35);
    EXPECT_FALSE(manager->IsShow());
    EXPECT_FLOAT_EQ(Scale().x, 0.3f);
    UITooltipManager::Show("after", 0, 0);
    EXPECT_TRUE(manager->IsShow());
    EXPECT_EQ(Text(), "after");
}

// A request with an arrow moves the arrow for that showing only. By the end of the close it must
// be back, otherwise a later plain Show would inherit the offset -120, -70.
TEST_F(TooltipManagerTest, TheArrowGoesBackToItsFirstPlaceAfterShowWithArrow) {
    const host::Vector3 first = Arrow();
    UITooltipManager::ShowWithArrow("wood", 0, 100, -120, -70);
    EXPECT_EQ(Arrow(), (host::Vector3{-120, -70, 0}));
    Seconds(0.6);
    UITooltipManager::OnCloseClick();
    Seconds(0.6);
    EXPECT_FALSE(manager->IsShow());
    EXPECT_EQ(Arrow(), first);
}

TEST_F(TooltipManagerTest, ACloseWhileHiddenAndRequestsWithoutAManagerDoNothing) {
    UITooltipManager::OnCloseClick();
    Seconds(0.6);
    EXPECT_FALSE(manager->IsShow());
    // Destroyed immediately, so the instance is gone before the next line runs. The static
    // requests must then return without one, and the final check also shows that none of them
    // created a new manager.
    host::GameObject::DestroyImmediate(manager->gameObject());
    UITooltipManager::Show("nobody", 0, 0);
    UITooltipManager::ShowWithArrow("nobody", 0, 0, 1, 1);
    UITooltipManager::OnCloseClick();
    EXPECT_FALSE(UITooltipManager::IsInstanceValid());
}

// ---- the shared styled tooltip ----

class TooltipTest : public host::testing::UiTest {
protected:
    // The sprites are assigned by hand after the template is built. The two arrows differ in size,
    // 32 x 32 and 24 x 30, so a test can tell whether the arrow took the size of the sprite it was
    // given.
    void SetUp() override {
        canvas = MakeCanvas();
        root = UITooltip::BuildTemplate();
        root->transform()->SetParent(canvas->transform(), false);
        tooltip = root->GetComponent<UITooltip>();
        tooltip->sprLightBackground = Sprite("light", {48, 48});
        tooltip->sprDarkBackground = Sprite("dark", {48, 48});
        tooltip->sprLightArrow = Sprite("arrow light", {32, 32});
        tooltip->sprDarkArrow = Sprite("arrow dark", {24, 30});
        Frame();
    }
    host::RectTransform* ArrowRect() const { return tooltip->arrowRecTransform.Get(); }
    // Gives whole degrees from 0 to 359, so equal rotations compare equal. An angle of -90 becomes
    // 270, and 359.9999 rounds to 360 and wraps to 0.
    float ArrowDegrees() const {
        const float z = ArrowRect()->localEulerAngles().z;
        return std::fmod(std::round(z) + 360.0f, 360.0f);
    }

    host::Canvas* canvas = nullptr;
    host::GameObject* root = nullptr;
    UITooltip* tooltip = nullptr;
};

// The two arrow pictures are turned differently for the vertical sides: Top is 90 degrees with
// Light but 270 with Dark, and the offset changes sign too. Left and Right keep the same angles
// and differ only in distance, 1 against 3. The Event rows expect the same values as Dark.
TEST_F(TooltipTest, TheArrowFollowsTheStyleAndTheSide) {
    struct Case {
        TooltipBackground background;
        TooltipPivot pivot;
        host::Vector2 anchor;
        float degrees;
        host::Vector2 position;
    };
    const Case cases[] = {
        {TooltipBackground::Light, TooltipPivot::Left, {0, 0.5f}, 0, {-1, 0}},
        {TooltipBackground::Light, TooltipPivot::Right, {1, 0.5f}, 180, {1, 0}},
        {TooltipBackground::Light, TooltipPivot::Top, {0.5f, 1}, 90, {0, -1}},
        {TooltipBackground::Light, TooltipPivot::Bottom, {0.5f, 0}, 270, {0, 1}},
        {TooltipBackground::Dark, TooltipPivot::Left, {0, 0.5f}, 0, {-3, 0}},
        {TooltipBackground::Dark, TooltipPivot::Right, {1, 0.5f}, 180, {3, 0}},
        {TooltipBackground::Dark, TooltipPivot::Top, {0.5f, 1}, 270, {0, 3}},
        {TooltipBackground::Dark, TooltipPivot::Bottom, {0.5f, 0}, 90, {0, -3}},
        {TooltipBackground::Event, TooltipPivot::Top, {0.5f, 1}, 270, {0, 3}},
        {TooltipBackground::Event, TooltipPivot::Right, {1, 0.5f}, 180, {3, 0}},
    };
    // All rows run on the same tooltip, so every update has to overwrite the anchors, angle,
    // offset, sprite and size left by the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.background) * 10 + static_cast<int>(c.pivot));
        tooltip->UpdateArrow(c.background, c.pivot);
        EXPECT_EQ(ArrowRect()->anchorMin(), c.anchor);
        EXPECT_EQ(ArrowRect()->anchorMax(), c.anchor);
        EXPECT_FLOAT_EQ(ArrowDegrees(), c.degrees);
        EXPECT_EQ(ArrowRect()->anchoredPosition(), c.position);
        const bool light = c.background == TooltipBackground::Light;
        EXPECT_EQ(tooltip->imgArrow->sprite(), light ? tooltip->sprLightArrow.Get() : tooltip->sprDarkArrow.Get());
        // The sprite's own size.
        EXPECT_EQ(ArrowRect()->sizeDelta(), light ? (host::Vector2{32, 32}) : (host::Vector2{24, 30}));
    }
}

TEST_F(TooltipTest, ShowStylesTheBubbleAndOpensOnTheSideAtThePoint) {
    // Leaves the goto button switched on by an earlier showing. The loop can then prove that a
    // plain Show switches it off again.
    tooltip->ShowGoto("old", {}, [] {}, TooltipBackground::Light, TooltipPivot::Left);
    tooltip->Hide();
    Frames(30);
    struct Case {
        TooltipBackground background;
        TooltipPivot pivot;
        host::Sprite* sprite;
        host::Color text;
        host::Color outline;
        host::Vector2 bubblePivot;
    };
    const Case cases[] = {
        {TooltipBackground::Light, TooltipPivot::Left, tooltip->sprLightBackground.Get(), tooltip->txtLightColor,
         tooltip->outlineLightColor, {0, 0.5f}},
        {TooltipBackground::Dark, TooltipPivot::Right, tooltip->sprDarkBackground.Get(), tooltip->txtDarkColor,
         tooltip->outlineDarkColor, {1, 0.5f}},
        {TooltipBackground::Event, TooltipPivot::Top, tooltip->sprDarkBackground.Get(), tooltip->txtEventColor,
         tooltip->outlineEventColor, {0.5f, 1}},
        {TooltipBackground::Dark, TooltipPivot::Bottom, tooltip->sprDarkBackground.Get(), tooltip->txtDarkColor,
         tooltip->outlineDarkColor, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.background) * 10 + static_cast<int>(c.pivot));
        tooltip->Show("Tap to place", {120, 300, 0}, c.background, c.pivot);
        EXPECT_TRUE(tooltip->Showing());
        EXPECT_FALSE(tooltip->objGoto->activeSelf());
        EXPECT_EQ(tooltip->imgBackground->sprite(), c.sprite);
        EXPECT_EQ(tooltip->txtTooltip->color(), c.text);
        EXPECT_EQ(tooltip->outlineTooltip->effectColor(), c.outline);
        EXPECT_EQ(tooltip->rectTransform->pivot(), c.bubblePivot);
        EXPECT_EQ(tooltip->txtTooltip->text(), "Tap to place");
        // The transform's position is where its pivot sits. With the Right pivot {1, 0.5} the
        // middle of the bubble's right edge is therefore at 120, 300.
        const host::Vector3 at = root->transform()->position();
        EXPECT_NEAR(at.x, 120, 1e-3);
        EXPECT_NEAR(at.y, 300, 1e-3);
        Frames(30);
        EXPECT_EQ(tooltip->tweenScale->VisibilityState, tarn::ui::VisibilityState::Shown);
        tooltip->Hide();
        // Showing() turns false at the call, while the tween is still in Hiding for the frames
        // after it. Code that waits for the bubble to leave the screen has to look at the tween.
        EXPECT_FALSE(tooltip->Showing());
        Frame();
        // Played, not instant.
        EXPECT_EQ(tooltip->tweenScale->VisibilityState, tarn::ui::VisibilityState::Hiding);
        Frames(30);
        EXPECT_EQ(tooltip->tweenScale->VisibilityState, tarn::ui::VisibilityState::Hidden);
    }
}

TEST_F(TooltipTest, ASecondShowAndAnEmptyMessageAreIgnored) {
    // Goes first because a refused empty message must not leave the tooltip marked as showing; the
    // next Show would then be ignored too.
    tooltip->Show("", {5, 5, 0}, TooltipBackground::Dark, TooltipPivot::Top);
    EXPECT_FALSE(tooltip->Showing());
    tooltip->Show("first", {10, 10, 0}, TooltipBackground::Light, TooltipPivot::Left);
    tooltip->Show("second", {50, 50, 0}, TooltipBackground::Dark, TooltipPivot::Top);
    EXPECT_EQ(tooltip->txtTooltip->text(), "first");
    EXPECT_EQ(tooltip->rectTransform->pivot(), (host::Vector2{0, 0.5f}));
    EXPECT_EQ(tooltip->imgBackground->sprite(), tooltip->sprLightBackground.Get());
}

TEST_F(TooltipTest, TheGotoButtonShowsEvenOverAShownTooltipAndRunsItsActionBeforeHiding) {
    tooltip->Show("first", {}, TooltipBackground::Light, TooltipPivot::Left);
    int ran = 0;
    // Over a shown tooltip only the goto button gets through: the text stays "first" while the
    // button becomes active. The action holds a reference to the local counter, so it must not be
    // run after this test ends.
    tooltip->ShowGoto("second", {}, [&] { ++ran; }, TooltipBackground::Dark, TooltipPivot::Top);
    EXPECT_EQ(tooltip->txtTooltip->text(), "first");
    EXPECT_TRUE(tooltip->objGoto->activeSelf());
    tooltip->OnGotoClick();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(tooltip->Showing());
    // An empty action is a legal state for the click, which must check before calling it.
    tooltip->actionGoto = nullptr;
    tooltip->OnGotoClick();  // nothing to run, already hidden
    EXPECT_EQ(ran, 1);
}

// ---- the marker ----

class TooltipItemTest : public host::testing::UiTest {
protected:
    // The template is registered under its name first, since SetSceneData receives only that name.
    // The marker gets a position away from the origin, so a tooltip left at zero would be noticed.
    void SetUp() override {
        engine->templates().Register(UITooltip::kTemplateName, UITooltip::BuildTemplate);
        canvas = MakeCanvas();
        global = host::GameObject::Create("Global")->AddComponent<UIGlobal>();
        global->SetSceneData(canvas->transform(), UITooltip::kTemplateName);
        item = host::GameObject::Create("Marker", canvas->transform())->AddComponent<UITooltipItem>();
        item->transform()->SetPosition({40, 50, 0});
        Frame();
    }
    UITooltip* Shared() { return UIGlobal::GetTooltip()->GetComponent<UITooltip>(); }

    host::Canvas* canvas = nullptr;
    UIGlobal* global = nullptr;
    UITooltipItem* item = nullptr;
};

TEST_F(TooltipItemTest, ATooltipMarkerOpensTheSharedTooltipJustAboveItself) {
    item->type = TooltipItemType::Tooltip;
    item->background = TooltipBackground::Dark;
    item->pivot = TooltipPivot::Bottom;
    item->OnItemClick();
    UITooltip* tooltip = Shared();
    EXPECT_TRUE(tooltip->Showing());
    EXPECT_EQ(tooltip->txtTooltip->text(), "tool tip");
    const host::Vector3 at = tooltip->transform()->position();
    EXPECT_NEAR(at.x, 40, 1e-4);
    // The tooltip opens 0.6 above the marker: 50 + 0.6 = 50.6, with x unchanged. Its Bottom pivot
    // {0.5, 0} makes the bubble rise from that point instead of covering the marker.
    EXPECT_NEAR(at.y, 50.6, 1e-4);
    EXPECT_EQ(tooltip->rectTransform->pivot(), (host::Vector2{0.5f, 0}));
}

TEST_F(TooltipItemTest, OtherKindsShowNothingAndOnlyTheUnknownOnesWriteALine) {
    // None is tried while the log is still empty, so its silence can be checked before the two
    // other kinds add one error line each.
    item->type = TooltipItemType::None;
    item->OnItemClick();
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
    for (TooltipItemType type : {TooltipItemType::RandomMaterial, TooltipItemType::RandonDye}) {
        item->type = type;
        item->OnItemClick();
    }
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 2u);
    EXPECT_FALSE(Shared()->Showing());
}

}  // namespace
}  // namespace velmo

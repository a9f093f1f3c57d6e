/*
 * Checks how a canvas is scaled to the screen, how nested canvases sort, and how canvas groups
 * combine down a tree. The scaler tests set a mode and a screen, run a frame so that the scaler
 * takes effect, and then read the canvas. The group tests ask the static CanvasGroup queries about
 * a transform; each answer comes from the groups on it and above it, so changing one group shows
 * at once in the leaf without a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/Graphic.h"
#include "tests/host/ui/UiTest.h"

namespace host {
namespace {

using CanvasSetup = testing::UiTest;

// One setup for ScaleWithScreenSize. A match of 0 follows the width and 1 the height; the Expand
// and Shrink rows leave it at 0.
struct ScalerCase {
    const char* name;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    Vector2 screen;
    float factor;
};

class ScaleWithScreenSize : public CanvasSetup, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScaleWithScreenSize, GivesTheFactor) {
    const ScalerCase& c = GetParam();
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    // The screen is set after the scaler, and the factor is read only after the frame that applies
    // both.
    Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Frame();
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
    // The canvas covers the screen: its rect is the screen in canvas units.
    const Rect r = RT(canvas)->rect();
    // The rect is in canvas units, so multiplying by the factor gives back pixels: a 540 by 960
    // screen at 0.5 has a rect of 1080 by 1920.
    EXPECT_NEAR(r.width * c.factor, c.screen.x, 1e-2f);
    EXPECT_NEAR(r.height * c.factor, c.screen.y, 1e-2f);
    const auto corners = RT(canvas)->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3f);
    EXPECT_NEAR(corners[2].y, c.screen.y, 1e-2f);
}

using Mode = CanvasScaler::ScreenMatchMode;
// At 2160 by 1920 the width ratio is 2 and the height ratio 1. Halfway is blended in log2 space:
// 2^(0.5 * 1 + 0.5 * 0) = sqrt(2), not the plain average 1.5. Expand takes the 1 and Shrink the 2.
// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleWithScreenSize,
    ::testing::Values(
        ScalerCase{"SameAsReference", Mode::MatchWidthOrHeight, 0, {1080, 1920}, 1.0f},
        ScalerCase{"HalfSizeByWidth", Mode::MatchWidthOrHeight, 0, {540, 960}, 0.5f},
        ScalerCase{"WiderScreenByWidth", Mode::MatchWidthOrHeight, 0, {2160, 1920}, 2.0f},
        ScalerCase{"WiderScreenByHeight", Mode::MatchWidthOrHeight, 1, {2160, 1920}, 1.0f},
        ScalerCase{"WiderScreenHalfway", Mode::MatchWidthOrHeight, 0.5f, {2160, 1920}, std::sqrt(2.0f)},
        ScalerCase{"IPadLikeHalfway",
                   Mode::MatchWidthOrHeight,
                   0.5f,
                   {1536, 2048},
                   std::pow(2.0f, 0.5f * std::log2(1536.0f / 1080) + 0.5f * std::log2(2048.0f / 1920))},
        ScalerCase{"ExpandTakesTheSmaller", Mode::Expand, 0, {2160, 1920}, 1.0f},
        ScalerCase{"ShrinkTakesTheLarger", Mode::Shrink, 0, {2160, 1920}, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasSetup, ConstantPixelSizeAndPhysicalSize) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    // No mode is set before this, so the scaler is still in its default one, which takes the
    // factor as given.
    scaler->SetScaleFactor(1.5f);
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
    Screen::SetDpi(192);
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
}

TEST_F(CanvasSetup, NestedCanvasesShareTheRootAndOverrideSorting) {
    Canvas* root = MakeCanvas("root", 3);
    GameObject* child = DefaultControls::CreateUIObject("popup", root->transform());
    auto* nested = child->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root);
    EXPECT_EQ(nested->sortingOrder(), 3);
    // The nested canvas keeps its own order but reports the root's 3 until overriding is switched
    // on; then the stored 10 shows.
    nested->SetSortingOrder(10);
    EXPECT_EQ(nested->sortingOrder(), 3);
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->sortingOrder(), 10);
    EXPECT_EQ(nested->pixelRect(), Rect(0, 0, 1000, 800));
}

// Groups: A (alpha .5) > B (alpha .5, not interactable) > C (ignores parents, alpha .8) > leaf.
class GroupTree : public CanvasSetup {
public:
    GroupTree() {
        a = DefaultControls::CreateUIObject("A")->AddComponent<CanvasGroup>();
        b = DefaultControls::CreateUIObject("B", a->transform())->AddComponent<CanvasGroup>();
        c = DefaultControls::CreateUIObject("C", b->transform())->AddComponent<CanvasGroup>();
        leaf = DefaultControls::CreateUIObject("leaf", c->transform());
        a->SetAlpha(0.5f);
        b->SetAlpha(0.5f);
        b->SetInteractable(false);
        c->SetAlpha(0.8f);
    }
    CanvasGroup* a;
    CanvasGroup* b;
    CanvasGroup* c;
    GameObject* leaf;
};

TEST_F(GroupTree, AlphaMultipliesDownTheTree) {
    // B has 0.5 * 0.5 = 0.25, and the leaf multiplies in C's 0.8 for 0.2.
    EXPECT_FLOAT_EQ(CanvasGroup::GetGroupAlpha(*b->transform()), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::GetGroupAlpha(*leaf->transform()), 0.2f);
    // Ignoring the parents ends the product at C, leaving its own 0.8.
    c->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::GetGroupAlpha(*leaf->transform()), 0.8f);
    // A disabled group counts as absent: neither its alpha nor its ignore flag applies, so the
    // leaf is back to the 0.25 of A and B.
    c->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::GetGroupAlpha(*leaf->transform()), 0.25f);
}

TEST_F(GroupTree, InteractionAndRaycastsStopAtTheFirstRefusingGroup) {
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*leaf->transform()));
    // A refusal works only downwards, so B does not affect A above it.
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*a->transform()));
    // The walk up from the leaf now ends at C and never gets to B's refusal.
    c->SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*leaf->transform()));

    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(*leaf->transform()));
    a->SetBlocksRaycasts(false);
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(*leaf->transform()));  // C ignores A
    c->SetIgnoreParentGroups(false);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(*leaf->transform()));
}

TEST_F(GroupTree, TheDrawColourFadesWithTheGroups) {
    auto* image = leaf->AddComponent<Image>();
    image->SetColor({1, 0, 0, 0.5f});
    image->SetTint({1, 1, 1, 0.5f});
    // The image's own alpha, its tint and the group alpha multiply: 0.5 * 0.5 * 0.2 = 0.05. The
    // groups leave the colour channels alone.
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.5f * 0.5f * 0.2f);
    EXPECT_FLOAT_EQ(image->drawColor().r, 1.0f);
}

}  // namespace
}  // namespace host

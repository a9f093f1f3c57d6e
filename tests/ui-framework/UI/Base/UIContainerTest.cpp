/*
 * Checks how UIContainer switches a popup's content on and off and how it stores and restores the
 * root's start values. The fixture wires the root, canvas and raycaster by hand, so most tests can
 * skip Init, which otherwise finds the parts itself. The Disable flags select what Disable turns
 * off, while Enabled gates Enable and changes what Init does. Without a RectTransform, the
 * operations tried here leave everything as it was.
 */
#include "ui-framework/UI/Scripts/Base/UIContainer.h"

#include <gtest/gtest.h>

#include "host/ui/CanvasGroup.h"
#include "host/ui/GraphicRaycaster.h"
#include "tests/host/ui/UiTest.h"

namespace tarn::ui {
namespace {

using host::GameObject;

// A popup's content: its own canvas, raycaster and canvas group.
class UIContainerTest : public host::testing::UiTest {
public:
    // The CanvasGroup is added to the content but left out of the container, whose CanvasGroup
    // field stays empty until Init or a test fills it.
    UIContainerTest() {
        host::Canvas* popup = MakeCanvas("Popup");
        content = host::DefaultControls::CreateUIObject("Content", popup->transform());
        canvas = content->AddComponent<host::Canvas>();
        raycaster = content->AddComponent<host::GraphicRaycaster>();
        group = content->AddComponent<host::CanvasGroup>();
        container.RectTransform = RT(content);
        container.Canvas = canvas;
        container.GraphicRaycaster = raycaster;
    }

    // Looks at the content's own active flag, so the state of its parents plays no part.
    bool IsOn() const { return content->activeSelf() && canvas->enabled() && raycaster->enabled(); }

    GameObject* content = nullptr;
    host::Canvas* canvas = nullptr;
    host::GraphicRaycaster* raycaster = nullptr;
    host::CanvasGroup* group = nullptr;
    UIContainer container;
};

TEST_F(UIContainerTest, DefaultsAreAllSwitchesOnAndNeutralStartValues) {
    const UIContainer fresh;
    EXPECT_TRUE(fresh.DisableCanvas && fresh.DisableObject && fresh.DisableGraphicRaycaster && fresh.Enabled);
    EXPECT_TRUE(UIContainer::DEFAULT_DISABLE_CANVAS && UIContainer::DEFAULT_DISABLE_OBJECT &&
                UIContainer::DEFAULT_DISABLE_GRAPHIC_RAYCASTER && UIContainer::DEFAULT_ENABLED);
    EXPECT_FALSE(fresh.RectTransform);
    EXPECT_FLOAT_EQ(fresh.StartAlpha, 1.0f);
    EXPECT_EQ(fresh.StartPosition, host::Vector3(0, 0, 0));
    EXPECT_EQ(fresh.StartRotation, host::Vector3(0, 0, 0));
    EXPECT_EQ(fresh.StartScale, host::Vector3(1, 1, 1));
}

TEST_F(UIContainerTest, DisableSwitchesOffWhatItsFlagsSay) {
    // The first three members are the flags given to the container, the last three the state
    // expected afterwards. In the fourth row only the canvas flag is set, so the canvas goes off
    // while the object and the raycaster stay on.
    struct Case {
        bool disableObject, disableCanvas, disableRaycaster;
        bool active, canvasOn, raycasterOn;
    };
    const Case cases[] = {
        {true, true, true, false, false, false},
        {false, true, true, true, false, false},
        {true, false, true, false, true, true},  // the raycaster only goes with the canvas
        {false, true, false, true, false, true},
        {false, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        // Names the failing row by its flags; the third one shows up as truefalsetrue.
        SCOPED_TRACE(testing::Message() << c.disableObject << c.disableCanvas << c.disableRaycaster);
        // The previous row may have left parts off, so each one starts with everything on.
        content->SetActive(true);
        canvas->SetEnabled(true);
        raycaster->SetEnabled(true);
        container.DisableObject = c.disableObject;
        container.DisableCanvas = c.disableCanvas;
        container.DisableGraphicRaycaster = c.disableRaycaster;
        container.Enabled = false;  // never consulted by Disable
        container.Disable();
        EXPECT_EQ(content->activeSelf(), c.active);
        EXPECT_EQ(canvas->enabled(), c.canvasOn);
        EXPECT_EQ(raycaster->enabled(), c.raycasterOn);
    }
}

TEST_F(UIContainerTest, EnableDoesNothingUnlessEnabled) {
    // With the default flags this turns off the object, canvas and raycaster, so the refused
    // Enable below has something to leave untouched.
    container.Disable();
    container.Enabled = false;
    container.Enable();
    EXPECT_FALSE(content->activeSelf());
    EXPECT_FALSE(canvas->enabled());
    container.Enabled = true;
    container.Enable();
    EXPECT_TRUE(IsOn());
}

TEST_F(UIContainerTest, WithoutARectTransformNothingChanges) {
    container.RectTransform = nullptr;
    // Both values are markers that differ from the defaults. Reset would turn DisableCanvas back
    // to true, ResetToStartValues would scale the root to 3, and UpdateStartValues would replace
    // the 3 with the root's 1. The canvas and raycaster fields stay set, which shows that the
    // missing root alone stops Disable.
    container.DisableCanvas = false;
    container.StartScale = {3, 3, 3};
    for (auto op : {&UIContainer::Disable, &UIContainer::Init, &UIContainer::ResetToStartValues,
                    &UIContainer::UpdateStartValues, &UIContainer::Reset})
        (container.*op)();
    // Called separately because its bool parameter does not fit the member pointer type used in
    // the loop.
    container.FullScreen(true);
    EXPECT_TRUE(IsOn());
    EXPECT_FALSE(container.DisableCanvas);
    EXPECT_EQ(container.StartScale, host::Vector3(3, 3, 3));
    EXPECT_EQ(RT(content)->localScale(), host::Vector3(1, 1, 1));
}

TEST_F(UIContainerTest, InitTakesTheRootsPartsAndStartValuesThenSwitchesCanvasAndRaycasterOff) {
    UIContainer fresh;
    fresh.RectTransform = RT(content);
    RT(content)->SetAnchoredPosition3D({5, 6, 0});
    group->SetAlpha(0.25f);
    fresh.Init();
    EXPECT_EQ(fresh.Canvas.Get(), canvas);
    EXPECT_EQ(fresh.GraphicRaycaster.Get(), raycaster);
    EXPECT_EQ(fresh.CanvasGroup.Get(), group);
    EXPECT_EQ(fresh.StartPosition, host::Vector3(5, 6, 0));
    EXPECT_FLOAT_EQ(fresh.StartAlpha, 0.25f);
    // Unlike Disable with default flags, Init leaves the object active and turns off just the
    // canvas and raycaster.
    EXPECT_TRUE(content->activeSelf());
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FALSE(raycaster->enabled());

    UIContainer off;
    off.RectTransform = RT(content);
    // The first Init left the object active, so finding it inactive below is the work of this one.
    // The group's alpha is still 0.25, and a StartAlpha of 1 shows it was not read.
    off.Enabled = false;
    off.Init();
    EXPECT_FALSE(content->activeSelf());
    EXPECT_FLOAT_EQ(off.StartAlpha, 1.0f);  // no start values taken
}

TEST_F(UIContainerTest, AlphaUsesTheGroupOnTheRootNotTheCanvasGroupField) {
    GameObject* other = host::DefaultControls::CreateUIObject("Other", content->transform());
    auto* otherGroup = other->AddComponent<host::CanvasGroup>();
    // The field points at a child's group with alpha 1, while the root's own group gets 0.5.
    // Reading 0.5 and later writing 0.75 to the root's group shows which of the two is used.
    container.CanvasGroup = otherGroup;
    group->SetAlpha(0.5f);
    container.UpdateStartAlpha();
    EXPECT_FLOAT_EQ(container.StartAlpha, 0.5f);
    container.StartAlpha = 0.75f;
    container.ResetAlpha();
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(otherGroup->alpha(), 1.0f);

    // Destroyed at once, since the next calls run in the same frame and must find no group on the
    // root.
    host::Object::DestroyImmediate(group);
    container.StartAlpha = 0.3f;
    container.UpdateStartAlpha();
    EXPECT_FLOAT_EQ(container.StartAlpha, 1.0f);
}

TEST_F(UIContainerTest, ResetToStartValuesMakesTheGroupInteractableAndPutsTheRootBack) {
    // Start values are set by hand here, so the reset is tested apart from the code that records
    // them.
    container.StartPosition = {1, 2, 0};
    container.StartRotation = {0, 0, 45};
    container.StartScale = {0.5f, 0.5f, 1};
    container.StartAlpha = 0.6f;
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    container.ResetToStartValues();
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_EQ(RT(content)->anchoredPosition3D(), host::Vector3(1, 2, 0));
    // The angle gets a tolerance because it may pick up rounding on its way through the rotation.
    EXPECT_NEAR(RT(content)->localEulerAngles().z, 45, 1e-3);
    EXPECT_EQ(RT(content)->localScale(), host::Vector3(0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(group->alpha(), 0.6f);
}

TEST_F(UIContainerTest, FullScreenStretchesTheRootAndResetRestoresTheSwitches) {
    auto* rt = RT(content);
    Place(rt, 10, 10, 50, 50);
    rt->SetLocalScale({2, 2, 1});
    // With false the scale of 2 survives; the call with true below brings it back to 1.
    container.FullScreen(false);
    EXPECT_EQ(rt->localScale(), host::Vector3(2, 2, 1));
    container.FullScreen(true);
    EXPECT_EQ(rt->anchorMin(), host::Vector2(0, 0));
    EXPECT_EQ(rt->anchorMax(), host::Vector2(1, 1));
    EXPECT_EQ(rt->pivot(), host::Vector2(0.5f, 0.5f));
    // With anchors at the parent's corners, a zero sizeDelta makes the root exactly as large as
    // its parent.
    EXPECT_EQ(rt->sizeDelta(), host::Vector2(0, 0));
    EXPECT_EQ(rt->anchoredPosition3D(), host::Vector3(0, 0, 0));
    EXPECT_EQ(rt->localScale(), host::Vector3(1, 1, 1));

    // All four switches are cleared so that Reset has to restore each one.
    container.DisableCanvas = container.DisableObject = container.DisableGraphicRaycaster = container.Enabled = false;
    container.Reset();
    EXPECT_TRUE(container.DisableCanvas && container.DisableObject && container.DisableGraphicRaycaster &&
                container.Enabled);
}

}  // namespace
}  // namespace tarn::ui

/*
 * Shows a sliding panel and measures the draw commands the renderer builds, so the animation is
 * checked in screen pixels and not through the transform's own values. The one test gives the
 * panel its own canvas, hides it, shows it again, and reads its edges at half time and after the
 * end.
 */
#include <gtest/gtest.h>

#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/ui/Image.h"
#include "tests/ui-framework/UI/UIAnimation/UIAnimationFixture.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

namespace tarn::ui {
namespace {

// What reaches the screen while a panel slides in.
class UIAnimationDrawTest : public testing::UIAnimationFixture {
public:
    // The panel's left and right edges in screen pixels.
    std::pair<float, float> DrawnEdges() {
        // Built anew on each call, so the edges belong to the frame just stepped.
        const host::DrawList& list = engine->Service<host::FrameRenderer>().Build();
        for (const host::DrawCommand& c : list.commands)
            if (c.source.Get() && c.source->name() == "Panel") return {c.corners[0].x, c.corners[2].x};
        ADD_FAILURE() << "the panel was not drawn";
        return {};
    }
};

TEST_F(UIAnimationDrawTest, APanelShownFromTheLeftIsDrawnHalfwayInAtHalfTimeAndInPlaceAtTheEnd) {
    host::Screen::SetResolution(540, 960);
    root = MakeCanvas("Overlay");
    UIAnimationComponent* panel = nullptr;
    {
        host::BuildScope build(engine->world());
        host::Image* image = host::DefaultControls::CreateImage("Panel", root->transform());
        // Centred in 540 pixels, a panel 200 wide covers 170 to 370, the resting edges expected
        // below.
        RT(image)->SetSizeDelta({200, 100});
        image->gameObject()->AddComponent<host::Canvas>();
        image->gameObject()->AddComponent<host::GraphicRaycaster>();
        panel = image->gameObject()->AddComponent<UIAnimationComponent>();
        panel->ShowBehavior.Animation.Move.Enabled = true;  // from Left, linear over 1 s
        panel->HideBehavior.Animation.Move.Enabled = true;
    }
    panel->Hide(true);
    panel->Show();
    RealSeconds(0.5);
    // Off-screen its left edge is at 270 - 370 - 100 = -200; in place, at 170.
    auto [left, right] = DrawnEdges();
    // The slide covers 370 pixels in 1 s, about 6 per frame at 60 frames a second, so 12 allows
    // nearly two frames of timing error.
    EXPECT_NEAR(left, (-200 + 170) / 2.0f, 12);
    EXPECT_NEAR(right - left, 200, 0.5f);
    RealSeconds(0.6);
    EXPECT_EQ(panel->VisibilityState, VisibilityState::Shown);
    std::tie(left, right) = DrawnEdges();
    EXPECT_FLOAT_EQ(left, 170);
    EXPECT_FLOAT_EQ(right, 370);
}

}  // namespace
}  // namespace tarn::ui

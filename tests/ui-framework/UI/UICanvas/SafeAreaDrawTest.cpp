#include <gtest/gtest.h>

#include "host/render/FrameRenderer.h"
#include "tests/ui-framework/UI/UICanvas/UICanvasFixture.h"

namespace tarn::ui {
namespace {

using host::Vector2;

// What reaches the screen: an image stretched over a canvas's safe-area child.
class SafeAreaDrawTest : public testing::UICanvasFixture {
public:
    // The stretched image's lower left and upper right corners in screen pixels.
    std::pair<Vector2, Vector2> DrawnCorners() {
        const host::DrawList& list = engine->Service<host::FrameRenderer>().Build();
        for (const host::DrawCommand& c : list.commands)
            if (c.source.Get() && c.source->name() == "Backdrop") return {c.corners[0], c.corners[2]};
        ADD_FAILURE() << "the backdrop was not drawn";
        return {};
    }
};

TEST_F(SafeAreaDrawTest, APhonesNotchKeepsTheUIBelowItAndATurnMovesItToTheSides) {
    PortraitPhone();
    MakeUIRoot();
    UICanvas* canvas = MakeUICanvas("Canvas");
    host::Image* backdrop = host::DefaultControls::CreateImage("Backdrop", canvas->safeAreaTransform());
    RT(backdrop)->SetAnchorMin({0, 0});
    RT(backdrop)->SetAnchorMax({1, 1});
    RT(backdrop)->SetSizeDelta({0, 0});
    Frame();
    auto [lowerLeft, upperRight] = DrawnCorners();
    EXPECT_EQ(lowerLeft, Vector2(0, 0));
    EXPECT_EQ(upperRight, Vector2(540, 900));  // 60 px down from the top

    TurnToLandscape();
    Frame();
    std::tie(lowerLeft, upperRight) = DrawnCorners();
    EXPECT_EQ(lowerLeft, Vector2(60, 0));
    EXPECT_EQ(upperRight, Vector2(900, 540));  // the full height, within the side insets
}

}  // namespace
}  // namespace tarn::ui

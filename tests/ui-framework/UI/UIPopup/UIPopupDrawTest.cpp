#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/render/FrameRenderer.h"
#include "tests/ui-framework/UI/UIPopup/UIPopupFixture.h"

namespace tarn::ui {
namespace {

// What reaches the screen when a popup opens over a panel.
class UIPopupDraw : public testing::UIPopupFixture {
public:
    // The names of the drawn UI elements, back to front.
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (const host::DrawCommand& c : engine->Service<host::FrameRenderer>().Build().commands)
            if (c.source.Get()) names.push_back(c.source->name());
        return names;
    }
};

TEST_F(UIPopupDraw, TheOverlayCoversThePanelAndTheContentCoversTheOverlayUntilTheHide) {
    Register("Shop");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Panel"}));
    ShowNow("Shop");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Panel", "Overlay", "Container"}));
    manager->HidePopup("Shop", false);
    RealSeconds(kHideSeconds + 0.1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Panel"}));
}

}  // namespace
}  // namespace tarn::ui

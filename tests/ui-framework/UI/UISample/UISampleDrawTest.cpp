/*
 * Checks the sample UI by reading the renderer's draw list instead of comparing pixels. Each test
 * brings the UI into a state, waits for its animations, then looks up draw commands by the name of
 * the object they came from and compares edges, colour and position in the list. A higher position
 * means drawn later, and so on top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/render/FrameRenderer.h"
#include "host/ui/Text.h"
#include "tests/ui-framework/UI/UIAlert/UIRootFixture.h"

namespace tarn::ui::testing {
namespace {

// What reaches the 540 x 960 screen of the sample UI.
class UISampleDrawTest : public UIRootFixture {
public:
    UISampleDrawTest() {
        BuildRoot();
        // One frame lets the layout settle at the screen's size before edges are measured.
        Frame(kFrame);
    }

    // A copy of the numbers from one draw command. The index is its place in the list, and -1 with
    // zero edges means nothing was found.
    struct Drawn {
        int index = -1;
        float left = 0, bottom = 0, right = 0, top = 0;
        host::Color color;
        float CentreY() const { return (bottom + top) / 2; }
    };
    // The first command drawn for the named object (its own graphic), in screen pixels, y up.
    Drawn Find(const std::string& name, std::string_view text = {}) {
        // The list is built anew on each call. Indexes from separate calls can be compared as long
        // as no frame or UI change comes between them.
        const host::DrawList& list = engine->Service<host::FrameRenderer>().Build();
        for (std::size_t i = 0; i < list.commands.size(); ++i) {
            const host::DrawCommand& c = list.commands[i];
            // A command may have no living source object, so the pointer is tested before its name
            // is read.
            const host::Object* source = c.source.Get();
            if (!source || source->name() != name) continue;
            // With a text given, a command counts if its source is a Text showing exactly that
            // string, which tells apart objects that share a name.
            if (!text.empty()) {
                const auto* t = dynamic_cast<const host::Text*>(source);
                if (!t || t->text() != text) continue;
            }
            // Corner 0 is taken as the lower left and corner 2 as the upper right, which holds for
            // graphics that are not rotated.
            return {static_cast<int>(i), c.corners[0].x, c.corners[0].y,
                    c.corners[2].x,      c.corners[2].y, c.color};
        }
        // The failure is recorded but the test goes on with the empty result.
        ADD_FAILURE() << name << " was not drawn";
        return {};
    }
    bool IsDrawn(const std::string& name) {
        // Unlike Find, absence is a plain answer here and fails no test.
        const host::DrawList& list = engine->Service<host::FrameRenderer>().Build();
        for (const host::DrawCommand& c : list.commands)
            if (c.source.Get() && c.source->name() == name) return true;
        return false;
    }
};

TEST_F(UISampleDrawTest, ThePanelHoldsItsThreeButtonsUnderTheMiddle) {
    const Drawn panel = Find("Sample Panel");
    EXPECT_FLOAT_EQ(panel.left, 70);
    EXPECT_FLOAT_EQ(panel.right, 470);
    // The panel's centre is at 480 - 270 = 210 and half its height is 136, so it spans 74 to 346.
    EXPECT_FLOAT_EQ(panel.bottom, 480 - 270 - 136);
    EXPECT_FLOAT_EQ(panel.top, 480 - 270 + 136);
    // Starts far above the screen, so the first button passes the comparison.
    float lastY = 1e9f;
    for (const char* name : {"Open Popup", "Show Loading", "Show Alert"}) {
        const Drawn button = Find(name);
        EXPECT_GT(button.index, panel.index) << name << " is drawn over the panel";
        EXPECT_FLOAT_EQ(button.left, 110);
        EXPECT_FLOAT_EQ(button.right, 430);
        EXPECT_LT(button.CentreY(), lastY) << name << " is below the one before";
        lastY = button.CentreY();
    }
    EXPECT_FALSE(IsDrawn("Loading")) << "the blocker is hidden";
}

TEST_F(UISampleDrawTest, TheBoxIsDrawnOverItsDimmingOverlayAboveThePanel) {
    UIManager::ShowMessage("Confirm", "Are you sure to buy this item?", UIMessageBox::MessageBoxType::Yes_No);
    Seconds(0.5);
    const Drawn panel = Find("Sample Panel");
    const Drawn overlay = Find("Overlay");
    const Drawn box = Find("Container");
    EXPECT_GT(overlay.index, panel.index);
    EXPECT_GT(box.index, overlay.index);
    EXPECT_FLOAT_EQ(overlay.left, 0);
    EXPECT_FLOAT_EQ(overlay.right, 540);
    EXPECT_FLOAT_EQ(overlay.bottom, 0);
    EXPECT_FLOAT_EQ(overlay.top, 960);
    EXPECT_NEAR(overlay.color.a, 0.55f, 1e-4f);
    // The box is 480 x 400 px around the screen's middle: 270 - 240 = 30 to 510 across, and 480 -
    // 200 = 280 to 680 up.
    EXPECT_NEAR(box.left, 30, 0.01f);
    EXPECT_NEAR(box.right, 510, 0.01f);
    EXPECT_NEAR(box.bottom, 280, 0.01f);
    EXPECT_NEAR(box.top, 680, 0.01f);
    const Drawn yes = Find("Yes");
    const Drawn no = Find("No");
    EXPECT_GT(yes.index, box.index);
    EXPECT_LT(yes.right, no.left);
    EXPECT_GT(yes.bottom, box.bottom) << "the row is inside the box";
    EXPECT_GT(Find("Title", "Confirm").CentreY(),
              Find("Message", "Are you sure to buy this item?").CentreY());
}

TEST_F(UISampleDrawTest, AToastIsHalfWayUpAfterOneSecondInTheErrorColour) {
    UIManager::ShowAlertMessage("Fire in the hole!", AlertType::Error);
    Seconds(1);
    const Drawn line = Find("AlertMessage(Clone)", "Fire in the hole!");
    // The line sits in the box above its 6 px of shadow.
    EXPECT_NEAR(line.CentreY(), 480 + 20 + 75 + 3, 1);
    EXPECT_NEAR((line.left + line.right) / 2, 270, 1);
    // 0xB2 is 178, so the red expected is about 0.698.
    EXPECT_NEAR(line.color.r, 0xB2 / 255.0f, 1e-3f);
    EXPECT_NEAR(line.color.a, 1, 1e-3f);
}

}  // namespace
}  // namespace tarn::ui::testing

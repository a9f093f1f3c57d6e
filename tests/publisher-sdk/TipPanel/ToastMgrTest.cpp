/*
 * Drives the toast overlay through whole frames and judges it by the renderer's draw commands, so
 * text, visibility and layout are checked together. The fixture creates the overlay on a 540 by
 * 960 screen; a test calls Show, advances frames and reads back what was drawn, by source name.
 * Timing is counted in frames, 60 to a second of game time.
 */
#include "publisher-sdk/TipPanel/ToastMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/assets/SceneManager.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "publisher-sdk/TipPanel/HidePanel.h"
#include "tests/support/EngineTest.h"

namespace {

using Strings = std::vector<std::string>;

class Toast : public host::testing::EngineTest {
public:
    Toast() {
        host::Screen::SetResolution(540, 960);
        toast = ToastMgr::CreateOverlay();
    }
    // What the frame drew, by source ("Toast", "Toast Text:<text>").
    Strings Drawn() {
        Strings out;
        for (const host::DrawCommand& c : engine->Service<host::FrameRenderer>().Build().commands) {
            const host::Object* o = c.source.Get();
            // A command whose source object is gone is listed as "?", so a leftover draw fails the
            // comparison instead of dereferencing null.
            out.push_back(o ? o->name() + (c.kind == host::DrawCommand::Kind::Text ? ":" + c.text : "") : "?");
        }
        return out;
    }
    ToastMgr* toast;
};

TEST_F(Toast, ShowsItsTextTheFrameAfterShowThenHidesAfterItsDelay) {
    Frame();
    EXPECT_TRUE(Drawn().empty());
    bool called = false;
    toast->Show("暂时没有广告！", [&] { called = true; });
    EXPECT_FALSE(toast->panel->activeSelf());  // not before the next frame
    Frame();
    EXPECT_EQ(Drawn(), (Strings{"Toast", "Toast Text:暂时没有广告！"}));
    EXPECT_FALSE(called);

    const auto& commands = engine->Service<host::FrameRenderer>().Build().commands;
    // The panel is drawn first and its text second, as the list compared above has already shown.
    const host::Rect box = commands[0].ScreenRect();
    const host::Rect text = commands[1].ScreenRect();
    EXPECT_GE(text.yMin(), box.yMin());  // the text inside its panel
    EXPECT_LE(text.yMax(), box.yMax());
    EXPECT_GT(box.width, 300);  // low on the portrait screen, inside it
    EXPECT_GE(box.xMin(), 0);
    EXPECT_LE(box.xMax(), 540);
    EXPECT_GT(box.yMin(), 0);
    // Y grows upwards here, so a top edge below 960 / 3 = 320 keeps the whole box in the bottom
    // third.
    EXPECT_LT(box.yMax(), 960 / 3);

    Frames(60);  // 1 s
    EXPECT_EQ(Drawn().size(), 2u);
    Frames(70);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Toast, ASecondShowReplacesTheTextAndRestartsTheDelay) {
    toast->Show("first");
    Frame();
    Frames(90);
    toast->Show("second");
    Frame();
    EXPECT_EQ(Drawn(), (Strings{"Toast", "Toast Text:second"}));
    // The delay ends somewhere between 90 and 130 frames. At 180 frames since the first show, its
    // timer would already have hidden the panel if the second show had not restarted it.
    Frames(90);  // 3 s after the first show, 1.5 s after the second
    EXPECT_EQ(Drawn().size(), 2u);
    Frames(40);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Toast, StandsStillWhileTheGameIsPausedAndSurvivesASceneLoad) {
    auto& scenes = engine->Service<host::SceneManager>();
    scenes.RegisterScene("scene_menu", [] {});
    toast->Show("paused");
    Frame();
    engine->SetTimeScale(0);
    // These 200 frames are longer than the delay, so a toast still drawn shows that the delay
    // counts scaled time.
    Frames(200);
    EXPECT_EQ(Drawn().size(), 2u);
    engine->SetTimeScale(1);
    scenes.LoadSceneAsync("scene_menu");
    Frames(3);
    EXPECT_EQ(ToastMgr::Instance(), toast);
    EXPECT_EQ(log->Count("ToastMgris nothing"), 0u);
}

TEST_F(Toast, AToastWithoutPanelOrLabelLogsOneLine) {
    // With the overlay destroyed, Instance() has to supply a manager that has neither panel nor
    // label.
    host::Object::DestroyImmediate(toast->gameObject());
    ToastMgr* bare = ToastMgr::Instance();
    bare->Show("x");
    Frame();
    bare->toastText.Reset();
    EXPECT_EQ(log->Count("ToastMgr has no panel or label to show \"x\""), 1u);
}

TEST_F(Toast, HidePanelDeactivatesItsOwnObject) {
    host::GameObject* panel = toast->panel.Get();
    panel->SetActive(true);
    panel->GetComponent<HidePanel>()->DeActive();
    EXPECT_FALSE(panel->activeSelf());
    // The manager's own object must stay active; hiding reaches no further than the panel.
    EXPECT_TRUE(toast->gameObject()->activeSelf());
}

}  // namespace

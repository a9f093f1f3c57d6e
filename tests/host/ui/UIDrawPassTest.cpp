/*
 * Checks the draw list that the frame renderer makes from a UI hierarchy: command order, corners,
 * colours, sprites, text runs, clipping and the camera of a canvas. A test sets up its objects,
 * runs a frame to bring them up to date, then reads the commands through Build() or, when only
 * order and origin matter, through Sources(). Both build the list anew, so a property changed
 * after the frame shows in the next read without another frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/render/Camera.h"
#include "host/render/FrameRenderer.h"
#include "host/ui/Mask.h"
#include "host/ui/Text.h"
#include "tests/host/ui/UiTest.h"

namespace host {
namespace {

class UIDrawing : public testing::UiTest {
public:
    const DrawList& Build() { return engine->Service<FrameRenderer>().Build(); }
    std::vector<std::string> Sources() {
        std::vector<std::string> out;
        // A source that resolves to null gives "?", so its command still takes a place in the
        // compared list. Text commands add their run, as in "label:ab".
        for (const DrawCommand& c : Build().commands) {
            const Object* o = c.source.Get();
            out.push_back(o ? o->name() + (c.kind == DrawCommand::Kind::Text ? ":" + c.text : "") : "?");
        }
        return out;
    }
};

TEST_F(UIDrawing, CanvasesDrawBackToFrontInHierarchyOrder) {
    Canvas* top = MakeCanvas("top", 2);
    Canvas* bottom = MakeCanvas("bottom", 1);
    MakeImage(top, "a", 0, 0, 10, 10);
    Image* b = MakeImage(bottom, "b", 0, 0, 10, 10);
    // The child c is drawn after its parent b. Image a was made first but comes last, because its
    // canvas has the higher sorting order.
    MakeImage(b, "c", 0, 0, 10, 10);
    Frame();
    EXPECT_EQ(Sources(), (std::vector<std::string>{"b", "c", "a"}));
    bottom->SetEnabled(false);
    EXPECT_EQ(Sources(), (std::vector<std::string>{"a"}));
}

TEST_F(UIDrawing, AnImageGivesItsScreenCornersColourAndSprite) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage(canvas, "image", 100, 50, 200, 100);
    image->SetColor({1, 0, 0, 0.5f});
    Frame();
    ASSERT_EQ(Build().commands.size(), 1u);
    // A copy, since cmd is filled again from a later build below.
    DrawCommand cmd = Build().commands[0];
    EXPECT_EQ(cmd.kind, DrawCommand::Kind::SolidRect);
    EXPECT_EQ(cmd.camera, -1);
    EXPECT_EQ(cmd.corners[0], Vector2(100, 50));
    // Corner 2 lies opposite corner 0: 100 + 200 and 50 + 100.
    EXPECT_EQ(cmd.corners[2], Vector2(300, 150));
    EXPECT_EQ(cmd.color, Color(1, 0, 0, 0.5f));
    image->SetSprite(Sprite("frame", {20, 20}, {4, 4, 4, 4}));
    image->SetType(Image::Type::Sliced);
    cmd = Build().commands[0];
    EXPECT_EQ(cmd.kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(cmd.sprite->name(), "frame");
    EXPECT_EQ(cmd.drawMode, SpriteDrawMode::Sliced);
    EXPECT_FLOAT_EQ(cmd.pixelScale, 1.0f);
}

TEST_F(UIDrawing, ATextIsDrawnInRunsOfOneStyleAndClippedByItsMask) {
    Canvas* canvas = MakeCanvas();
    Image* panel = MakeImage(canvas, "panel", 0, 0, 100, 100);
    // With its graphic hidden the panel gives no command of its own, yet it still clips what lies
    // under it.
    panel->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Text* text = DefaultControls::CreateText("label", panel->transform());
    Place(RT(text), 10, 10, 300, 40);
    text->SetFontSize(20);
    // The colour change and the line break each end a run, so this text gives three commands.
    text->SetText("ab<color=#00ff00>cd</color>\nef");
    Frame();
    EXPECT_EQ(Sources(), (std::vector<std::string>{"label:ab", "label:cd", "label:ef"}));
    const DrawCommand& cd = Build().commands[1];
    EXPECT_EQ(cd.color, Color(0, 1, 0, 1));
    EXPECT_EQ(cd.corners[1], Vector2(30, 50));  // upper left: after "ab", at the top
    EXPECT_FLOAT_EQ(cd.fontSize, 20);
    ASSERT_TRUE(cd.clip.has_value());
    // The clip is the panel's rectangle, although the text box reaches to x 310.
    EXPECT_EQ(*cd.clip, Rect(0, 0, 100, 100));
}

TEST_F(UIDrawing, AScreenCameraCanvasComesWithItsCamera) {
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas("hud");
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    MakeImage(canvas, "badge", 0, 0, 10, 10);
    Frame();
    const DrawList& list = Build();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].camera, 0);
    camera->SetEnabled(false);  // without its camera it draws as an overlay
    EXPECT_EQ(Build().commands[0].camera, -1);
}

}  // namespace
}  // namespace host

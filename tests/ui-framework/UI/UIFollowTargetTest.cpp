/*
 * Checks where UIFollowTarget puts a UI element for a target in the world, under overlay, camera
 * and world-space canvases. The fixture builds a main camera, two possible targets at the same
 * place, a canvas and a label that follows the first target. Since the follower skips frames in
 * which nothing relevant changed, tests move the label to a marker position and see whether the
 * next frame moves it back. The last two tests check the conversion to canvas units directly and
 * compare the label with a sprite as drawn.
 */
#include "ui-framework/UI/Scripts/Utils/UIFollowTarget/UIFollowTarget.h"

#include <gtest/gtest.h>

#include "host/render/Camera.h"
#include "host/render/FrameRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "tests/host/ui/UiTest.h"

namespace {

using host::Canvas;
using host::GameObject;
using host::Vector3;
using tarn::ui::UIFollowTarget;

// The label is 20 x 20 with its pivot at the lower left, so its position is that corner and not
// its centre.
class UIFollowTargetTest : public host::testing::UiTest {
protected:
    UIFollowTargetTest() {
        camera = GameObject::Create("Main Camera")->AddComponent<host::Camera>();
        // No test hands the follower a camera, so the one marked main here is the one that
        // expected positions are computed from.
        camera->SetMain(true);
        camera->transform()->SetPosition({0, 0, -10});
        world = GameObject::Create("Target")->transform();
        other = GameObject::Create("Other")->transform();
        canvas = MakeCanvas("hud");
        label = MakeImage(canvas, "label", 0, 0, 20, 20);
        follow = label->gameObject()->AddComponent<UIFollowTarget>();
        follow->target = world;
    }
    Vector3 LabelPosition() const { return label->transform()->position(); }
    // Moves the label away, so a frame that places it shows.
    void Disturb() { label->transform()->SetPosition({-1, -1, 0}); }

    host::Camera* camera = nullptr;
    host::Transform* world = nullptr;
    host::Transform* other = nullptr;
    Canvas* canvas = nullptr;
    host::Image* label = nullptr;
    UIFollowTarget* follow = nullptr;
};

// The offset is added in world units before projection: (2, 3, 0) + (1, 0, 0) is the point (3, 3,
// 0) given to the camera.
TEST_F(UIFollowTargetTest, AnOverlayElementSitsOnTheTargetsScreenPoint) {
    follow->offset = {1, 0, 0};
    world->SetPosition({2, 3, 0});
    Frame();
    const Vector3 screen = camera->WorldToScreenPoint({3, 3, 0});
    EXPECT_FLOAT_EQ(LabelPosition().x, screen.x);
    EXPECT_FLOAT_EQ(LabelPosition().y, screen.y);
    EXPECT_EQ(follow->canvas.Get(), canvas);  // found above at start
}

// The first frame places the label, and the second finds target and camera unchanged and leaves
// the marker. Moving the target, moving the camera or changing its orthographic size must each
// cause a new placement, so all three belong to what the follower compares.
TEST_F(UIFollowTargetTest, AStillSceneIsPlacedOnceAndAnyMovePlacesItAgain) {
    Frame();
    Disturb();
    Frame();
    EXPECT_EQ(LabelPosition(), Vector3(-1, -1, 0));

    world->SetPosition({1, 0, 0});
    Frame();
    EXPECT_NE(LabelPosition(), Vector3(-1, -1, 0));
    Disturb();
    camera->transform()->SetPosition({0, 1, -10});
    Frame();
    EXPECT_NE(LabelPosition(), Vector3(-1, -1, 0));
    Disturb();
    camera->SetOrthographicSize(camera->orthographicSize() * 2);
    Frame();
    EXPECT_NE(LabelPosition(), Vector3(-1, -1, 0));
}

// Both targets stand at the origin, so a comparison of positions alone would miss the switch. The
// target itself has to be compared too.
TEST_F(UIFollowTargetTest, AnotherTargetAtTheSamePlaceIsPlacedAgain) {
    Frame();
    Disturb();
    follow->target = other;
    Frame();
    EXPECT_NE(LabelPosition(), Vector3(-1, -1, 0));
}

TEST_F(UIFollowTargetTest, SetFollowTargetPlacesAtOnceAndForgetTargetLeavesTheElement) {
    Frame();
    other->SetPosition({4, 0, 0});
    // No frame runs between this call and the check, so the placement happens inside the call.
    follow->SetFollowTarget(other);
    EXPECT_FLOAT_EQ(LabelPosition().x, camera->WorldToScreenPoint({4, 0, 0}).x);
    const Vector3 placed = LabelPosition();
    follow->ForgetTarget();
    other->SetPosition({-4, 0, 0});
    Frame();
    EXPECT_EQ(LabelPosition(), placed);
}

TEST_F(UIFollowTargetTest, NothingMovesWithoutACameraACanvasOrAScreen) {
    Disturb();
    // No placement has happened yet, so this frame would normally make one. The zero width stops
    // it, and the inactive camera does the same once the screen is back.
    host::Screen::SetResolution(0, 800);
    Frame();
    EXPECT_EQ(LabelPosition(), Vector3(-1, -1, 0));
    host::Screen::SetResolution(1000, 800);
    camera->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(LabelPosition(), Vector3(-1, -1, 0));

    // An element under no canvas at all.
    GameObject* loose = GameObject::Create("Loose");
    loose->transform()->SetPosition({-1, -1, 0});
    loose->AddComponent<UIFollowTarget>()->target = world;
    // The camera is switched on again so that the absent canvas is the one thing left to hold this
    // element in place.
    camera->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(loose->transform()->position(), Vector3(-1, -1, 0));
}

// In world space the label takes target plus offset unprojected: (2, 2, 0) + (0, 1, 0) = (2, 3,
// 0). Under a camera canvas the position is local and measured from the centre, so the camera's
// centre point comes out as 0, 0.
TEST_F(UIFollowTargetTest, AWorldCanvasTakesTheWorldPointAndACameraCanvasItsOwnUnits) {
    canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
    follow->offset = {0, 1, 0};
    world->SetPosition({2, 2, 0});
    Frame();
    EXPECT_EQ(LabelPosition(), Vector3(2, 3, 0));

    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    world->SetPosition({0, -1, 0});  // the camera's centre, with the offset
    Frame();
    EXPECT_NEAR(label->transform()->localPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(label->transform()->localPosition().y, 0.0f, 1e-3f);
}

TEST_F(UIFollowTargetTest, ScreenPositionScalesTheScreenPointToTheCanvasFromItsCentre) {
    host::Screen::SetResolution(540, 960);
    host::RectTransform* rect = canvas->rectTransform();
    rect->SetSizeDelta({1080, 1920});
    // The camera's centre is the screen point (270, 480).
    ASSERT_EQ(camera->WorldToScreenPoint({0, 0, 0}), Vector3(270, 480, 10));
    EXPECT_EQ(UIFollowTarget::GetScreenPosition(nullptr, *canvas, *camera, {0, 0, 0}), Vector3(0, 0, 0));
    // The depth of 10 is the distance from the camera at z = -10 to the plane z = 0. The corner
    // lies (270, 480) px from the screen centre, and the canvas is twice the screen's size, so the
    // result is (540, 960) with z set to 0.
    const Vector3 corner = camera->ScreenToWorldPoint({540, 960, 10});
    EXPECT_EQ(UIFollowTarget::GetScreenPosition(nullptr, *canvas, *camera, corner), Vector3(540, 960, 0));
}

TEST_F(UIFollowTargetTest, ALabelStaysOverAMovingWorldSpriteOnScreen) {
    auto* sprite = world->gameObject()->AddComponent<host::SpriteRenderer>();
    sprite->SetSprite(Sprite("hero", {100, 100}));
    // Builds a new draw list and returns the centre of the source's first command. The far-off
    // fallback makes a missing drawing fail, even if both are missing, because the two centres
    // must lie 10 px apart.
    auto drawn = [this](const host::Object* source) {
        for (const host::DrawCommand& cmd : engine->Service<host::FrameRenderer>().Build().commands)
            if (cmd.source.Get() == source) return cmd.ScreenRect().center();
        return host::Vector2(-1000, -1000);
    };
    for (const Vector3& at : {Vector3(0, 0, 0), Vector3(2, 1, 0), Vector3(-3, 2.5f, 0)}) {
        world->SetPosition(at);
        Frame();
        const host::Vector2 spriteAt = drawn(sprite);
        const host::Vector2 labelAt = drawn(label);
        EXPECT_NEAR(labelAt.x, spriteAt.x + 10, 0.01f) << at.x;  // the label's pivot is its lower left
        EXPECT_NEAR(labelAt.y, spriteAt.y + 10, 0.01f) << at.x;
    }
}

}  // namespace

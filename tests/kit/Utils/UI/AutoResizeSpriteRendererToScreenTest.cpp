/*
 * Checks a component that scales a sprite to fill an orthographic camera's view in height, width
 * or both. Fit measures the view and the sprite, and skips the work while neither the camera size
 * nor the sprite has changed. It is reached in three ways: called directly, once per frame while
 * autoFit is on, or from the AutoFit routine every loopTime seconds. The expected scales follow
 * from the fixture's screen, camera and sprite sizes.
 */
#include "kit/Utils/UI/AutoResizeSpriteRendererToScreen.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/core/GameObject.h"
#include "host/render/Screen.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::GameObject;
using host::Vector3;

class AutoResizeTest : public host::testing::EngineTest {
protected:
    AutoResizeTest() {
        // With an orthographic size of 5 the view is 10 units high and 10 / 1920 * 1080 = 5.625
        // units wide.
        host::Screen::SetResolution(1080, 1920);
        camera = GameObject::Create("Camera")->AddComponent<host::Camera>();
        camera->SetOrthographicSize(5);
        renderer = GameObject::Create("Sky")->AddComponent<host::SpriteRenderer>();
        // The fixture owns both sprites and the renderer gets a plain pointer, so they have to
        // live as long as it shows them.
        tall = MakeSprite(400, 800);  // half extents (2, 4)
        wide = MakeSprite(800, 400);
        renderer->SetSprite(tall.get());
        fit = renderer->gameObject()->AddComponent<AutoResizeSpriteRendererToScreen>();
        fit->cam = camera;
        fit->sprRenderer = renderer;
    }
    static std::unique_ptr<host::Sprite> MakeSprite(float w, float h) {
        host::Sprite::Settings settings;
        settings.rect = {0, 0, w, h};
        return std::make_unique<host::Sprite>("sky", nullptr, settings);
    }
    Vector3 Scale() const { return renderer->transform()->localScale(); }

    host::Camera* camera = nullptr;
    host::SpriteRenderer* renderer = nullptr;
    std::unique_ptr<host::Sprite> tall, wide;
    AutoResizeSpriteRendererToScreen* fit = nullptr;
};

TEST_F(AutoResizeTest, StartsWithItsDefaults) {
    // Built without a game object, so only the member defaults are seen.
    AutoResizeSpriteRendererToScreen fresh;
    EXPECT_FALSE(fresh.fitWidth);
    EXPECT_TRUE(fresh.fitHeight);
    EXPECT_FLOAT_EQ(fresh.loopTime, 0.1f);
    EXPECT_FALSE(fresh.followCamera);
    EXPECT_TRUE(fresh.autoFit);
    EXPECT_EQ(fresh.LastOrthographicSize(), 0.0f);
}

TEST_F(AutoResizeTest, FitsHeightOrWidthToTheCameraViewAndFlattensZ) {
    renderer->transform()->SetLocalScale({3, 3, 3});
    fit->Fit();
    // The view height of 10 over the sprite height of 8 gives 1.25. Width fitting is off, so x
    // keeps its 3, and z is always flattened to 0.
    EXPECT_EQ(Scale(), Vector3(3, 1.25f, 0));

    fit->fitWidth = true;
    fit->fitHeight = false;
    // Changing only the flags wouldn't cause a refit, because the size was already fitted at 5.
    // Going to 6 and back forces two, and y keeps its 1.25 now that height fitting is off.
    camera->SetOrthographicSize(6);
    fit->Fit();
    camera->SetOrthographicSize(5);
    fit->Fit();
    EXPECT_FLOAT_EQ(Scale().x, 1.40625f);  // (10 / 1920 * 1080) / 4
    EXPECT_FLOAT_EQ(Scale().y, 1.25f);
    EXPECT_EQ(Scale().z, 0.0f);
}

TEST_F(AutoResizeTest, RefitsOnlyForARealSizeChangeOrANewSprite) {
    fit->Fit();
    // The 9 is a marker that any refit would overwrite.
    renderer->transform()->SetLocalScale({1, 9, 1});
    camera->SetOrthographicSize(5.005f);
    fit->Fit();
    EXPECT_EQ(Scale().y, 9.0f) << "a change under 0.01 is no change";
    renderer->SetSprite(wide.get());
    fit->Fit();
    // The new sprite is 4 units high, so the scale is 10.01 / 4. The new camera size counts now,
    // although it was too small a change to cause a refit alone.
    EXPECT_FLOAT_EQ(Scale().y, 5.005f / 2.0f);
}

TEST_F(AutoResizeTest, EveryFrameWhileAutoFitIsOn) {
    Frame();
    EXPECT_FLOAT_EQ(Scale().y, 1.25f);
    fit->autoFit = false;
    camera->SetOrthographicSize(10);
    Frame();
    EXPECT_FLOAT_EQ(Scale().y, 1.25f);
    fit->autoFit = true;
    Frame();
    // The size of 10 set while autoFit was off is picked up on the next frame: 20 / 8 = 2.5.
    EXPECT_FLOAT_EQ(Scale().y, 2.5f);
}

TEST_F(AutoResizeTest, TheRoutineFitsEveryLoopTime) {
    // Turns off the fit per frame, so that a change of scale can come only from the routine.
    fit->autoFit = false;
    fit->StartRoutine(fit->AutoFit());
    EXPECT_FLOAT_EQ(Scale().y, 1.25f);
    camera->SetOrthographicSize(10);
    // The routine fits once as it starts, then waits 0.1 s. Three frames reach 0.06 s, too early;
    // four more reach 0.14 s, past the next fit.
    Frames(3, 0.02);
    EXPECT_FLOAT_EQ(Scale().y, 1.25f);
    Frames(4, 0.02);
    EXPECT_FLOAT_EQ(Scale().y, 2.5f);
}

TEST_F(AutoResizeTest, FollowsTheCameraBeforeFitting) {
    fit->followCamera = true;
    camera->transform()->SetPosition({3, 4, -10});
    fit->Fit();
    // The whole position is copied, including the camera's z.
    EXPECT_EQ(renderer->transform()->position(), Vector3(3, 4, -10));
}

TEST_F(AutoResizeTest, NothingToMeasureSkipsTheFitUntilThereIs) {
    fit->fitWidth = true;
    // The width formula divides by the screen height, so zero has to skip the fit. The skipped fit
    // must not count as done either: the camera size is the same when the screen returns, and the
    // fit still has to happen.
    host::Screen::SetResolution(1080, 0);  // minimised
    fit->Fit();
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
    host::Screen::SetResolution(1080, 1920);
    fit->Fit();
    EXPECT_FLOAT_EQ(Scale().x, 1.40625f);

    // A sprite without height can't be scaled to the view, and then the width isn't fitted either.
    auto flat = MakeSprite(400, 0);
    renderer->SetSprite(flat.get());
    renderer->transform()->SetLocalScale({1, 1, 1});
    fit->Fit();
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
    renderer->SetSprite(nullptr);
    fit->Fit();
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));

    fit->cam = nullptr;
    fit->Fit();  // nothing without a camera
}

}  // namespace
}  // namespace velmo

/*
 * Runs the UI tween shortcuts on an image, its rect and a canvas group, and checks where the
 * values stand after a number of frames. Frames of 1/60 s drive the tweens, so each frame count is
 * chosen to stop inside a tween or safely past its end.
 */
#include <gtest/gtest.h>

#include "host/tween/Tweens.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/UITweens.h"
#include "tests/host/ui/UiTest.h"

namespace host {
namespace {

class UITweening : public testing::UiTest {
public:
    UITweening() {
        canvas = MakeCanvas();
        image = MakeImage(canvas, "image", 0, 0, 100, 100);
        rect = RT(image);
    }
    Canvas* canvas;
    Image* image;
    RectTransform* rect;
};

TEST_F(UITweening, AnchoredPositionReachesItsEnd) {
    UITweens::AnchorPos(rect, {100, 50}, 1.0f).SetEase(Ease::Linear);
    // 31 frames are about 0.52 s, so the linear tween stands near x 52; the tolerance covers a
    // frame more or less.
    Frames(31, 1.0 / 60);
    EXPECT_NEAR(rect->anchoredPosition().x, 50, 2);
    Frames(40, 1.0 / 60);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(100, 50));
    // Gives z a start of 5, so the 3D tween has a depth to change as well.
    rect->SetLocalPosition({0, 0, 5});
    UITweens::AnchorPos3D(rect, {10, 20, -3}, 0.5f);
    Frames(40, 1.0 / 60);
    EXPECT_EQ(rect->anchoredPosition3D(), Vector3(10, 20, -3));
}

TEST_F(UITweening, FadesAGroupAndAGraphic) {
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    UITweens::Fade(group, 0, 0.5f);
    UITweens::Fade(image, 0.25f, 0.5f);
    // The delay starts this tween after the image's fade has ended at 0.5 s, so the alpha can be
    // checked in between. It ends at 1.5 s, within the 100 frames run in all.
    UITweens::ColorTo(image, Color(1, 0, 0, 1), 0.5f).SetDelay(1.0f);
    Frames(40, 1.0 / 60);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
    Frames(60, 1.0 / 60);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
}

TEST_F(UITweening, JumpAndPunchEndWhereTheyShould) {
    UITweens::JumpAnchorPos(rect, {200, 0}, 80, 2, 0.5f);
    Frames(40, 1.0 / 60);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(200, 0));
    UITweens::PunchAnchorPos(rect, {30, 0}, 0.5f);
    // Five frames are about 0.08 s into the punch, while the rect is still displaced.
    Frames(5, 1.0 / 60);
    EXPECT_NE(rect->anchoredPosition(), Vector2(200, 0));
    Frames(40, 1.0 / 60);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(200, 0));
}

TEST_F(UITweening, ATweenOfADestroyedTargetDiesQuietly) {
    UITweens::AnchorPos(rect, {100, 0}, 1.0f);
    UITweens::Fade(image, 0, 1.0f);
    Frames(5, 1.0 / 60);
    Object::Destroy(image->gameObject());
    Frames(80, 1.0 / 60);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UITweening, KillByTargetReachesTheShortcuts) {
    UITweens::Fade(image, 0, 1.0f);
    Frames(2, 1.0 / 60);
    // The shortcut's tween is filed under the image itself, so killing by that target finds one.
    EXPECT_EQ(Tweens::Kill(image), 1);
}

}  // namespace
}  // namespace host

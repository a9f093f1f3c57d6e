/*
 * Checks the tweens that drive a Transform, along with the jump, punch and text tweens that also
 * work through plain getters and setters. Tests set a start pose, create a tween, then either run
 * frames or jump to a time with Goto, and compare the pose there. Most tweens are made linear so
 * that the expected value is a plain fraction of the way. Rotations are compared by the angle
 * between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "tests/host/math/ExpectNear.h"
#include "tests/host/tween/TweenFixture.h"

namespace host {
namespace {

using host::testing::ExpectNear;

class TransformTweens : public testing::TweenFixture {
protected:
    Transform* Make(const char* name = "t", Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    // A quaternion and its negation are the same rotation, so comparing components could fail on
    // equal poses. The small tolerance absorbs rounding.
    static void ExpectSameRotation(Quaternion actual, Quaternion expected) {
        EXPECT_LT(Quaternion::Angle(actual, expected), 0.05f) << actual << " vs " << expected;
    }
};

TEST_F(TransformTweens, MoveIsInTheWorldAndLocalMoveUnderTheParent) {
    Transform* parent = Make("parent");
    parent->SetPosition({10, 0, 0});
    Transform* a = Make("a", parent);
    Transform* b = Make("b", parent);
    Tweens::Move(a, {20, 4, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMove(b, {20, 4, 0}, 1.0f).SetEase(Ease::Linear);
    Frame(0.5);
    // The first child starts at world x 10, so half way to 20 is 15. The second goes from local 0
    // to 20 and is at 10.
    ExpectNear(a->position(), {15, 2, 0});
    ExpectNear(b->localPosition(), {10, 2, 0});
    Frame(0.5);
    // World 20 under a parent at 10 is local 10.
    ExpectNear(a->localPosition(), {10, 4, 0});
}

TEST_F(TransformTweens, ScaleTweensTheLocalScale) {
    Transform* t = Make();
    Tweens::Scale(t, {2, 3, 1}, 1.0f).SetEase(Ease::Linear);
    Frame(0.5);
    ExpectNear(t->localScale(), {1.5f, 2, 1});
}

TEST_F(TransformTweens, FastRotationTakesTheShortWayRound) {
    Transform* t = Make();
    // From 350 to 10 is 20 degrees through zero, so a quarter of the way is 355; going straight
    // through the numbers would give 265.
    t->SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(t, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    Frame(0.25);
    ExpectSameRotation(t->localRotation(), Quaternion::Euler(0, 0, 355));
    Frame(0.75);
    ExpectSameRotation(t->localRotation(), Quaternion::Euler(0, 0, 10));
}

TEST_F(TransformTweens, FastBeyond360TurnsTheWholeWay) {
    Transform* t = Make();
    Tweens::LocalRotate(t, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // An eighth of 720 degrees is 90. Half of it is a full turn, which looks like no rotation at
    // all.
    Frame(0.125);
    ExpectSameRotation(t->localRotation(), Quaternion::Euler(0, 0, 90));
    Frame(0.375);
    ExpectSameRotation(t->localRotation(), Quaternion::identity());
    // Shows that the comparison above does tell a rotation ten degrees away from identity.
    EXPECT_GT(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 0, 10)), 5.0f);
}

TEST_F(TransformTweens, AxisAddModesTurnAboutTheWorldOrTheirOwnAxes) {
    Transform* world = Make("world");
    Transform* local = Make("local");
    world->SetLocalEulerAngles({90, 0, 0});
    local->SetLocalEulerAngles({90, 0, 0});
    Tweens::LocalRotate(world, {0, 0, 90}, 1.0f, RotateMode::WorldAxisAdd);
    Tweens::LocalRotate(local, {0, 0, 90}, 1.0f, RotateMode::LocalAxisAdd);
    Frames(4, 0.25);
    // The order of the product is what differs: an added world turn multiplies from the left, a
    // turn about the object's own axes from the right.
    ExpectSameRotation(world->localRotation(), Quaternion::Euler(0, 0, 90) * Quaternion::Euler(90, 0, 0));
    ExpectSameRotation(local->localRotation(), Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90));
}

TEST_F(TransformTweens, ACardFlipTurnsTheFaceAboutY) {
    Transform* face = Make();
    face->SetLocalEulerAngles({0, 90, 0});
    Tweens::LocalRotate(face, {0, 0, 0}, 0.15f);
    // Ten frames last about 0.167 s, just past the 0.15 s duration, so the flip has reached its
    // end whatever its ease.
    Frames(10, 1.0 / 60);
    ExpectSameRotation(face->localRotation(), Quaternion::identity());
}

TEST_F(TransformTweens, RelativeRotationAddsToTheStartAngles) {
    Transform* t = Make();
    t->SetLocalEulerAngles({0, 0, 30});
    Tweens::LocalRotate(t, {0, 0, 90}, 1.0f).SetRelative();
    Frames(4, 0.25);
    // The end is 30 + 90 degrees, not 90.
    ExpectSameRotation(t->localRotation(), Quaternion::Euler(0, 0, 120));
}

TEST_F(TransformTweens, JumpHopsOnTheWayToItsEnd) {
    Transform* t = Make();
    Tweens::Jump(t, {4, 0, 0}, 2, 1, 1.0f).SetEase(Ease::Linear);
    Frame(0.25);
    ExpectNear(t->position(), {1, 1.5f, 0});  // rising: OutQuad(0.5) of the hop height
    Frame(0.25);
    ExpectNear(t->position(), {2, 2, 0});  // the top of the hop
    Frame(0.5);
    ExpectNear(t->position(), {4, 0, 0});
}

TEST_F(TransformTweens, JumpEasesItsWholeTimeOutQuadByDefaultAndClimbsToAHigherEnd) {
    Transform* t = Make();
    Tweens::Jump(t, {4, 0, 0}, 2, 1, 1.0f);
    Frame(0.5);  // at OutQuad(0.5) = 0.75 of the jump: falling half way
    // x is 0.75 of 4. The hop is half way through its fall, where the height is 0.75 of 2.
    ExpectNear(t->position(), {3, 1.5f, 0});

    Transform* up = Make();
    Tweens::Jump(up, {0, 3, 0}, 1, 2, 1.0f).SetEase(Ease::Linear);
    Frame(0.25);  // the top of the first of two hops, plus OutQuad(0.25) of the climb
    // Each of the two hops lasts 0.5 s, so 0.25 s is a peak of height 1, and the climb adds 3 *
    // 0.4375 = 1.3125.
    ExpectNear(up->position(), {0, 1 + 3 * 0.4375f, 0});
    Frame(0.75);
    ExpectNear(up->position(), {0, 3, 0});
}

TEST_F(TransformTweens, AnchoredPositionsJumpAndPunchIn2D) {
    Vector2 anchored{0, 0};
    auto get = [&] { return anchored; };
    auto set = [&](Vector2 v) { anchored = v; };
    // Flash without a blink count runs linearly here: half time gives x 5 and the top of the hop,
    // y 5.
    Tweens::Jump(get, set, Vector2(10, 0), 5, 1, 1.0f).SetEase(Ease::Flash);
    Frame(0.5);
    EXPECT_NEAR(anchored.x, 5, 1e-4f);
    EXPECT_NEAR(anchored.y, 5, 1e-4f);
    Frame(0.5);
    EXPECT_EQ(anchored, Vector2(10, 0));

    // The punch starts from where the jump ended, and its first swing peaks after a fifteenth of
    // the time.
    Tween punch = Tweens::Punch(get, set, Vector2(0, 6), 1.0f, 5, 1).SetEase(Ease::Linear);
    punch.Goto(1.0f / 15);
    EXPECT_NEAR(anchored.y, 6, 1e-4f);
}

TEST_F(TransformTweens, PunchScaleSwingsOutBackAndSettlesOnItsStart) {
    Transform* t = Make();
    Tween punch = Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 1.0f, 5, 1).SetEase(Ease::Linear);
    // Five swings of 1, 2, 3, 4 and 5 fifteenths of a second, each smaller than the one before.
    const std::pair<float, float> ends[] = {
        {1.0f / 15, 1.2f}, {3.0f / 15, 0.84f}, {6.0f / 15, 1.12f}, {10.0f / 15, 0.92f}, {1.0f, 1.0f}};
    for (const auto& [time, scale] : ends) {
        punch.Goto(time);
        ExpectNear(t->localScale(), {scale, scale, 1});
    }
}

TEST_F(TransformTweens, PunchElasticityScalesTheBackSwings) {
    Transform* t = Make();
    Tween punch = Tweens::PunchPosition(t, {0, 10, 0}, 1.0f, 5, 0.5f).SetEase(Ease::Linear);
    punch.Goto(3.0f / 15);
    // Strength 8 of 10 remains at the second swing, and elasticity 0.5 lets the back swing reach 4
    // of it.
    ExpectNear(t->localPosition(), {0, -4, 0});  // clamped to half of the remaining strength
}

TEST_F(TransformTweens, AnEndlessYoyoPunchKeepsReturningToItsStart) {
    Transform* t = Make();
    t->SetLocalScale({2, 2, 2});
    Tween punch =
        Tweens::PunchScale(t, {0.1f, 0.1f, 1}, 0.5f, 1, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    Frames(4, 0.25);  // two whole loops
    ExpectNear(t->localScale(), {2, 2, 2});
    // After two loops the yoyo runs forward again, so the peak comes a third into the 0.5 s loop,
    // at the start scale plus the full punch.
    Frame(1.0 / 6);  // the peak of the first swing, a third of the way
    ExpectNear(t->localScale(), {2.1f, 2.1f, 3});
    EXPECT_TRUE(punch.IsActive());
}

TEST_F(TransformTweens, PunchRotationShakesTheLocalAngles) {
    Transform* t = Make();
    Tween punch = Tweens::PunchRotation(t, {0, 0, 30}, 1.0f, 5, 1).SetEase(Ease::Linear);
    punch.Goto(1.0f / 15);
    ExpectSameRotation(t->localRotation(), Quaternion::Euler(0, 0, 30));
    punch.Goto(1.0f);
    ExpectSameRotation(t->localRotation(), Quaternion::identity());
}

TEST_F(TransformTweens, TextTypesCharacterByCharacterAndLoopsFromTheStart) {
    std::string label = "old";
    Tweens::Text([&](std::string s) { label = std::move(s); }, "<b>Hi</b> there", 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2);
    Frame(0.25);
    // "Hi there" has 8 visible characters, and a quarter of them is "Hi".
    EXPECT_EQ(label, "<b>Hi</b>");
    Frame(0.75);
    EXPECT_EQ(label, "<b>Hi</b> there");
    // An eighth into the second loop shows one character, with the tag closed behind it.
    Frame(0.125);
    EXPECT_EQ(label, "<b>H</b>");
}

TEST_F(TransformTweens, AFlyToTweenCanClampAfterEveryUpdate) {
    Transform* camera = Make("camera");
    Tweens::Move(camera, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnUpdate([camera] {
        Vector3 p = camera->position();
        p.x = std::min(p.x, 6.0f);
        camera->SetPosition(p);
    });
    // The tween writes 7.5 and then 10 in the last two frames. The callback runs after each write,
    // the final one included, so the camera ends at 6.
    Frames(4, 0.25);
    EXPECT_EQ(camera->position(), Vector3(6, 0, 0));
}

}  // namespace
}  // namespace host

/*
 * Runs the UIAnimator functions on an element in a canvas and checks where it ends up, which
 * callbacks fire and how many tweens stay alive. The first tests cover the lookups: tween ids,
 * start and end values, off-screen positions and reversed directions. The later ones start tweens,
 * step frames with RealSeconds and compare the element with values worked out from delay and
 * duration. The time scale stays 0 throughout, so a tween running on game time would never move.
 * Record writes callback names into `calls`, which makes their order checkable.
 */
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui-framework/UI/UIAnimation/UIAnimationFixture.h"

namespace tarn::ui::animation {
namespace {

using host::RectTransform;
using host::Tweens;
using host::Vector3;
using testing::ExpectNear;

// Adds one element to the fixture. The base constructor has already made the root canvas by the
// time this constructor runs, which MakeElement needs as the parent. The element gets its own
// canvas, without which direction-based moves give the origin.
class UIAnimatorTest : public testing::UIAnimationFixture {
public:
    UIAnimatorTest() { element = MakeElement(); }

    // The root canvas's half size plus the element's pivot share of its own size.
    Vector3 OffScreen() const {
        // With a root 1000 wide and a pivot of 0.5 this gives x = 500 + 100 = 600: centred at
        // -600, the element's right edge lies at -500, just on the canvas border. The pivot is
        // read on each call, so a test that changes it must do so first.
        const host::Rect r = RT(root)->rect();
        return {r.width * 0.5f + 200 * element->pivot().x, r.height * 0.5f + 100 * element->pivot().y, 0};
    }

    // Points into the scene. The last test destroys its object and does not use the pointer after
    // that.
    RectTransform* element = nullptr;
};

// An element with instance id 42 would get "42-Show-Move". The instance id keeps the same
// animation on two elements apart, and the type and channel names let one element run several
// tweens at once under different ids.
TEST_F(UIAnimatorTest, TweenIdsJoinTheInstanceIdTypeAndChannel) {
    const std::string id = std::to_string(element->GetInstanceID());
    EXPECT_EQ(UIAnimator::GetTweenId(element, AnimationType::Show, AnimationAction::Move), id + "-Show-Move");
    EXPECT_EQ(UIAnimator::GetTweenId(element, AnimationType::Loop, AnimationAction::Fade), id + "-Loop-Fade");
}

// Start and end values: five types by four channels, with custom values on and off.
TEST_F(UIAnimatorTest, StartAndEndValuesFollowTheAnimationType) {
    // The current values differ from the records' From and To values below, so a result shows
    // which of them it was taken from.
    const Vector3 moveNow{7, 8, 9}, rotateNow{10, 20, 30}, scaleNow{2, 3, 1};
    const float fadeNow = 0.5f;
    const Vector3 off = OffScreen();
    // The direction is never set, so the default Left applies: only x is replaced by the
    // off-screen distance, while y and z stay as they are now.
    const Vector3 moveOff{-off.x, moveNow.y, moveNow.z};  // Direction Left

    struct Row {
        AnimationType type;
        bool custom;
        Vector3 moveFrom, moveTo, rotateFrom, rotateTo, scaleFrom, scaleTo;
        float fadeFrom, fadeTo;
    };
    const Vector3 mF{1, 1, 1}, mT{2, 2, 2}, rF{3, 0, 0}, rT{4, 0, 0}, sF{5, 5, 1}, sT{6, 6, 1};
    const float fF = 0.25f, fT = 0.75f;
    const Vector3 zero{0, 0, 0}, one{1, 1, 1};
    // Without custom values, Show ends at the current values and Hide starts from them. The other
    // end comes from the record's From or To, except for move, which uses the off-screen position
    // and ignores mF and mT. With custom values both ends come from the record, whichever of the
    // two types it is.
    const std::vector<Row> rows = {
        {AnimationType::Show, false, moveOff, moveNow, rF, rotateNow, sF, scaleNow, fF, fadeNow},
        {AnimationType::Show, true, mF, mT, rF, rT, sF, sT, fF, fT},
        {AnimationType::Hide, false, moveNow, moveOff, rotateNow, rT, scaleNow, sT, fadeNow, fT},
        {AnimationType::Hide, true, mF, mT, rF, rT, sF, sT, fF, fT},
    };
    // From and To are filled in even when custom is off, so the rows can prove where the record's
    // values are used and where they are passed over.
    auto Animation = [&](AnimationType type, bool custom) {
        UIAnimation a(type);
        a.Move.From = mF, a.Move.To = mT, a.Move.UseCustomFromAndTo = custom;
        a.Rotate.From = rF, a.Rotate.To = rT, a.Rotate.UseCustomFromAndTo = custom;
        a.Scale.From = sF, a.Scale.To = sT, a.Scale.UseCustomFromAndTo = custom;
        a.Fade.From = fF, a.Fade.To = fT, a.Fade.UseCustomFromAndTo = custom;
        return a;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(ToString(row.type)) + (row.custom ? " custom" : ""));
        const UIAnimation a = Animation(row.type, row.custom);
        ExpectNear(UIAnimator::GetAnimationMoveFrom(element, a, moveNow), row.moveFrom);
        ExpectNear(UIAnimator::GetAnimationMoveTo(element, a, moveNow), row.moveTo);
        ExpectNear(UIAnimator::GetAnimationRotateFrom(a, rotateNow), row.rotateFrom);
        ExpectNear(UIAnimator::GetAnimationRotateTo(a, rotateNow), row.rotateTo);
        ExpectNear(UIAnimator::GetAnimationScaleFrom(a, scaleNow), row.scaleFrom);
        ExpectNear(UIAnimator::GetAnimationScaleTo(a, scaleNow), row.scaleTo);
        EXPECT_FLOAT_EQ(UIAnimator::GetAnimationFadeFrom(a, fadeNow), row.fadeFrom);
        EXPECT_FLOAT_EQ(UIAnimator::GetAnimationFadeTo(a, fadeNow), row.fadeTo);
    }
    // For these types the lookups give neutral values instead: zero for move and rotate, one for
    // scale and fade. The custom flag makes no difference, although the records still hold From
    // and To.
    for (AnimationType type :
         {AnimationType::Undefined, AnimationType::Loop, AnimationType::Punch, AnimationType::State}) {
        for (bool custom : {false, true}) {
            SCOPED_TRACE(std::string(ToString(type)) + (custom ? " custom" : ""));
            const UIAnimation a = Animation(type, custom);
            ExpectNear(UIAnimator::GetAnimationMoveFrom(element, a, moveNow), zero);
            ExpectNear(UIAnimator::GetAnimationMoveTo(element, a, moveNow), zero);
            ExpectNear(UIAnimator::GetAnimationRotateFrom(a, rotateNow), zero);
            ExpectNear(UIAnimator::GetAnimationRotateTo(a, rotateNow), zero);
            ExpectNear(UIAnimator::GetAnimationScaleFrom(a, scaleNow), one);
            ExpectNear(UIAnimator::GetAnimationScaleTo(a, scaleNow), one);
            EXPECT_FLOAT_EQ(UIAnimator::GetAnimationFadeFrom(a, fadeNow), 1);
            EXPECT_FLOAT_EQ(UIAnimator::GetAnimationFadeTo(a, fadeNow), 1);
        }
    }
}

TEST_F(UIAnimatorTest, OffScreenPositionsClearTheRootCanvasInEveryDirection) {
    // Off-centre on purpose and different on each axis: the pivot shares become 200 * 0.25 = 50
    // and 100 * 0.75 = 75, so mixing up width and height, or assuming half the size, gives a wrong
    // number.
    element->SetPivot({0.25f, 0.75f});
    const Vector3 off = OffScreen();
    const float X = off.x, Y = off.y;
    // Asserted, not just expected, because the whole table below is built from X and Y.
    ASSERT_FLOAT_EQ(X, RT(root)->rect().width * 0.5f + 50);
    ASSERT_FLOAT_EQ(Y, RT(root)->rect().height * 0.5f + 75);
    const Vector3 c{3, 4, 5};
    struct Row {
        Direction direction;
        Vector3 expected;
    };
    // The four plain sides replace one axis and keep the other from the current position. The
    // corner and centre directions replace both, with 0 for a centred axis. These keep z, whereas
    // CustomPosition is returned whole, z included. The value 14 lies past the last enumerator and
    // gives the origin.
    const std::vector<Row> rows = {
        {Direction::Left, {-X, c.y, c.z}},       {Direction::Right, {X, c.y, c.z}},
        {Direction::Top, {c.x, Y, c.z}},         {Direction::Bottom, {c.x, -Y, c.z}},
        {Direction::TopLeft, {-X, Y, c.z}},      {Direction::TopCenter, {0, Y, c.z}},
        {Direction::TopRight, {X, Y, c.z}},      {Direction::MiddleLeft, {-X, 0, c.z}},
        {Direction::MiddleCenter, {0, 0, c.z}},  {Direction::MiddleRight, {X, 0, c.z}},
        {Direction::BottomLeft, {-X, -Y, c.z}},  {Direction::BottomCenter, {0, -Y, c.z}},
        {Direction::BottomRight, {X, -Y, c.z}},  {Direction::CustomPosition, {11, 12, 13}},
        {static_cast<Direction>(14), {0, 0, 0}},
    };
    UIAnimation a(AnimationType::Show);
    a.Move.CustomPosition = {11, 12, 13};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.direction));
        a.Move.Direction = row.direction;
        ExpectNear(UIAnimator::GetToPositionByDirection(element, a, c), row.expected);
    }
}

// Nothing of the current position {3, 4, 5} survives here, not even z. The same holds for a null
// target, and GetAnimationMoveFrom passes the origin on as the start of a Show.
TEST_F(UIAnimatorTest, WithoutACanvasOfItsOwnAnElementMovesFromAndToTheOrigin) {
    RectTransform* plain = MakeElement(false, "Plain");
    UIAnimation show(AnimationType::Show);
    show.Move.Direction = Direction::Right;
    ExpectNear(UIAnimator::GetToPositionByDirection(plain, show, {3, 4, 5}), {0, 0, 0});
    ExpectNear(UIAnimator::GetAnimationMoveFrom(plain, show, {3, 4, 5}), {0, 0, 0});
    ExpectNear(UIAnimator::GetToPositionByDirection(nullptr, show, {3, 4, 5}), {0, 0, 0});
}

// Each pair is listed once and checked both ways. Corners flip on both axes, so TopLeft becomes
// BottomRight and not TopRight. MiddleCenter and CustomPosition have no opposite and map to
// themselves, and a value outside the enum falls back to Left.
TEST_F(UIAnimatorTest, ReverseDirectionSwapsOppositeSides) {
    const std::vector<std::pair<Direction, Direction>> rows = {
        {Direction::Left, Direction::Right},          {Direction::Top, Direction::Bottom},
        {Direction::TopLeft, Direction::BottomRight}, {Direction::TopCenter, Direction::BottomCenter},
        {Direction::TopRight, Direction::BottomLeft}, {Direction::MiddleLeft, Direction::MiddleRight},
    };
    for (auto [a, b] : rows) {
        EXPECT_EQ(UIAnimator::ReverseDirection(a), b);
        EXPECT_EQ(UIAnimator::ReverseDirection(b), a);
    }
    EXPECT_EQ(UIAnimator::ReverseDirection(Direction::MiddleCenter), Direction::MiddleCenter);
    EXPECT_EQ(UIAnimator::ReverseDirection(Direction::CustomPosition), Direction::CustomPosition);
    EXPECT_EQ(UIAnimator::ReverseDirection(static_cast<Direction>(99)), Direction::Left);
}

TEST_F(UIAnimatorTest, ADisabledChannelThatIsNotInstantDoesNothing) {
    const UIAnimation show(AnimationType::Show);
    // Differs from both the start and the end value passed to Move, so writing either one would be
    // noticed.
    element->SetAnchoredPosition3D({1, 2, 3});
    const int before = Tweens::ActiveCount();
    UIAnimator::Move(element, show, {9, 9, 9}, {8, 8, 8}, false, Record("start"), Record("complete"));
    UIAnimator::Rotate(element, show, {9, 9, 9}, {8, 8, 8}, false, Record("start"), Record("complete"));
    UIAnimator::Scale(element, show, {9, 9, 9}, {8, 8, 8}, false, Record("start"), Record("complete"));
    UIAnimator::Fade(element, show, 0, 1, false, Record("start"), Record("complete"));
    // Longer than the default duration of 1 s, so a tween started by mistake would have had time
    // to finish and call back. The last check below also shows that Fade added no CanvasGroup.
    RealSeconds(1.5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Tweens::ActiveCount(), before);
    ExpectNear(element->anchoredPosition3D(), {1, 2, 3});
    EXPECT_EQ(element->GetComponent<host::CanvasGroup>(), nullptr);
}

TEST_F(UIAnimatorTest, InstantPutsTheEndValueAtOnceThenCallsStartAndCompleteEvenWhenDisabled) {
    UIAnimation hide(AnimationType::Hide);
    hide.Move.Enabled = true;  // enabled or not, instant is the same
    UIAnimator::Move(element, hide, {9, 9, 9}, {4, 5, 6}, true, Record("move start"),
                     Record("move complete"));
    UIAnimator::Rotate(element, hide, {0, 0, 0}, {0, 0, 90}, true, Record("rotate start"),
                       Record("rotate complete"));
    UIAnimator::Scale(element, hide, {1, 1, 1}, {2, 3, 4}, true, Record("scale start"),
                      Record("scale complete"));
    UIAnimator::Fade(element, hide, 0, 1.5f, true, Record("fade start"), Record("fade complete"));
    // No frame has been stepped yet, so the values and both callbacks must come from within the
    // calls themselves, each start directly followed by its complete.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"move start", "move complete", "rotate start", "rotate complete",
                                        "scale start", "scale complete", "fade start", "fade complete"}));
    ExpectNear(element->anchoredPosition3D(), {4, 5, 6});
    ExpectNear(element->localEulerAngles(), {0, 0, 90});
    ExpectNear(element->localScale(), {2, 3, 1});  // z stays 1
    EXPECT_FLOAT_EQ(AlphaOf(element), 1);          // clamped, on a group added for it
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UIAnimatorTest, ATweenedChannelStartsFromItsStartAndRunsOnRealTimeWithItsDelayAndEase) {
    UIAnimation show(AnimationType::Show);
    show.Move.Enabled = true;
    show.Move.StartDelay = 0.5f;
    show.Move.Duration = 1;
    UIAnimator::Move(element, show, {-100, 0, 0}, {100, 0, 0}, false, Record("start"), Record("complete"));
    // The start value is in place before the first frame and holds through the delay, so the
    // element does not wait at its old position.
    ExpectNear(element->anchoredPosition3D(), {-100, 0, 0});
    RealSeconds(0.4);  // still in the delay
    ExpectNear(element->anchoredPosition3D(), {-100, 0, 0});
    // Now at 1.0 s: 0.5 s of delay and half of the 1 s move, so x is halfway between -100 and 100.
    // It moves about 3.3 units per frame, and the tolerance of 5 allows for one frame of drift.
    RealSeconds(0.6);  // halfway, linear
    EXPECT_NEAR(element->anchoredPosition3D().x, 0, 5);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    RealSeconds(0.6);
    ExpectNear(element->anchoredPosition3D(), {100, 0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UIAnimatorTest, TweenedRotateScaleAndFadeReachTheirEnds) {
    UIAnimation hide(AnimationType::Hide);
    hide.Rotate.Enabled = hide.Scale.Enabled = hide.Fade.Enabled = true;
    hide.Rotate.Duration = hide.Scale.Duration = hide.Fade.Duration = 0.5f;
    // An empty start callback is accepted, and only the completions are recorded.
    UIAnimator::Rotate(element, hide, {0, 0, 10}, {0, 0, 80}, false, {}, Record("rotated"));
    UIAnimator::Scale(element, hide, {3, 3, 7}, {0.5f, 0.5f, 7}, false, {}, Record("scaled"));
    UIAnimator::Fade(element, hide, 2, -1, false, {}, Record("faded"));
    ExpectNear(element->localEulerAngles(), {0, 0, 10});
    ExpectNear(element->localScale(), {3, 3, 1});
    EXPECT_FLOAT_EQ(AlphaOf(element), 1);  // 2 clamped
    // Half of 0.5 s: rotation (10 + 80) / 2 = 45, scale (3 + 0.5) / 2 = 1.75, and alpha halfway
    // between the clamped 1 and 0.
    RealSeconds(0.25);
    EXPECT_NEAR(element->localEulerAngles().z, 45, 3);
    EXPECT_NEAR(element->localScale().x, 1.75f, 0.1f);
    EXPECT_NEAR(AlphaOf(element), 0.5f, 0.05f);
    RealSeconds(0.35);
    ExpectNear(element->localEulerAngles(), {0, 0, 80});
    ExpectNear(element->localScale(), {0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(AlphaOf(element), 0);  // -1 clamped
    EXPECT_EQ(calls, (std::vector<std::string>{"rotated", "scaled", "faded"}));
}

TEST_F(UIAnimatorTest, AMissingTargetDoesNothing) {
    UIAnimation show(AnimationType::Show);
    show.Move.Enabled = true;
    // An instant move normally calls both callbacks at once, so an empty `calls` shows that the
    // null target is turned away before that point.
    UIAnimator::Move(nullptr, show, {}, {}, true, Record("start"), Record("complete"));
    UIAnimator::Fade(nullptr, show, 0, 1, false, Record("start"), Record("complete"));
    UIAnimator::StopAnimations(nullptr, AnimationType::Show, true);
    UIAnimator::ResetAnimations(nullptr, AnimationType::Show, true);
    UIAnimator::ResetCanvasGroup(nullptr, true, true);
    EXPECT_TRUE(calls.empty());
}

// A loop animation with every channel on and distinct values.
UIAnimation LoopAnimation() {
    UIAnimation loop(AnimationType::Loop);
    loop.Move.Enabled = loop.Rotate.Enabled = loop.Scale.Enabled = loop.Fade.Enabled = true;
    loop.Move.By = {10, 20, 30};
    loop.Rotate.By = {0, 0, 15};
    // The z of 5 and the fade values outside 0 to 1 are there for the loop tests, which expect the
    // builders to turn them into z = 1 and a fade from 0 to 1.
    loop.Scale.From = {0.8f, 0.8f, 5};
    loop.Scale.To = {1.2f, 1.2f, 5};
    loop.Fade.From = -0.5f;
    loop.Fade.To = 1.5f;
    return loop;
}

TEST_F(UIAnimatorTest, LoopsLeadInForHalfADurationThenSwingBetweenTheirEnds) {
    UIAnimation loop = LoopAnimation();
    loop.Move.StartDelay = loop.Scale.StartDelay = loop.Fade.StartDelay = 0.5f;
    const Vector3 start{100, 100, 0};
    element->SetAnchoredPosition(host::Vector2(100, 100));
    UIAnimator::MoveLoop(element, loop, start, Record("start"), Record("complete"));
    UIAnimator::RotateLoop(element, loop, {0, 0, 0});
    UIAnimator::ScaleLoop(element, loop);
    UIAnimator::FadeLoop(element, loop);
    // Four channels with two tweens each. Rotate has no delay here, but both of its tweens exist
    // from the start like the others.
    EXPECT_EQ(Tweens::ActiveCount(), 8);  // the loop and the lead-in of each channel
    RealSeconds(0.5 + 0.5);               // move: delay, then half a duration
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    ExpectNear(element->anchoredPosition3D(), {90, 80, 0}, 1);  // start - By, in x and y only
    // One full swing takes the whole duration of 1 s, twice the lead-in, because it runs from
    // start - By to start + By: from (90, 80) to (110, 120). The By z of 30 is never applied.
    RealSeconds(1);
    ExpectNear(element->anchoredPosition3D(), {110, 120, 0}, 1);  // start + By
    RealSeconds(1);
    ExpectNear(element->anchoredPosition3D(), {90, 80, 0}, 1);  // yoyo
    // Scale and fade go first to From, then run between From and To; z stays 1.
    ExpectNear(element->localScale(), {0.8f, 0.8f, 1}, 0.02f);
    EXPECT_NEAR(AlphaOf(element), 0, 0.02f);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
}

// These builders change the record they are given: z becomes 1 and the fade ends are clamped, at
// once and not when the tween runs. A caller that reuses the record gets the corrected values.
TEST_F(UIAnimatorTest, ScaleAndFadeLoopsWriteTheirRecordsBackAndASecondRunReadsThem) {
    UIAnimation loop = LoopAnimation();
    UIAnimator::ScaleLoop(element, loop);
    UIAnimator::FadeLoop(element, loop);
    ExpectNear(loop.Scale.From, {0.8f, 0.8f, 1});
    ExpectNear(loop.Scale.To, {1.2f, 1.2f, 1});
    EXPECT_FLOAT_EQ(loop.Fade.From, 0);
    EXPECT_FLOAT_EQ(loop.Fade.To, 1);
    // Ends the first run, so that only the second drives the element. With no delay, 0.5 s of
    // lead-in and one swing of 1 s then bring it to To.
    UIAnimator::StopAnimations(element, AnimationType::Loop, false);
    UIAnimator::ScaleLoop(element, loop);
    UIAnimator::FadeLoop(element, loop);
    RealSeconds(0.5 + 1);
    ExpectNear(element->localScale(), {1.2f, 1.2f, 1}, 0.02f);
    EXPECT_NEAR(AlphaOf(element), 1, 0.02f);
}

TEST_F(UIAnimatorTest, LoopBuildersActOnlyOnEnabledChannelsOfLoopAnimations) {
    UIAnimation show = LoopAnimation();
    // Only the animation's own type changes, while its channels still say Loop, so this shows that
    // the builders go by the animation's type. The other record has the right type but no enabled
    // channel, which covers the second condition.
    show.AnimationType = AnimationType::Show;
    UIAnimator::MoveLoop(element, show, {0, 0, 0});
    UIAnimator::ScaleLoop(element, show);
    UIAnimation off(AnimationType::Loop);
    UIAnimator::RotateLoop(element, off, {0, 0, 0});
    UIAnimator::FadeLoop(element, off);
    UIAnimator::MovePunch(element, off, {0, 0, 0});
    UIAnimator::MoveState(element, off, {0, 0, 0});
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // The z of 5 would have become 1 had ScaleLoop gone on, so the type is checked before the
    // record is changed.
    EXPECT_EQ(show.Scale.From.z, 5);  // nothing written either
}

TEST_F(UIAnimatorTest, StoppingARunningLoopWithCompletionCallsBackThroughItsKill) {
    UIAnimation loop = LoopAnimation();
    UIAnimator::MoveLoop(element, loop, {0, 0, 0}, Record("start"), Record("complete"));
    // The lead-in ends at 0.5 s, so the loop is halfway through its first swing. An endless loop
    // never completes by itself, so the "complete" seen below comes from the stop call.
    RealSeconds(1);  // into the endless loop itself
    UIAnimator::StopAnimations(element, AnimationType::Loop, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The count applies to the loop tween and again to the sequence holding it, so two loops run four swings.
TEST_F(UIAnimatorTest, AFiniteLoopCallsBackOnItsCompletionAndAgainOnItsKill) {
    UIAnimation loop = LoopAnimation();
    loop.Move.NumberOfLoops = 2;
    UIAnimator::MoveLoop(element, loop, {0, 0, 0}, {}, Record("complete"));
    // The lead-in of 0.5 s and four swings of 1 s end at 4.5 s. At 4.3 s nothing has been called
    // yet, and at 4.7 s both calls have come.
    RealSeconds(0.5 + 3.8);
    EXPECT_TRUE(calls.empty());
    RealSeconds(0.4);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "complete"}));
    ExpectNear(element->anchoredPosition3D(), {-10, -20, 0}, 1);  // yoyo: back where the swing began
}

TEST_F(UIAnimatorTest, PunchesShakeThenSettleBackOnTheStartAndCallBack) {
    UIAnimation punch(AnimationType::Punch);
    punch.Move.Enabled = punch.Rotate.Enabled = punch.Scale.Enabled = true;
    punch.Move.By = {30, 0, 0};
    punch.Rotate.By = {0, 0, 20};
    punch.Scale.By = {0.3f, 0.3f, 1};
    punch.Move.Duration = punch.Rotate.Duration = punch.Scale.Duration = 0.5f;
    punch.Scale.StartDelay = 0.2f;
    const Vector3 start{5, 6, 0};
    element->SetAnchoredPosition3D(start);
    UIAnimator::MovePunch(element, punch, start, Record("move start"), Record("move done"));
    UIAnimator::RotatePunch(element, punch, {0, 0, 0}, {}, Record("rotate done"));
    UIAnimator::ScalePunch(element, punch, {1, 1, 1}, {}, Record("scale done"));
    // The z of By is set to 0 in the caller's record as soon as the punch is built, so the punch
    // leaves the z scale alone.
    ExpectNear(punch.Scale.By, {0.3f, 0.3f, 0});
    RealSeconds(0.1);
    EXPECT_GT(element->anchoredPosition3D().x, start.x + 1);
    EXPECT_EQ(calls, std::vector<std::string>{"move start"});
    // Now at 0.6 s: move and rotate, 0.5 s long, are done, while scale started 0.2 s later and
    // ends at 0.7 s. Its callback is therefore missing here and present at 0.8 s.
    RealSeconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"move start", "move done", "rotate done"}));
    RealSeconds(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"move start", "move done", "rotate done", "scale done"}));
    ExpectNear(element->anchoredPosition3D(), start, 0.01f);
    ExpectNear(element->localEulerAngles(), {0, 0, 0}, 0.01f);
    ExpectNear(element->localScale(), {1, 1, 1}, 0.01f);
    // Zero also covers the settle tweens that follow the punches, which must not stay behind.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UIAnimatorTest, StatesGoRelativeToTheStartValuesNotTheCurrentOnes) {
    UIAnimation state(AnimationType::State);
    state.Move.Enabled = state.Rotate.Enabled = state.Scale.Enabled = state.Fade.Enabled = true;
    state.Move.By = {10, -10, 99};
    state.Rotate.By = {0, 0, 30};
    state.Scale.By = {0.5f, 0.25f, 3};
    state.Fade.By = 0.8f;
    state.Move.Duration = state.Rotate.Duration = state.Scale.Duration = state.Fade.Duration = 0.3f;
    // Far from the start values passed below, so adding By to the current position would end near
    // 510. The target is 0 + 10 and 0 - 10, and z keeps its present 7: neither the start's 0 nor
    // By's 99 is applied.
    element->SetAnchoredPosition3D({500, 500, 7});  // wherever it is now
    element->SetLocalScale({4, 4, 2});
    UIAnimator::MoveState(element, state, {0, 0, 0}, Record("start"), Record("complete"));
    UIAnimator::RotateState(element, state, {0, 0, 10});
    UIAnimator::ScaleState(element, state, {1, 1, 2});
    UIAnimator::FadeState(element, state, 0.5f);
    // With z zeroed in By, the scale target is {1 + 0.5, 1 + 0.25, 2 + 0}, and the z of 2
    // survives.
    ExpectNear(state.Scale.By, {0.5f, 0.25f, 0});
    RealSeconds(0.4);
    ExpectNear(element->anchoredPosition3D(), {10, -10, 7});
    ExpectNear(element->localEulerAngles(), {0, 0, 40});
    ExpectNear(element->localScale(), {1.5f, 1.25f, 2});  // z from the start
    EXPECT_FLOAT_EQ(AlphaOf(element), 1);                 // 1.3 clamped
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));

    // A second run reads the written By; a zero By returns to the start values.
    UIAnimator::ScaleState(element, state, {1, 1, 2});
    state.Move.By = {0, 0, 0};
    UIAnimator::MoveState(element, state, {0, 0, 0});
    RealSeconds(0.4);
    ExpectNear(element->localScale(), {1.5f, 1.25f, 2});
    ExpectNear(element->anchoredPosition3D(), {0, 0, 7});
}

// Each builder's tweens, top level and settle tweens included, are reached by the stop and reset calls.
TEST_F(UIAnimatorTest, StopAndResetReachEveryTweenOfTheTypeWhicheverBuilderMadeIt) {
    UIAnimation show(AnimationType::Show);
    show.Move.Enabled = show.Fade.Enabled = true;
    UIAnimator::Move(element, show, {-50, 0, 0}, {50, 0, 0}, false, {}, Record("moved"));
    UIAnimator::Fade(element, show, 0, 1, false, {}, Record("faded"));
    // A running loop of another type on the same element, to show that stopping or resetting Show
    // leaves it alone.
    UIAnimation loop = LoopAnimation();
    UIAnimator::ScaleLoop(element, loop);
    RealSeconds(0.25);
    UIAnimator::ResetAnimations(element, AnimationType::Show, true);
    ExpectNear(element->anchoredPosition3D(), {-50, 0, 0}, 0.01f);  // rewound, paused
    EXPECT_FLOAT_EQ(AlphaOf(element), 0);
    // Reset pauses the tweens but does not remove them: no movement in this quarter second, yet
    // the stop below can still complete them.
    RealSeconds(0.25);
    ExpectNear(element->anchoredPosition3D(), {-50, 0, 0}, 0.01f);
    // Stopping with completion jumps to the end value and calls back even from the paused, rewound
    // state.
    UIAnimator::StopAnimations(element, AnimationType::Show, true);
    ExpectNear(element->anchoredPosition3D(), {50, 0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"moved", "faded"}));
    // By now 0.5 s have passed, the length of the loop's lead-in, so one of its two tweens is
    // finished and only the loop itself is left.
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the scale loop, past its lead-in: another type
    UIAnimator::StopAnimations(element, AnimationType::Loop, false);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    UIAnimation punch(AnimationType::Punch);
    punch.Scale.Enabled = true;
    punch.Scale.Duration = 0.1f;
    UIAnimator::ScalePunch(element, punch, {1, 1, 1});
    RealSeconds(0.12);  // the settle tween has taken over
    // Makes sure there is a settle tween to stop: without one, the final count of 0 would prove
    // nothing.
    ASSERT_EQ(Tweens::ActiveCount(), 1);
    UIAnimator::StopAnimations(element, AnimationType::Punch, false);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UIAnimatorTest, TweensDieQuietlyWithTheirElement) {
    UIAnimation show(AnimationType::Show);
    show.Move.Enabled = true;
    UIAnimator::Move(element, show, {0, 0, 0}, {50, 0, 0}, false, {}, Record("moved"));
    UIAnimation loop = LoopAnimation();
    UIAnimator::FadeLoop(element, loop, {}, Record("loop done"));
    // Both tweens are still running when the object goes: the move needs 1 s and the fade loop is
    // in its lead-in.
    RealSeconds(0.1);
    host::Object::Destroy(element->gameObject());
    // Outlasts the move's full duration, so a late completion would be caught. The loop stays
    // silent too, unlike one stopped with completion, which does call back.
    RealSeconds(1.5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace tarn::ui::animation

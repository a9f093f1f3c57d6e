/*
 * Checks the plain animation records on their own, with no scene, element or running tween. The
 * channel tests cover what Reset and the constructors store in move, rotate, scale and fade, and
 * that a copy stands apart from its source. The UIAnimation tests then cover how four channels are
 * combined into one Enabled flag, one start delay and one total duration, where only enabled
 * channels count. Each test builds its own records, so they share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui-framework/UI/Scripts/UIAnimation/AnimationAction.h"
#include "ui-framework/UI/Scripts/UIAnimation/ButtonAnimationType.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimation.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationBehavior.h"
#include "ui-framework/UI/Scripts/UIAnimation/VisibilityState.h"

namespace tarn::ui::animation {
namespace {

using host::Ease;
using host::LoopType;
using host::RotateMode;
using host::Vector3;

// Pins both the numbers and the names. Checking late enumerators catches changes before them: a
// direction inserted ahead of CustomPosition would push it from 13 to 14 and fail here. The type
// and action names matter beyond display, since tween ids are joined from them.
TEST(UIAnimationEnums, ValuesAndNamesAreFixed) {
    EXPECT_EQ(static_cast<int>(AnimationType::Undefined), 0);
    EXPECT_EQ(static_cast<int>(AnimationType::State), 5);
    EXPECT_STREQ(ToString(AnimationType::Undefined), "Undefined");
    EXPECT_STREQ(ToString(AnimationType::Show), "Show");
    EXPECT_STREQ(ToString(AnimationType::Hide), "Hide");
    EXPECT_STREQ(ToString(AnimationType::Loop), "Loop");
    EXPECT_STREQ(ToString(AnimationType::Punch), "Punch");
    EXPECT_STREQ(ToString(AnimationType::State), "State");
    EXPECT_STREQ(ToString(AnimationAction::Move), "Move");
    EXPECT_STREQ(ToString(AnimationAction::Rotate), "Rotate");
    EXPECT_STREQ(ToString(AnimationAction::Scale), "Scale");
    EXPECT_STREQ(ToString(AnimationAction::Fade), "Fade");
    EXPECT_EQ(static_cast<int>(AnimationAction::Fade), 3);
    EXPECT_EQ(static_cast<int>(Direction::TopLeft), 4);
    EXPECT_EQ(static_cast<int>(Direction::MiddleCenter), 8);
    EXPECT_EQ(static_cast<int>(Direction::CustomPosition), 13);
    EXPECT_EQ(static_cast<int>(ButtonAnimationType::State), 1);
    EXPECT_EQ(static_cast<int>(VisibilityState::Showing), 0);
    EXPECT_EQ(static_cast<int>(VisibilityState::Hidden), 3);
}

// What a freshly reset channel holds, field by field, for every channel.
TEST(UIAnimationChannels, ResetGivesEachChannelItsStartingValues) {
    // Move is changed first and then Reset, while the other three come straight from the
    // constructor that takes a type. The table below therefore checks both routes to the starting
    // values, and that Reset clears what was set before: Duration goes from 9 back to 1 and
    // Direction from Bottom to Left.
    TweenMove move;
    move.Enabled = true;
    move.Duration = 9;
    move.Direction = Direction::Bottom;
    move.Reset(AnimationType::Hide);
    TweenRotate rotate(AnimationType::Hide);
    TweenScale scale(AnimationType::Hide);
    TweenFade fade(AnimationType::Hide);

    // One named check. The result is worked out while the table is being built, so the loop only
    // reports it, and a failing row prints its field name without stopping the rows after it.
    struct Row {
        const char* field;
        bool matches;
    };
    // The channels do not share one set of defaults: rotate has a vibrato of 10 where move and
    // scale have 5, scale starts from 0.7 and 1.2 with z at 1 instead of zeros, and fade has a By
    // of 0.5. A loop count of -1 means endless.
    const std::vector<Row> rows = {
        {"move type", move.AnimationType == AnimationType::Hide},
        {"move enabled", !move.Enabled},
        {"move custom", !move.UseCustomFromAndTo},
        {"move from/to/by",
         move.From == Vector3(0, 0, 0) && move.To == Vector3(0, 0, 0) && move.By == Vector3(0, 0, 0)},
        {"move vibrato", move.Vibrato == 5},
        {"move elasticity", move.Elasticity == 1},
        {"move loops", move.NumberOfLoops == -1 && move.LoopType == LoopType::Yoyo},
        {"move direction", move.Direction == Direction::Left && move.CustomPosition == Vector3(0, 0, 0)},
        {"move timing", move.Ease == Ease::Linear && move.StartDelay == 0 && move.Duration == 1},
        {"rotate type",
         rotate.AnimationType == AnimationType::Hide && !rotate.Enabled && !rotate.UseCustomFromAndTo},
        {"rotate from/to/by",
         rotate.From == Vector3(0, 0, 0) && rotate.To == Vector3(0, 0, 0) && rotate.By == Vector3(0, 0, 0)},
        {"rotate punch", rotate.Vibrato == 10 && rotate.Elasticity == 1},
        {"rotate loops", rotate.NumberOfLoops == -1 && rotate.LoopType == LoopType::Yoyo},
        {"rotate mode", rotate.RotateMode == RotateMode::FastBeyond360},
        {"rotate timing", rotate.Ease == Ease::Linear && rotate.StartDelay == 0 && rotate.Duration == 1},
        {"scale type",
         scale.AnimationType == AnimationType::Hide && !scale.Enabled && !scale.UseCustomFromAndTo},
        {"scale from", scale.From == Vector3(0.7f, 0.7f, 1)},
        {"scale to", scale.To == Vector3(1.2f, 1.2f, 1)},
        {"scale by", scale.By == Vector3(0.2f, 0.2f, 1)},
        {"scale punch", scale.Vibrato == 5 && scale.Elasticity == 1},
        {"scale loops", scale.NumberOfLoops == -1 && scale.LoopType == LoopType::Yoyo},
        {"scale timing", scale.Ease == Ease::Linear && scale.StartDelay == 0 && scale.Duration == 1},
        {"fade type", fade.AnimationType == AnimationType::Hide && !fade.Enabled && !fade.UseCustomFromAndTo},
        {"fade values", fade.From == 0 && fade.To == 0 && fade.By == 0.5f},
        {"fade loops", fade.NumberOfLoops == -1 && fade.LoopType == LoopType::Yoyo},
        {"fade timing", fade.Ease == Ease::Linear && fade.StartDelay == 0 && fade.Duration == 1},
    };
    for (const Row& row : rows) EXPECT_TRUE(row.matches) << row.field;
}

// Neither channel is enabled, yet the sum is still given: a channel answers for itself, and
// leaving out disabled ones is the job of UIAnimation. The fade sets only its delay, so its 3 is 2
// plus the default duration of 1.
TEST(UIAnimationChannels, TotalDurationIsDelayPlusDuration) {
    TweenMove move(AnimationType::Show);
    move.StartDelay = 0.3f;
    move.Duration = 0.5f;
    EXPECT_FLOAT_EQ(move.TotalDuration(), 0.8f);
    TweenFade fade(AnimationType::Show);
    fade.StartDelay = 2;
    EXPECT_FLOAT_EQ(fade.TotalDuration(), 3);
}

// Many neighbouring parameters have the same type, so swapped arguments would still compile. The
// numbers passed for From, To, By and the settings after them differ from their neighbours, which
// makes such a swap show up in the checks.
TEST(UIAnimationChannels, TheFullConstructorsTakeTheFieldsInDeclaredOrder) {
    const TweenMove move(AnimationType::Loop, true, true, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 11, 0.5f, 3,
                         LoopType::Restart, Direction::Top, {10, 11, 12}, Ease::InSine, 0.25f, 2);
    EXPECT_EQ(move.AnimationType, AnimationType::Loop);
    EXPECT_TRUE(move.Enabled);
    EXPECT_TRUE(move.UseCustomFromAndTo);
    EXPECT_EQ(move.From, Vector3(1, 2, 3));
    EXPECT_EQ(move.To, Vector3(4, 5, 6));
    EXPECT_EQ(move.By, Vector3(7, 8, 9));
    EXPECT_EQ(move.Vibrato, 11);
    EXPECT_FLOAT_EQ(move.Elasticity, 0.5f);
    EXPECT_EQ(move.NumberOfLoops, 3);
    EXPECT_EQ(move.LoopType, LoopType::Restart);
    EXPECT_EQ(move.Direction, Direction::Top);
    EXPECT_EQ(move.CustomPosition, Vector3(10, 11, 12));
    EXPECT_EQ(move.Ease, Ease::InSine);
    EXPECT_FLOAT_EQ(move.StartDelay, 0.25f);
    EXPECT_FLOAT_EQ(move.Duration, 2);

    // Rotate, scale and fade take the custom flag after By, whereas move takes it directly after
    // Enabled. Rotate also has a RotateMode between the loop type and the ease.
    const TweenRotate rotate(AnimationType::Punch, true, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, true, 4, 0.5f, 6,
                             LoopType::Incremental, RotateMode::LocalAxisAdd, Ease::OutBack, 0.1f, 0.2f);
    EXPECT_EQ(rotate.AnimationType, AnimationType::Punch);
    EXPECT_EQ(rotate.From, Vector3(1, 0, 0));
    EXPECT_EQ(rotate.To, Vector3(2, 0, 0));
    EXPECT_EQ(rotate.By, Vector3(3, 0, 0));
    EXPECT_TRUE(rotate.UseCustomFromAndTo);
    EXPECT_EQ(rotate.Vibrato, 4);
    EXPECT_EQ(rotate.NumberOfLoops, 6);
    EXPECT_EQ(rotate.LoopType, LoopType::Incremental);
    EXPECT_EQ(rotate.RotateMode, RotateMode::LocalAxisAdd);
    EXPECT_EQ(rotate.Ease, Ease::OutBack);
    EXPECT_FLOAT_EQ(rotate.StartDelay, 0.1f);
    EXPECT_FLOAT_EQ(rotate.Duration, 0.2f);

    const TweenScale scale(AnimationType::State, true, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, true, 7, 0.25f, 2,
                           LoopType::Restart, Ease::InQuad, 0.5f, 4);
    EXPECT_EQ(scale.From, Vector3(1, 1, 1));
    EXPECT_EQ(scale.To, Vector3(2, 2, 2));
    EXPECT_EQ(scale.By, Vector3(3, 3, 3));
    EXPECT_EQ(scale.Vibrato, 7);
    EXPECT_FLOAT_EQ(scale.Elasticity, 0.25f);
    EXPECT_EQ(scale.NumberOfLoops, 2);
    EXPECT_EQ(scale.Ease, Ease::InQuad);
    EXPECT_FLOAT_EQ(scale.Duration, 4);

    // Fade uses plain floats for From, To and By and has no vibrato or elasticity, so the loop
    // count comes directly after the custom flag.
    const TweenFade fade(AnimationType::Show, true, 0.1f, 0.9f, 0.3f, true, 5, LoopType::Restart,
                         Ease::OutSine, 0.4f, 0.6f);
    EXPECT_FLOAT_EQ(fade.From, 0.1f);
    EXPECT_FLOAT_EQ(fade.To, 0.9f);
    EXPECT_FLOAT_EQ(fade.By, 0.3f);
    EXPECT_TRUE(fade.UseCustomFromAndTo);
    EXPECT_EQ(fade.NumberOfLoops, 5);
    EXPECT_EQ(fade.LoopType, LoopType::Restart);
    EXPECT_EQ(fade.Ease, Ease::OutSine);
    EXPECT_FLOAT_EQ(fade.StartDelay, 0.4f);
    EXPECT_FLOAT_EQ(fade.Duration, 0.6f);
}

// Changing x in the copy must leave the original at 3, while y, which is not touched after
// copying, shows that the copy really took over the original's values.
TEST(UIAnimationChannels, CopyIsIndependentOfTheOriginal) {
    TweenScale scale(AnimationType::Loop);
    scale.To = {3, 3, 1};
    TweenScale copy = scale.Copy();
    copy.To.x = 5;
    EXPECT_FLOAT_EQ(scale.To.x, 3);
    EXPECT_FLOAT_EQ(copy.To.y, 3);
}

// Reset has to hand the new type to the channels as well as to the animation, and it drops the
// Enabled flag set on Scale just before.
TEST(UIAnimation, ResetMakesFourFreshChannelsOfTheType) {
    UIAnimation animation(AnimationType::Show);
    animation.Scale.Enabled = true;
    animation.Reset(AnimationType::Loop);
    EXPECT_EQ(animation.AnimationType, AnimationType::Loop);
    EXPECT_EQ(animation.Move.AnimationType, AnimationType::Loop);
    EXPECT_EQ(animation.Rotate.AnimationType, AnimationType::Loop);
    EXPECT_EQ(animation.Scale.AnimationType, AnimationType::Loop);
    EXPECT_EQ(animation.Fade.AnimationType, AnimationType::Loop);
    EXPECT_FALSE(animation.Scale.Enabled);

    // The constructor that takes ready-made channels keeps them as given: it does not reset them,
    // so the enabled fade stays enabled.
    TweenFade fade(AnimationType::Hide);
    fade.Enabled = true;
    const UIAnimation built(AnimationType::Hide, TweenMove(AnimationType::Hide),
                            TweenRotate(AnimationType::Hide), TweenScale(AnimationType::Hide), fade);
    EXPECT_EQ(built.AnimationType, AnimationType::Hide);
    EXPECT_TRUE(built.Fade.Enabled);
}

// The channels are members of the animation, so writing to the copy's Move and Fade must not reach
// the original, whose Fade.To keeps its default of 0.
TEST(UIAnimation, CopyIsDeep) {
    UIAnimation animation(AnimationType::Show);
    animation.Move.Enabled = true;
    UIAnimation copy = animation.Copy();
    copy.Move.Enabled = false;
    copy.Fade.To = 1;
    EXPECT_TRUE(animation.Move.Enabled);
    EXPECT_FLOAT_EQ(animation.Fade.To, 0);
    EXPECT_EQ(copy.AnimationType, AnimationType::Show);
}

// Each pass starts from a fresh animation, which must report false, and then switches on exactly
// one channel. In pass 2 only Scale is on, so a check that forgot Scale would fail with 2 printed.
TEST(UIAnimation, EnabledWhenAnyChannelIs) {
    for (int channel = 0; channel < 4; ++channel) {
        UIAnimation animation(AnimationType::Show);
        EXPECT_FALSE(animation.Enabled());
        animation.Move.Enabled = channel == 0;
        animation.Rotate.Enabled = channel == 1;
        animation.Scale.Enabled = channel == 2;
        animation.Fade.Enabled = channel == 3;
        EXPECT_TRUE(animation.Enabled()) << channel;
    }
}

// With no channel enabled the result is 0, not Rotate's 0.05. Once Move (0.2) and Fade (0.1) are
// on, the smaller of the two wins, and Rotate's still smaller delay stays out because it was never
// enabled.
TEST(UIAnimation, StartDelayIsTheEarliestOfTheEnabledChannels) {
    UIAnimation animation(AnimationType::Show);
    animation.Rotate.StartDelay = 0.05f;  // disabled: does not count
    EXPECT_FLOAT_EQ(animation.StartDelay(), 0);
    animation.Move.Enabled = true;
    animation.Move.StartDelay = 0.2f;
    animation.Fade.Enabled = true;
    animation.Fade.StartDelay = 0.1f;
    EXPECT_FLOAT_EQ(animation.StartDelay(), 0.1f);
}

// With no channel enabled the total is 0. Scale then ends at 0.3 + 0.5 = 0.8 and Fade at 0 + 0.7 =
// 0.7, so the total stays 0.8: the latest end, neither the sum of both nor the end of the channel
// enabled last.
TEST(UIAnimation, TotalDurationIsTheLatestEndOfTheEnabledChannels) {
    UIAnimation animation(AnimationType::Hide);
    animation.Move.Duration = 5;  // disabled: does not count
    EXPECT_FLOAT_EQ(animation.TotalDuration(), 0);
    animation.Scale.Enabled = true;
    animation.Scale.StartDelay = 0.3f;
    animation.Scale.Duration = 0.5f;
    EXPECT_FLOAT_EQ(animation.TotalDuration(), 0.8f);
    animation.Fade.Enabled = true;
    animation.Fade.Duration = 0.7f;
    EXPECT_FLOAT_EQ(animation.TotalDuration(), 0.8f);
}

// The behavior is filled with an enabled channel, an audio name and a subscriber before Reset, so
// the checks show that the old contents are gone and not merely that the defaults are right. The
// new type must also reach the channels inside the animation, seen here on Fade.
TEST(UIAnimationBehavior, ResetMakesAFreshAnimationOfTheTypeAndFreshActions) {
    UIAnimationBehavior behavior(AnimationType::Show);
    EXPECT_FALSE(behavior.InstantAnimation);
    EXPECT_EQ(behavior.Animation.AnimationType, AnimationType::Show);
    behavior.Animation.Move.Enabled = true;
    behavior.OnStart.AudioName = "TapButton";
    behavior.OnFinished.Event += [] {};
    behavior.Reset(AnimationType::Hide);
    EXPECT_EQ(behavior.Animation.AnimationType, AnimationType::Hide);
    EXPECT_EQ(behavior.Animation.Fade.AnimationType, AnimationType::Hide);
    EXPECT_FALSE(behavior.Animation.Enabled());
    EXPECT_TRUE(behavior.OnStart.AudioName.empty());
    EXPECT_FALSE(behavior.OnFinished.HasStageEvent());
}

}  // namespace
}  // namespace tarn::ui::animation

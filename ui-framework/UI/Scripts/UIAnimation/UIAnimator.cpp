/*
 * Turns the channels of a UIAnimation into tweens on a RectTransform. Show and hide set a start
 * value and tween to an end value, loops run a lead-in before the repeating part, punches shake
 * and settle, and states go to an offset from a given start. Each channel's sequence carries an id
 * made of element, type and channel, and that id is the only link between starting an animation
 * and stopping or rewinding it later. No tween handles are stored here, so whatever starts a tween
 * must use the same id scheme.
 */
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"

#include <string>
#include <utility>

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/math/Mathf.h"
#include "host/math/Quaternion.h"
#include "host/tween/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UITweens.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace tarn::ui::animation {

using host::RectTransform;
using host::Sequence;
using host::Tween;
using host::Tweens;
using host::UITweens;
using host::Vector2;
using host::Vector3;

namespace {

// Punches settle back on their start this fast.
constexpr float kSettleSeconds = 0.05f;

// Callbacks are optional throughout, and calling an empty std::function throws
// std::bad_function_call.
void Call(const UIAnimator::Callback& callback) {
    if (callback) callback();
}

// A sequence under the channel's id, on the element, on real time, with the callbacks that are set.
Sequence ChannelSequence(RectTransform* target, AnimationType type, AnimationAction action,
                         const UIAnimator::Callback& onStart, const UIAnimator::Callback& onComplete) {
    // StopAnimations and ResetAnimations rebuild this same id to find the sequence.
    // SetUpdate(true) keeps it running at time scale 0.
    Sequence s = Tweens::Sequence()
                     .SetId(UIAnimator::GetTweenId(target, type, action))
                     .SetTarget(target)
                     .SetUpdate(true);
    if (onStart) s.OnStart(onStart);
    if (onComplete) s.OnComplete(onComplete);
    return s;
}

// Fading needs a CanvasGroup, so one is added the first time an element without it is faded. The
// target is dereferenced at once, so callers check it for null before they get here.
host::CanvasGroup* GroupOf(RectTransform* target) {
    auto* group = target->GetComponent<host::CanvasGroup>();
    return group ? group : target->gameObject()->AddComponent<host::CanvasGroup>();
}

float Clamp01(float alpha) {
    return host::Mathf::Clamp(alpha, 0.0f, 1.0f);
}

// Loops, punches and states move the element in the plane only, so z is dropped; show and hide
// work on all three axes.
Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

// A loop: the lead-in runs inside an outer sequence that starts by itself, and its end plays the paused
// loop sequence. Both carry the channel's id, so a stop or reset reaches whichever is alive.
template <class Record>
void PlayLoop(RectTransform* target, AnimationAction action, const Record& record, const Tween& loopTween,
              const Tween& leadIn, const UIAnimator::Callback& onStart,
              const UIAnimator::Callback& onComplete) {
    loopTween.SetLoops(record.NumberOfLoops, record.LoopType).SetEase(record.Ease).SetUpdate(true);
    // Built before the lead-in, because the lead-in's end callback has to hold this sequence in
    // order to play it.
    Sequence loop = ChannelSequence(target, AnimationType::Loop, action, {}, onComplete)
                        .Append(loopTween)
                        .SetLoops(record.NumberOfLoops, record.LoopType);
    // A loop that is stopped early does not run to its end, so onComplete is hooked to the kill as
    // well.
    if (onComplete) loop.OnKill(onComplete);
    // Held until the lead-in is done; otherwise both would drive the same value at the same time.
    loop.Pause();

    // The start delay sits on the lead-in alone, so it is waited out once and not again on each
    // round of the loop.
    leadIn.SetDelay(record.StartDelay).SetEase(record.Ease).SetUpdate(true).Pause();
    // The lambda keeps its own copy of the loop handle, since the local one is gone by the time
    // the lead-in ends.
    ChannelSequence(target, AnimationType::Loop, action, onStart, [loop] { loop.Play(); }).Append(leadIn);
}

// A punch: shakes, then settles back with a tween of its own (made by `settle`) that calls onComplete.
template <class Record, class Settle>
void PlayPunch(RectTransform* target, AnimationAction action, const Record& record, const Tween& punch,
               Settle settle, const UIAnimator::Callback& onStart, const UIAnimator::Callback& onComplete) {
    // The id is built now and kept as a string, so the settling tween gets the punch's id without
    // asking the element again.
    std::string id = UIAnimator::GetTweenId(target, AnimationType::Punch, action);
    // The callback runs after the punch, when the element may already be destroyed; the Ref lets
    // it notice that, where a raw pointer could not.
    host::Ref<RectTransform> element(target);
    auto settleBack = [element, id, settle = std::move(settle), onComplete] {
        // With the element gone there is nothing to settle, and onComplete is not called either.
        if (!element) return;
        // This tween is made only when the punch has ended, outside its sequence, so it needs the
        // id, the target and real time set by hand. Without the id a stop during the settling
        // would miss it.
        Tween back = settle(element.Get())
                         .SetEase(host::Ease::Linear)
                         .SetUpdate(true)
                         .SetId(id)
                         .SetTarget(element.Get());
        // Hooked to the settling tween and not to the punch, so the caller hears of the end only
        // once the element is back on its start value.
        if (onComplete) back.OnComplete(onComplete);
    };
    // A punch uses a linear ease whatever Ease its record holds.
    punch.SetDelay(record.StartDelay).SetEase(host::Ease::Linear).SetUpdate(true);
    ChannelSequence(target, AnimationType::Punch, action, onStart, settleBack).Append(punch);
}

// A state: one tween from wherever the element is to the state's value.
template <class Record>
void PlayState(RectTransform* target, AnimationAction action, const Record& record, const Tween& tween,
               const UIAnimator::Callback& onStart, const UIAnimator::Callback& onComplete) {
    // Unlike a loop, a state needs no lead-in, and it uses the record's own ease and delay.
    tween.SetDelay(record.StartDelay).SetEase(record.Ease).SetUpdate(true);
    ChannelSequence(target, AnimationType::State, action, onStart, onComplete).Append(tween);
}

}  // namespace

// --- Show and hide ---

void UIAnimator::Move(RectTransform* target, const UIAnimation& animation, Vector3 start, Vector3 end,
                      bool instant, const Callback& onStart, const Callback& onComplete) {
    const TweenMove& move = animation.Move;
    // An instant call goes through even for a disabled channel, so every channel ends on its final
    // value; a tweened call skips disabled ones.
    if (!target || (!move.Enabled && !instant)) return;
    if (instant) {
        // The value is in place before either callback runs, and onStart still comes before
        // onComplete although no time passes between them.
        target->SetAnchoredPosition3D(end);
        Call(onStart);
        Call(onComplete);
        return;
    }
    // Set at once and not when the tween begins, so the element already waits at its start
    // position during the start delay.
    target->SetAnchoredPosition3D(start);
    Tween tween = UITweens::AnchorPos3D(target, end, move.Duration)
                      .SetDelay(move.StartDelay)
                      .SetEase(move.Ease)
                      .SetUpdate(true);
    ChannelSequence(target, animation.AnimationType, AnimationAction::Move, onStart, onComplete)
        .Append(tween);
}

void UIAnimator::Rotate(RectTransform* target, const UIAnimation& animation, Vector3 start, Vector3 end,
                        bool instant, const Callback& onStart, const Callback& onComplete) {
    UIManager::DebugLog("Rotate", target);
    const TweenRotate& rotate = animation.Rotate;
    if (!target || (!rotate.Enabled && !instant)) return;
    if (instant) {
        // Start and end are Euler angles in degrees and are converted here, while the tween below
        // takes the angles as they are.
        target->SetLocalRotation(host::Quaternion::Euler(end));
        Call(onStart);
        Call(onComplete);
        return;
    }
    target->SetLocalRotation(host::Quaternion::Euler(start));
    // RotateMode is handed on because the same end angles can be reached in different ways, for
    // instance by the short way or by full turns.
    Tween tween = Tweens::LocalRotate(target, end, rotate.Duration, rotate.RotateMode)
                      .SetDelay(rotate.StartDelay)
                      .SetEase(rotate.Ease)
                      .SetUpdate(true);
    ChannelSequence(target, animation.AnimationType, AnimationAction::Rotate, onStart, onComplete)
        .Append(tween);
}

void UIAnimator::Scale(RectTransform* target, const UIAnimation& animation, Vector3 start, Vector3 end,
                       bool instant, const Callback& onStart, const Callback& onComplete) {
    const TweenScale& scale = animation.Scale;
    if (!target || (!scale.Enabled && !instant)) return;
    if (instant) {
        // Only x and y are taken from the end value; z is held at 1 here and in the tweened path,
        // so a z of 0 in the record cannot flatten the element.
        target->SetLocalScale({end.x, end.y, 1});
        Call(onStart);
        Call(onComplete);
        return;
    }
    target->SetLocalScale({start.x, start.y, 1});
    Tween tween = Tweens::Scale(target, {end.x, end.y, 1}, scale.Duration)
                      .SetDelay(scale.StartDelay)
                      .SetEase(scale.Ease)
                      .SetUpdate(true);
    ChannelSequence(target, animation.AnimationType, AnimationAction::Scale, onStart, onComplete)
        .Append(tween);
}

void UIAnimator::Fade(RectTransform* target, const UIAnimation& animation, float start, float end,
                      bool instant, const Callback& onStart, const Callback& onComplete) {
    const TweenFade& fade = animation.Fade;
    if (!target || (!fade.Enabled && !instant)) return;
    // Fetched after the guard, so a disabled fade that is not instant does not add a CanvasGroup
    // to the object.
    host::CanvasGroup* group = GroupOf(target);
    // Both ends are clamped before the instant branch, so a start of 1.4 becomes 1 and an end of
    // -0.2 becomes 0 on either path.
    start = Clamp01(start);
    end = Clamp01(end);
    if (instant) {
        group->SetAlpha(end);
        Call(onStart);
        Call(onComplete);
        return;
    }
    group->SetAlpha(start);
    Tween tween = UITweens::Fade(group, end, fade.Duration)
                      .SetDelay(fade.StartDelay)
                      .SetEase(fade.Ease)
                      .SetUpdate(true);
    ChannelSequence(target, animation.AnimationType, AnimationAction::Fade, onStart, onComplete)
        .Append(tween);
}

// --- A whole show or hide ---

void UIAnimator::PlayShowOrHide(RectTransform* target, const UIAnimation& animation, bool instant,
                                const ChannelResets& reset) {
    // An enabled, tweened channel sets its own start value, so it needs no reset. A disabled one
    // would otherwise keep whatever an earlier animation left behind, and an instant one is reset
    // just before it is set to its end value. An empty reset is skipped.
    const auto putBack = [instant](bool enabled, const Callback& put) {
        if ((instant || !enabled) && put) put();
    };
    // The resting value handed in is fixed: position and rotation 0, scale 1, alpha 1. An element
    // that has to rest elsewhere needs UseCustomFromAndTo with its own values.
    const Vector3 moveFrom = GetAnimationMoveFrom(target, animation, {0, 0, 0});
    const Vector3 moveTo = GetAnimationMoveTo(target, animation, {0, 0, 0});
    putBack(animation.Move.Enabled, reset.position);
    Move(target, animation, moveFrom, moveTo, instant, {}, {});

    // A show that turns in from From (0, 0, 90) without custom ends goes from 90 degrees to 0; a
    // hide with To (0, 0, 90) goes from 0 to 90.
    const Vector3 rotateFrom = GetAnimationRotateFrom(animation, {0, 0, 0});
    const Vector3 rotateTo = GetAnimationRotateTo(animation, {0, 0, 0});
    putBack(animation.Rotate.Enabled, reset.rotation);
    Rotate(target, animation, rotateFrom, rotateTo, instant, {}, {});

    const Vector3 scaleFrom = GetAnimationScaleFrom(animation, {1, 1, 1});
    const Vector3 scaleTo = GetAnimationScaleTo(animation, {1, 1, 1});
    putBack(animation.Scale.Enabled, reset.scale);
    Scale(target, animation, scaleFrom, scaleTo, instant, {}, {});

    const float fadeFrom = GetAnimationFadeFrom(animation, 1);
    const float fadeTo = GetAnimationFadeTo(animation, 1);
    putBack(animation.Fade.Enabled, reset.alpha);
    // No channel gets callbacks here, so a caller that must know when the whole show or hide is
    // over has to time it by TotalDuration, as UIAnimationComponent does.
    Fade(target, animation, fadeFrom, fadeTo, instant, {}, {});
}

// --- Loops ---

void UIAnimator::MoveLoop(RectTransform* target, const UIAnimation& animation, Vector3 start,
                          const Callback& onStart, const Callback& onComplete) {
    UIManager::DebugLog("MoveLoop", target);
    const TweenMove& move = animation.Move;
    // The id is built with Loop whatever the animation says, so an animation of another type is
    // turned away here and starts nothing.
    if (!target || !move.Enabled || animation.AnimationType != AnimationType::Loop) return;
    // With start (0, 0), By (10, 0) and a duration of 2, the lead-in goes to (-10, 0) in 1 second
    // and the loop then sweeps to (10, 0) in 2. Half the time for half the distance keeps the
    // average speed equal.
    PlayLoop(target, AnimationAction::Move, move,
             UITweens::AnchorPos(target, XY(start + move.By), move.Duration),
             UITweens::AnchorPos(target, XY(start - move.By), move.Duration * 0.5f), onStart, onComplete);
}

void UIAnimator::RotateLoop(RectTransform* target, const UIAnimation& animation, Vector3 start,
                            const Callback& onStart, const Callback& onComplete) {
    UIManager::DebugLog("RotateLoop", target);
    const TweenRotate& rotate = animation.Rotate;
    if (!target || !rotate.Enabled || animation.AnimationType != AnimationType::Loop) return;
    // The swing is centred on start: with start 0 and By 15 on z, the lead-in turns to -15 and the
    // loop from there to 15.
    PlayLoop(target, AnimationAction::Rotate, rotate,
             Tweens::LocalRotate(target, start + rotate.By, rotate.Duration, rotate.RotateMode),
             Tweens::LocalRotate(target, start - rotate.By, rotate.Duration * 0.5f, rotate.RotateMode),
             onStart, onComplete);
}

void UIAnimator::ScaleLoop(RectTransform* target, UIAnimation& animation, const Callback& onStart,
                           const Callback& onComplete) {
    UIManager::DebugLog("ScaleLoop", target);
    TweenScale& scale = animation.Scale;
    if (!target || !scale.Enabled || animation.AnimationType != AnimationType::Loop) return;
    // Written into the caller's animation, which is why the parameter is not const. From goes to
    // the lead-in as a whole, so its z must be 1 before that.
    scale.From.z = 1;
    scale.To.z = 1;
    // The ends are absolute and not offsets: From 0.9, To 1.1 and a duration of 1 give a lead-in
    // of 0.5 seconds to 0.9, then 1 second to 1.1.
    PlayLoop(target, AnimationAction::Scale, scale,
             Tweens::Scale(target, {scale.To.x, scale.To.y, 1}, scale.Duration),
             Tweens::Scale(target, scale.From, scale.Duration * 0.5f), onStart, onComplete);
}

void UIAnimator::FadeLoop(RectTransform* target, UIAnimation& animation, const Callback& onStart,
                          const Callback& onComplete) {
    UIManager::DebugLog("FadeLoop", target);
    TweenFade& fade = animation.Fade;
    if (!target || !fade.Enabled || animation.AnimationType != AnimationType::Loop) return;
    // The clamped values are stored back in the caller's animation, so later loops read them as
    // well.
    fade.From = Clamp01(fade.From);
    fade.To = Clamp01(fade.To);
    // One group serves both tweens, so the lead-in and the loop act on the same alpha.
    host::CanvasGroup* group = GroupOf(target);
    PlayLoop(target, AnimationAction::Fade, fade, UITweens::Fade(group, fade.To, fade.Duration),
             UITweens::Fade(group, fade.From, fade.Duration * 0.5f), onStart, onComplete);
}

// --- Punches ---

void UIAnimator::MovePunch(RectTransform* target, const UIAnimation& animation, Vector3 start,
                           const Callback& onStart, const Callback& onComplete) {
    UIManager::DebugLog("MovePunch", target);
    const TweenMove& move = animation.Move;
    if (!target || !move.Enabled || animation.AnimationType != AnimationType::Punch) return;
    // By is the strength of the shake and not a destination. The element returns to start, so the
    // caller must pass the resting position and not one taken in the middle of an earlier punch.
    PlayPunch(
        target, AnimationAction::Move, move,
        UITweens::PunchAnchorPos(target, XY(move.By), move.Duration, move.Vibrato, move.Elasticity),
        [start](RectTransform* t) { return UITweens::AnchorPos(t, XY(start), kSettleSeconds); }, onStart,
        onComplete);
}

void UIAnimator::RotatePunch(RectTransform* target, const UIAnimation& animation, Vector3 start,
                             const Callback& onStart, const Callback& onComplete) {
    UIManager::DebugLog("RotatePunch", target);
    const TweenRotate& rotate = animation.Rotate;
    if (!target || !rotate.Enabled || animation.AnimationType != AnimationType::Punch) return;
    PlayPunch(
        target, AnimationAction::Rotate, rotate,
        Tweens::PunchRotation(target, rotate.By, rotate.Duration, rotate.Vibrato, rotate.Elasticity),
        [start](RectTransform* t) {
            // The way back always uses Fast, whatever RotateMode the record holds, as it only has
            // to undo what is left of the shake.
            return Tweens::LocalRotate(t, start, kSettleSeconds, host::RotateMode::Fast);
        },
        onStart, onComplete);
}

void UIAnimator::ScalePunch(RectTransform* target, UIAnimation& animation, Vector3 start,
                            const Callback& onStart, const Callback& onComplete) {
    UIManager::DebugLog("ScalePunch", target);
    TweenScale& scale = animation.Scale;
    if (!target || !scale.Enabled || animation.AnimationType != AnimationType::Punch) return;
    // Keeps the shake out of the z scale; the change stays in the caller's animation.
    scale.By.z = 0;
    PlayPunch(
        target, AnimationAction::Scale, scale,
        Tweens::PunchScale(target, scale.By, scale.Duration, scale.Vibrato, scale.Elasticity),
        [start](RectTransform* t) { return Tweens::Scale(t, start, kSettleSeconds); }, onStart, onComplete);
}

// --- States ---

void UIAnimator::MoveState(RectTransform* target, const UIAnimation& animation, Vector3 start,
                           const Callback& onStart, const Callback& onComplete) {
    UIManager::DebugLog("MoveState", target);
    const TweenMove& move = animation.Move;
    if (!target || !move.Enabled || animation.AnimationType != AnimationType::State) return;
    // The end is counted from start and not from where the element is now, so playing the state
    // again does not add up: start (100, 0) with By (20, 0) gives (120, 0) each time.
    PlayState(target, AnimationAction::Move, move,
              UITweens::AnchorPos(target, XY(start + move.By), move.Duration), onStart, onComplete);
}

void UIAnimator::RotateState(RectTransform* target, const UIAnimation& animation, Vector3 start,
                             const Callback& onStart, const Callback& onComplete) {
    UIManager::DebugLog("RotateState", target);
    const TweenRotate& rotate = animation.Rotate;
    if (!target || !rotate.Enabled || animation.AnimationType != AnimationType::State) return;
    // The end angle is start plus By, so it too stays the same however often the state is played.
    PlayState(target, AnimationAction::Rotate, rotate,
              Tweens::LocalRotate(target, start + rotate.By, rotate.Duration, rotate.RotateMode), onStart,
              onComplete);
}

void UIAnimator::ScaleState(RectTransform* target, UIAnimation& animation, Vector3 start,
                            const Callback& onStart, const Callback& onComplete) {
    UIManager::DebugLog("ScaleState", target);
    TweenScale& scale = animation.Scale;
    if (!target || !scale.Enabled || animation.AnimationType != AnimationType::State) return;
    scale.By.z = 0;
    // Start (1, 1, 1) with By (0.2, 0.2) ends at (1.2, 1.2, 1); z is taken from start alone.
    PlayState(target, AnimationAction::Scale, scale,
              Tweens::Scale(target, {start.x + scale.By.x, start.y + scale.By.y, start.z}, scale.Duration),
              onStart, onComplete);
}

void UIAnimator::FadeState(RectTransform* target, const UIAnimation& animation, float startAlpha,
                           const Callback& onStart, const Callback& onComplete) {
    UIManager::DebugLog("FadeState", target);
    const TweenFade& fade = animation.Fade;
    if (!target || !fade.Enabled || animation.AnimationType != AnimationType::State) return;
    // The sum is clamped after the addition, so a start alpha of 0.8 with By 0.5 ends at 1 and not
    // at 1.3.
    PlayState(target, AnimationAction::Fade, fade,
              UITweens::Fade(GroupOf(target), Clamp01(startAlpha + fade.By), fade.Duration), onStart,
              onComplete);
}

// --- Start and end values ---

Vector3 UIAnimator::GetAnimationMoveFrom(RectTransform* target, const UIAnimation& animation,
                                         Vector3 current) {
    const TweenMove& move = animation.Move;
    // A show comes in from the place its direction names, and a hide sets off from the resting
    // position. Custom ends replace both, and the direction is then not looked at.
    switch (animation.AnimationType) {
        case AnimationType::Show:
            return move.UseCustomFromAndTo ? move.From : GetToPositionByDirection(target, animation, current);
        case AnimationType::Hide:
            return move.UseCustomFromAndTo ? move.From : current;
        default:
            return {0, 0, 0};
    }
}

// The mirror of GetAnimationMoveFrom: a show ends at the resting position and a hide at the place
// its direction names. Types other than Show and Hide get the origin from both.
Vector3 UIAnimator::GetAnimationMoveTo(RectTransform* target, const UIAnimation& animation, Vector3 current) {
    const TweenMove& move = animation.Move;
    switch (animation.AnimationType) {
        case AnimationType::Show:
            return move.UseCustomFromAndTo ? move.To : current;
        case AnimationType::Hide:
            return move.UseCustomFromAndTo ? move.To : GetToPositionByDirection(target, animation, current);
        default:
            return {0, 0, 0};
    }
}

namespace {

// Rotate, scale and fade read alike: a show comes from From, a hide goes to To.
template <class Record, class Value>
Value FromValue(AnimationType type, const Record& record, Value current, Value other) {
    // A show reads From even without UseCustomFromAndTo; the switch matters only for the resting
    // end, which is From in a hide. For types other than Show and Hide the value is `other`.
    switch (type) {
        case AnimationType::Show:
            return record.From;
        case AnimationType::Hide:
            return record.UseCustomFromAndTo ? record.From : current;
        default:
            return other;
    }
}

// The counterpart of FromValue, where the resting end is To in a show. For a fade without custom
// ends and a resting alpha of 1, a show with From 0 runs 0 to 1 and a hide with To 0 runs 1 to 0.
template <class Record, class Value>
Value ToValue(AnimationType type, const Record& record, Value current, Value other) {
    switch (type) {
        case AnimationType::Show:
            return record.UseCustomFromAndTo ? record.To : current;
        case AnimationType::Hide:
            return record.To;
        default:
            return other;
    }
}

}  // namespace

Vector3 UIAnimator::GetAnimationRotateFrom(const UIAnimation& animation, Vector3 current) {
    return FromValue(animation.AnimationType, animation.Rotate, current, Vector3{0, 0, 0});
}
Vector3 UIAnimator::GetAnimationRotateTo(const UIAnimation& animation, Vector3 current) {
    return ToValue(animation.AnimationType, animation.Rotate, current, Vector3{0, 0, 0});
}
// The fallback for other types is 1 on each axis, the neutral scale, where rotation falls back to
// 0.
Vector3 UIAnimator::GetAnimationScaleFrom(const UIAnimation& animation, Vector3 current) {
    return FromValue(animation.AnimationType, animation.Scale, current, Vector3{1, 1, 1});
}
Vector3 UIAnimator::GetAnimationScaleTo(const UIAnimation& animation, Vector3 current) {
    return ToValue(animation.AnimationType, animation.Scale, current, Vector3{1, 1, 1});
}
float UIAnimator::GetAnimationFadeFrom(const UIAnimation& animation, float current) {
    return FromValue(animation.AnimationType, animation.Fade, current, 1.0f);
}
float UIAnimator::GetAnimationFadeTo(const UIAnimation& animation, float current) {
    return ToValue(animation.AnimationType, animation.Fade, current, 1.0f);
}

// Works out the off-canvas position for the animation's direction, from the size of the root
// canvas and the size and pivot of the element.
Vector3 UIAnimator::GetToPositionByDirection(RectTransform* target, const UIAnimation& animation,
                                             Vector3 current) {
    if (!target) return {0, 0, 0};
    // Looked for on the element's own object and not on its parents. Without one the result is the
    // origin, and as PlayShowOrHide also rests at the origin, such a move starts and ends in the
    // same place.
    auto* canvas = target->GetComponent<host::Canvas>();
    if (!canvas) return {0, 0, 0};
    // The root canvas and not the element's own, because the own canvas may be no larger than the
    // element. The cast gives null when the root's transform is not a RectTransform.
    const auto* root = dynamic_cast<const RectTransform*>(canvas->rootCanvas()->transform());
    if (!root) return {0, 0, 0};
    const host::Rect rootRect = root->rect();
    const host::Rect rect = target->rect();
    // Far enough that the element's pivot side clears the canvas edge.
    const float x = rootRect.width * 0.5f + rect.width * target->pivot().x;
    const float y = rootRect.height * 0.5f + rect.height * target->pivot().y;
    // On a root of 1920 by 1080, an element of 300 by 200 with its pivot at 0.5, 0.5 gives x = 960
    // + 150 = 1110 and y = 540 + 100 = 640.
    const Vector3 c = current;
    // The four plain sides keep the other axis of the resting position, while the Middle and
    // Center directions set it to 0. With x = 1110 and a resting position of (40, 25, 0), Left
    // gives (-1110, 25, 0) and MiddleLeft (-1110, 0, 0).
    switch (animation.Move.Direction) {
        case Direction::Left:
            return {-x, c.y, c.z};
        case Direction::Right:
            return {x, c.y, c.z};
        case Direction::Top:
            return {c.x, y, c.z};
        case Direction::Bottom:
            return {c.x, -y, c.z};
        case Direction::TopLeft:
            return {-x, y, c.z};
        case Direction::TopCenter:
            return {0, y, c.z};
        case Direction::TopRight:
            return {x, y, c.z};
        case Direction::MiddleLeft:
            return {-x, 0, c.z};
        case Direction::MiddleCenter:
            return {0, 0, c.z};
        case Direction::MiddleRight:
            return {x, 0, c.z};
        case Direction::BottomLeft:
            return {-x, -y, c.z};
        case Direction::BottomCenter:
            return {0, -y, c.z};
        case Direction::BottomRight:
            return {x, -y, c.z};
        case Direction::CustomPosition:
            // Taken as it stands: neither the canvas size nor the resting position enters into it,
            // z included.
            return animation.Move.CustomPosition;
    }
    return {0, 0, 0};
}

// Mirrors a direction through the centre, so corners flip on both axes: TopLeft becomes
// BottomRight. MiddleCenter and CustomPosition have no opposite and map to themselves, and
// reversing twice gives the first direction back.
Direction UIAnimator::ReverseDirection(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            return Direction::Left;
        case Direction::Top:
            return Direction::Bottom;
        case Direction::Bottom:
            return Direction::Top;
        case Direction::TopLeft:
            return Direction::BottomRight;
        case Direction::TopCenter:
            return Direction::BottomCenter;
        case Direction::TopRight:
            return Direction::BottomLeft;
        case Direction::MiddleLeft:
            return Direction::MiddleRight;
        case Direction::MiddleCenter:
            return Direction::MiddleCenter;
        case Direction::MiddleRight:
            return Direction::MiddleLeft;
        case Direction::BottomLeft:
            return Direction::TopRight;
        case Direction::BottomCenter:
            return Direction::TopCenter;
        case Direction::BottomRight:
            return Direction::TopLeft;
        case Direction::CustomPosition:
            return Direction::CustomPosition;
    }
    return Direction::Left;
}

// --- Control by id ---

namespace {
// Stopping and rewinding walk through this list, so a new channel must be added here or its tweens
// would be missed by both.
constexpr AnimationAction kChannels[] = {AnimationAction::Move, AnimationAction::Rotate,
                                         AnimationAction::Scale, AnimationAction::Fade};
}

// Kills the tweens of one type on all four channels; those of other types on the same element go
// on. With complete set they jump to their end values first, otherwise the element stays where it
// is.
void UIAnimator::StopAnimations(RectTransform* target, AnimationType type, bool complete) {
    if (!target) return;
    for (AnimationAction action : kChannels) Tweens::Kill(GetTweenId(target, type, action), complete);
}

// Takes the tweens of one type back to their start but does not remove them. To drop them as well,
// follow it with StopAnimations, as StartLoopAnimation does.
void UIAnimator::ResetAnimations(RectTransform* target, AnimationType type, bool includeDelay) {
    if (!target) return;
    for (AnimationAction action : kChannels) Tweens::Rewind(GetTweenId(target, type, action), includeDelay);
}

void UIAnimator::ResetCanvasGroup(RectTransform* target, bool interactable, bool blocksRaycasts) {
    if (!target) return;
    // Changes a group that is already there and adds none, unlike the fades; alpha is left alone.
    auto* group = target->GetComponent<host::CanvasGroup>();
    if (!group) return;
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(blocksRaycasts);
}

// The instance id keeps elements apart, and the type and channel keep the tweens of one element
// apart: instance 42 gives "42-", the type's text, "-" and the channel's text. A null target
// counts as 0. Starting and stopping must both build ids here, since a different spelling would
// simply not be found.
std::string UIAnimator::GetTweenId(const RectTransform* target, AnimationType type, AnimationAction action) {
    std::string id = std::to_string(target ? target->GetInstanceID() : 0);
    // Makes room for the suffix in one step; a longer one still fits, as the string grows when
    // needed.
    id.reserve(id.size() + 16);
    id.append("-").append(ToString(type)).append("-").append(ToString(action));
    return id;
}

}  // namespace tarn::ui::animation

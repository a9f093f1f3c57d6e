#pragma once
// UIAnimator: the static operations that turn an animation's channels into tweens on a UI element's rect
// transform, and stop or rewind them again.
//
//   UIAnimator::Move(rect, show, from, to, false, {}, [] { Debug::Log("in"); });
//   UIAnimator::StopAnimations(rect, AnimationType::Show, true);   // jump to the end, then kill
//
// Every sequence and top-level tween made here runs on real time (it goes on at time scale 0), targets
// the rect transform (it dies quietly with the element) and carries the id GetTweenId gives for its
// element, type and channel, so the stop and reset operations reach them whichever builder made them.
// The callbacks may be empty; they are called only when set. A missing target does nothing.
//
// The loop, punch and state builders write back into the animation's records (a scale's z, clamped
// alphas), so they take the animation by reference.

#include <functional>
#include <string>

#include "host/math/Vector3.h"
#include "ui-framework/UI/Scripts/UIAnimation/AnimationAction.h"
#include "ui-framework/UI/Scripts/UIAnimation/AnimationType.h"
#include "ui-framework/UI/Scripts/UIAnimation/Direction.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimation.h"

namespace host {
class RectTransform;
}

namespace tarn::ui::animation {

class UIAnimator {
public:
    using Callback = std::function<void()>;

    // --- Show and hide: one channel from `start` to `end` ---
    // A disabled channel does nothing unless `instant`; instant puts the end value at once (enabled or
    // not), then calls onStart and onComplete. Scale keeps z at 1; fade clamps into [0, 1] and adds a
    // canvas group when the element has none.
    static void Move(host::RectTransform* target, const UIAnimation& animation, host::Vector3 start,
                     host::Vector3 end, bool instant, const Callback& onStart, const Callback& onComplete);
    static void Rotate(host::RectTransform* target, const UIAnimation& animation, host::Vector3 start,
                       host::Vector3 end, bool instant, const Callback& onStart, const Callback& onComplete);
    static void Scale(host::RectTransform* target, const UIAnimation& animation, host::Vector3 start,
                      host::Vector3 end, bool instant, const Callback& onStart, const Callback& onComplete);
    static void Fade(host::RectTransform* target, const UIAnimation& animation, float start, float end,
                     bool instant, const Callback& onStart, const Callback& onComplete);

    // --- A whole show or hide, channel by channel: move, rotate, scale, fade ---
    // Each channel runs between its start and end values for an element whose own place is (0, 0, 0),
    // unrotated, at scale 1 and alpha 1. A disabled channel, and every channel when `instant`, is first
    // put back to the element's start value by its entry in `reset`.
    struct ChannelResets {
        Callback position;
        Callback rotation;
        Callback scale;
        Callback alpha;
    };
    static void PlayShowOrHide(host::RectTransform* target, const UIAnimation& animation, bool instant,
                               const ChannelResets& reset);

    // --- Loops (enabled channels of Loop animations only) ---
    // Move and rotate first go half a duration to start - By, then swing between there and start + By;
    // scale and fade first go to From, then run between From and To. onComplete also fires on a kill.
    static void MoveLoop(host::RectTransform* target, const UIAnimation& animation, host::Vector3 start,
                         const Callback& onStart = {}, const Callback& onComplete = {});
    static void RotateLoop(host::RectTransform* target, const UIAnimation& animation, host::Vector3 start,
                           const Callback& onStart = {}, const Callback& onComplete = {});
    static void ScaleLoop(host::RectTransform* target, UIAnimation& animation, const Callback& onStart = {},
                          const Callback& onComplete = {});
    static void FadeLoop(host::RectTransform* target, UIAnimation& animation, const Callback& onStart = {},
                         const Callback& onComplete = {});

    // --- Punches (enabled channels of Punch animations only): shake by By, settle back on `start` ---
    static void MovePunch(host::RectTransform* target, const UIAnimation& animation, host::Vector3 start,
                          const Callback& onStart = {}, const Callback& onComplete = {});
    static void RotatePunch(host::RectTransform* target, const UIAnimation& animation, host::Vector3 start,
                            const Callback& onStart = {}, const Callback& onComplete = {});
    static void ScalePunch(host::RectTransform* target, UIAnimation& animation, host::Vector3 start,
                           const Callback& onStart = {}, const Callback& onComplete = {});

    // --- States (enabled channels of State animations only): go to start + By from wherever it is ---
    static void MoveState(host::RectTransform* target, const UIAnimation& animation, host::Vector3 start,
                          const Callback& onStart = {}, const Callback& onComplete = {});
    static void RotateState(host::RectTransform* target, const UIAnimation& animation, host::Vector3 start,
                            const Callback& onStart = {}, const Callback& onComplete = {});
    static void ScaleState(host::RectTransform* target, UIAnimation& animation, host::Vector3 start,
                           const Callback& onStart = {}, const Callback& onComplete = {});
    static void FadeState(host::RectTransform* target, const UIAnimation& animation, float startAlpha,
                          const Callback& onStart = {}, const Callback& onComplete = {});

    // --- Start and end values by animation type; `current` is where the element is meant to be ---
    static host::Vector3 GetAnimationMoveFrom(host::RectTransform* target, const UIAnimation& animation,
                                              host::Vector3 current);
    static host::Vector3 GetAnimationMoveTo(host::RectTransform* target, const UIAnimation& animation,
                                            host::Vector3 current);
    static host::Vector3 GetAnimationRotateFrom(const UIAnimation& animation, host::Vector3 current);
    static host::Vector3 GetAnimationRotateTo(const UIAnimation& animation, host::Vector3 current);
    static host::Vector3 GetAnimationScaleFrom(const UIAnimation& animation, host::Vector3 current);
    static host::Vector3 GetAnimationScaleTo(const UIAnimation& animation, host::Vector3 current);
    static float GetAnimationFadeFrom(const UIAnimation& animation, float current);
    static float GetAnimationFadeTo(const UIAnimation& animation, float current);

    // Just off the root canvas in the move channel's Direction. Needs a canvas on the target's own object;
    // without one (or without a target) the answer is (0, 0, 0).
    static host::Vector3 GetToPositionByDirection(host::RectTransform* target, const UIAnimation& animation,
                                                  host::Vector3 current);
    // The opposite side; MiddleCenter and CustomPosition stay, a value outside the enumeration gives Left.
    static Direction ReverseDirection(Direction direction);

    // --- Control by id ---
    // Kills the four channels' tweens of that type, jumping to their ends first when `complete`.
    static void StopAnimations(host::RectTransform* target, AnimationType type, bool complete);
    // Rewinds them to their start, paused; the delay counts again when `includeDelay`.
    static void ResetAnimations(host::RectTransform* target, AnimationType type, bool includeDelay);

    // Sets the interactable and blocks-raycasts flags of the canvas group on the target's object;
    // nothing without a target or a group.
    static void ResetCanvasGroup(host::RectTransform* target, bool interactable, bool blocksRaycasts);

    // "<instance id>-<type>-<channel>", for example "1234-Show-Move".
    static std::string GetTweenId(const host::RectTransform* target, AnimationType type,
                                  AnimationAction action);
};

}  // namespace tarn::ui::animation

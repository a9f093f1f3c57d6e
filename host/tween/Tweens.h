#pragma once
// Tweens: makes tweens and controls them by id or by target.
//
//   Tweens::To([&] { return size; }, [&](float v) { size = v; }, 8.0f, 0.5f).SetEase(Ease::Linear);
//   Tweens::LocalMove(transform, {0, 150, 0}, 2.0f).OnComplete(done);
//   Tweens::Kill("12-Show-Move", true);   // complete (OnComplete), then kill (OnKill)
//
// Every tween starts playing by itself on the next frame's update (call Pause() to hold it), eases
// OutQuad unless told otherwise, runs on game time unless SetUpdate(true), and kills itself when it
// completes. The Transform tweens set the transform as their target, so they die quietly with it; for
// a getter/setter tween of an object's value (a camera's orthographic size, a canvas group's alpha) set
// the object with SetTarget. A shortcut for another value is one line on top of To, for example:
//   Tween Fade(CanvasGroup* g, float to, float s) {
//       return Tweens::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, to, s).SetTarget(g);
//   }
//
// The id and target calls reach the tweens and sequences at the top level, not those nested in a
// sequence (those live and die with it). They return how many tweens they affected.

#include <functional>
#include <string>
#include <string_view>

#include "host/math/Color.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/math/Vector4.h"
#include "host/tween/RotateMode.h"
#include "host/tween/Sequence.h"
#include "host/tween/Tween.h"

namespace host {

class Object;
class Transform;

class Tweens {
public:
    // --- Any value through a getter and a setter, from its value at the start to `end` ---
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float seconds);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                    float seconds);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                    float seconds);
    static Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end,
                    float seconds);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float seconds);
    // A rotation towards Euler angles (degrees).
    static Tween Rotate(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                        Vector3 endAngles, float seconds, RotateMode mode = RotateMode::Fast);
    // Hops to `end` (see Jump below); the 2D form for anchored positions.
    static Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                      float power, int jumps, float seconds);
    static Tween Jump(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                      float power, int jumps, float seconds);
    // Shakes about the start value and settles back on it (see PunchScale below).
    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       float seconds, int vibrato = 10, float elasticity = 1);
    static Tween Punch(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch,
                       float seconds, int vibrato = 10, float elasticity = 1);
    // Types the rich text into the setter character by character (see RevealText); ease it Linear for
    // an even pace.
    static Tween Text(std::function<void(std::string)> setter, std::string richText, float seconds);

    // --- Transforms (each sets the transform as the target) ---
    static Tween Move(Transform* transform, Vector3 end, float seconds);
    static Tween LocalMove(Transform* transform, Vector3 end, float seconds);
    static Tween LocalRotate(Transform* transform, Vector3 endAngles, float seconds,
                             RotateMode mode = RotateMode::Fast);
    static Tween Scale(Transform* transform, Vector3 end, float seconds);
    // World position: `jumps` hops of height `power` on the way to `end`.
    static Tween Jump(Transform* transform, Vector3 end, float power, int jumps, float seconds);
    // Punches of the local position, local Euler angles and local scale: the value swings out by `punch`,
    // back past its start `vibrato` times a second, and settles; elasticity 0..1 scales the back swings.
    static Tween PunchPosition(Transform* transform, Vector3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(Transform* transform, Vector3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform* transform, Vector3 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);

    // An empty sequence (it holds nothing yet and eases Linear).
    static host::Sequence Sequence();

    // --- Control of every top-level tween with the id, or with the target ---
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(std::string_view id, bool withCallbacks = false);
    static int Complete(const Object* target, bool withCallbacks = false);
    static int Rewind(std::string_view id, bool includeDelay = true);
    static int Rewind(const Object* target, bool includeDelay = true);
    static int Restart(std::string_view id, bool includeDelay = true);
    static int Restart(const Object* target, bool includeDelay = true);
    static int Pause(std::string_view id);
    static int Pause(const Object* target);
    static int Play(std::string_view id);
    static int Play(const Object* target);
    static int Goto(std::string_view id, float seconds, bool andPlay = false);
    static int Goto(const Object* target, float seconds, bool andPlay = false);
    // Live top-level tweens and sequences.
    static int ActiveCount();
};

}  // namespace host

/*
 * Builds tweens and controls them in bulk, always through the current engine's TweenManager, which
 * owns the records; callers get only handles. The factories narrow down to a few that create a
 * record from a getter and a setter, and the Transform versions supply both from member functions
 * and then set the transform as target. The control calls come in pairs: by id they go through the
 * manager's id index, by target they filter the top-level tweens. Both return how many tweens were
 * affected, and a tween nested in a sequence is reached only through that sequence.
 */
#include "host/tween/Tweens.h"

#include <utility>

#include "host/core/Object.h"
#include "host/core/Transform.h"
#include "host/tween/JumpTween.h"
#include "host/tween/PunchTween.h"
#include "host/tween/RotateTween.h"
#include "host/tween/SequenceRecord.h"
#include "host/tween/TextReveal.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"

namespace host {

using detail::TweenRecord;

namespace {

// T is deduced from the getter and setter, which move into the record. The getter is not called
// here: the start value is read when the tween first plays, so a change made to the property
// before then is picked up.
template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds) {
    return Tween(&TweenManager::Current().Create<detail::ValueTween<T>>(std::move(getter), std::move(setter),
                                                                        end, seconds));
}

// 2D values ride on the 3D tweens, keeping z at 0.
std::function<Vector3()> Widen(std::function<Vector2()> getter) {
    // The closure owns the 2D getter, so it lives as long as the record that holds the widened
    // one.
    return [getter = std::move(getter)] { return Vector3(getter()); };
}
std::function<void(Vector3)> Narrow(std::function<void(Vector2)> setter) {
    // Whatever z the 3D tween works out is dropped here, so the 2D setter sees x and y only.
    return [setter = std::move(setter)](Vector3 v) { setter(Vector2(v.x, v.y)); };
}

// A transform's vector property, read and written through its member functions.
template <Vector3 (Transform::*Get)() const>
std::function<Vector3()> Reader(Transform* t) {
    // The member function is a template argument, so the closure carries nothing but the raw
    // pointer. That pointer does not keep the transform alive, which is why users of Reader and
    // Writer also set the transform as target.
    return [t] { return (t->*Get)(); };
}
template <void (Transform::*Set)(const Vector3&)>
std::function<void(Vector3)> Writer(Transform* t) {
    return [t](Vector3 v) { (t->*Set)(v); };
}

// A tween or punch of one of a transform's vector properties, with the transform as its target.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(const Vector3&)>
Tween PropertyTo(Transform* t, Vector3 end, float seconds) {
    // The target does two jobs: it lets the by-target calls find the tween, and it lets DoGoto end
    // the tween, without touching getter or setter, once the transform has been destroyed. Leaving
    // it out would let the closures call through a dangling pointer.
    return Tweens::To(Reader<Get>(t), Writer<Set>(t), end, seconds).SetTarget(t);
}
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(const Vector3&)>
Tween PropertyPunch(Transform* t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Tweens::Punch(Reader<Get>(t), Writer<Set>(t), punch, seconds, vibrato, elasticity).SetTarget(t);
}

// The filter keeps its own Ref, so it can outlive this call. The const_cast is there only to build
// that Ref; the object is compared, never changed. Testing hasTarget first means a tween that was
// never given a target cannot match, whatever pointer is passed.
std::function<bool(const TweenRecord&)> WithTarget(const Object* target) {
    const Ref<Object> key(const_cast<Object*>(target));
    return [key](const TweenRecord& t) { return t.hasTarget && t.target == key; };
}

// The operation's bool result decides whether a tween is counted, so the returned number can be
// lower than the number of tweens the filter accepted. The other helpers below work the same way.
int CompleteMatching(const std::function<bool(const TweenRecord&)>& filter, bool withCallbacks) {
    TweenManager& m = TweenManager::Current();
    return m.ForEachMatching(filter, [&](TweenRecord& t) { return m.Complete(t, withCallbacks); });
}

int RewindMatching(const std::function<bool(const TweenRecord&)>& filter, bool includeDelay) {
    TweenManager& m = TweenManager::Current();
    return m.ForEachMatching(filter, [&](TweenRecord& t) { return m.Rewind(t, includeDelay); });
}

int RestartMatching(const std::function<bool(const TweenRecord&)>& filter, bool includeDelay) {
    TweenManager& m = TweenManager::Current();
    return m.ForEachMatching(filter, [&](TweenRecord& t) { return m.Restart(t, includeDelay); });
}

int PauseMatching(const std::function<bool(const TweenRecord&)>& filter) {
    TweenManager& m = TweenManager::Current();
    return m.ForEachMatching(filter, [&](TweenRecord& t) { return m.Pause(t); });
}

int PlayMatching(const std::function<bool(const TweenRecord&)>& filter) {
    TweenManager& m = TweenManager::Current();
    return m.ForEachMatching(filter, [&](TweenRecord& t) { return m.Play(t); });
}

int GotoMatching(const std::function<bool(const TweenRecord&)>& filter, float seconds, bool andPlay) {
    TweenManager& m = TweenManager::Current();
    return m.ForEachMatching(filter, [&](TweenRecord& t) { return m.Goto(t, seconds, andPlay); });
}

}  // namespace

// This overload and the four after it differ only in the value type. The Vector2 one gets a
// ValueTween of its own; only the 2D jump and punch are widened to 3D.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float seconds) {
    return MakeValueTween(std::move(getter), std::move(setter), end, seconds);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                 float seconds) {
    return MakeValueTween(std::move(getter), std::move(setter), end, seconds);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float seconds) {
    return MakeValueTween(std::move(getter), std::move(setter), end, seconds);
}

Tween Tweens::To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end,
                 float seconds) {
    return MakeValueTween(std::move(getter), std::move(setter), end, seconds);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float seconds) {
    return MakeValueTween(std::move(getter), std::move(setter), end, seconds);
}

// Getter and setter deal in quaternions, but the end is passed on as angles together with the
// mode, because a quaternion cannot tell a turn of 370 degrees from one of 10.
Tween Tweens::Rotate(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                     Vector3 endAngles, float seconds, RotateMode mode) {
    return Tween(&TweenManager::Current().Create<detail::RotateTween>(std::move(getter), std::move(setter),
                                                                      endAngles, seconds, mode));
}

// Like the other getter and setter factories, this sets no target. A caller whose functions reach
// into an object that may be destroyed has to set one on the returned handle.
Tween Tweens::Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                   float power, int jumps, float seconds) {
    return Tween(&TweenManager::Current().Create<detail::JumpTween>(std::move(getter), std::move(setter), end,
                                                                    power, jumps, seconds));
}

Tween Tweens::Jump(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                   float power, int jumps, float seconds) {
    // The Vector3 arguments select the 3D overload above, so this does not call itself. An end of
    // (3, 4) travels as (3, 4, 0) and reaches the setter as (3, 4) again.
    return Jump(Widen(std::move(getter)), Narrow(std::move(setter)), Vector3(end), power, jumps, seconds);
}

Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                    float seconds, int vibrato, float elasticity) {
    return Tween(&TweenManager::Current().Create<detail::PunchTween>(std::move(getter), std::move(setter),
                                                                     punch, seconds, vibrato, elasticity));
}

Tween Tweens::Punch(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch,
                    float seconds, int vibrato, float elasticity) {
    return Punch(Widen(std::move(getter)), Narrow(std::move(setter)), Vector3(punch), seconds, vibrato,
                 elasticity);
}

// Tweens a plain number from 0 to 1 and rebuilds the visible text from the full one each time a
// value is applied: at 0.5 the setter gets RevealText(text, 0.5). The constant getter makes the
// tween start from 0 whatever text is showing.
Tween Tweens::Text(std::function<void(std::string)> setter, std::string richText, float seconds) {
    return To([] { return 0.0f; },
              [setter = std::move(setter), text = std::move(richText)](float progress) {
                  setter(RevealText(text, progress));
              },
              1.0f, seconds);
}

Tween Tweens::Move(Transform* transform, Vector3 end, float seconds) {
    return PropertyTo<&Transform::position, &Transform::SetPosition>(transform, end, seconds);
}

Tween Tweens::LocalMove(Transform* transform, Vector3 end, float seconds) {
    return PropertyTo<&Transform::localPosition, &Transform::SetLocalPosition>(transform, end, seconds);
}

// Written out by hand because the rotation is a Quaternion, while Reader, Writer and PropertyTo
// accept only Vector3 members.
Tween Tweens::LocalRotate(Transform* transform, Vector3 endAngles, float seconds, RotateMode mode) {
    return Rotate([transform] { return transform->localRotation(); },
                  [transform](Quaternion q) { transform->SetLocalRotation(q); }, endAngles, seconds, mode)
        .SetTarget(transform);
}

Tween Tweens::Scale(Transform* transform, Vector3 end, float seconds) {
    return PropertyTo<&Transform::localScale, &Transform::SetLocalScale>(transform, end, seconds);
}

// Works on position, whereas the punches below work on the local properties, so under a moved or
// turned parent the same vector means different things to them.
Tween Tweens::Jump(Transform* transform, Vector3 end, float power, int jumps, float seconds) {
    using T = Transform;
    return Jump(Reader<&T::position>(transform), Writer<&T::SetPosition>(transform), end, power, jumps,
                seconds)
        .SetTarget(transform);
}

Tween Tweens::PunchPosition(Transform* transform, Vector3 punch, float seconds, int vibrato,
                            float elasticity) {
    return PropertyPunch<&Transform::localPosition, &Transform::SetLocalPosition>(transform, punch, seconds,
                                                                                  vibrato, elasticity);
}

// Punches the Euler angles as a plain vector, so `punch` is an amount per axis in angles and no
// quaternion is involved, unlike in LocalRotate.
Tween Tweens::PunchRotation(Transform* transform, Vector3 punch, float seconds, int vibrato,
                            float elasticity) {
    return PropertyPunch<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(
        transform, punch, seconds, vibrato, elasticity);
}

Tween Tweens::PunchScale(Transform* transform, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return PropertyPunch<&Transform::localScale, &Transform::SetLocalScale>(transform, punch, seconds,
                                                                            vibrato, elasticity);
}

// The return type is qualified because inside Tweens the name Sequence means this function. The
// new sequence holds no tweens yet and is itself a top-level record in the manager.
host::Sequence Tweens::Sequence() {
    return host::Sequence(&TweenManager::Current().Create<detail::SequenceRecord>());
}

// With `complete` set, each tween is brought to its end before it is killed; otherwise its value
// stays where it is.
int Tweens::Kill(std::string_view id, bool complete) {
    return TweenManager::Current().KillWithId(id, complete);
}
int Tweens::Kill(const Object* target, bool complete) {
    return TweenManager::Current().KillMatching(WithTarget(target), complete);
}
// Accepts every top-level tween, with or without id or target; nested ones go down with their
// sequence.
int Tweens::KillAll(bool complete) {
    return TweenManager::Current().KillMatching([](const TweenRecord&) { return true; }, complete);
}
// ForEachWithId finishes before it returns, so the lambda may hold `m` and the flag by reference.
// The other by-id calls rely on this too.
int Tweens::Complete(std::string_view id, bool withCallbacks) {
    TweenManager& m = TweenManager::Current();
    return m.ForEachWithId(id, [&](TweenRecord& t) { return m.Complete(t, withCallbacks); });
}
int Tweens::Complete(const Object* target, bool withCallbacks) {
    return CompleteMatching(WithTarget(target), withCallbacks);
}
int Tweens::Rewind(std::string_view id, bool includeDelay) {
    TweenManager& m = TweenManager::Current();
    return m.ForEachWithId(id, [&](TweenRecord& t) { return m.Rewind(t, includeDelay); });
}
int Tweens::Rewind(const Object* target, bool includeDelay) {
    return RewindMatching(WithTarget(target), includeDelay);
}
int Tweens::Restart(std::string_view id, bool includeDelay) {
    TweenManager& m = TweenManager::Current();
    return m.ForEachWithId(id, [&](TweenRecord& t) { return m.Restart(t, includeDelay); });
}
int Tweens::Restart(const Object* target, bool includeDelay) {
    return RestartMatching(WithTarget(target), includeDelay);
}
int Tweens::Pause(std::string_view id) {
    TweenManager& m = TweenManager::Current();
    return m.ForEachWithId(id, [&](TweenRecord& t) { return m.Pause(t); });
}
int Tweens::Pause(const Object* target) {
    return PauseMatching(WithTarget(target));
}
int Tweens::Play(std::string_view id) {
    TweenManager& m = TweenManager::Current();
    return m.ForEachWithId(id, [&](TweenRecord& t) { return m.Play(t); });
}
int Tweens::Play(const Object* target) {
    return PlayMatching(WithTarget(target));
}
int Tweens::Goto(std::string_view id, float seconds, bool andPlay) {
    TweenManager& m = TweenManager::Current();
    return m.ForEachWithId(id, [&](TweenRecord& t) { return m.Goto(t, seconds, andPlay); });
}
int Tweens::Goto(const Object* target, float seconds, bool andPlay) {
    return GotoMatching(WithTarget(target), seconds, andPlay);
}
// Current() makes the manager if the engine has none yet, so asking before the first tween gives 0
// rather than failing.
int Tweens::ActiveCount() {
    return static_cast<int>(TweenManager::Current().ActiveCount());
}

}  // namespace host

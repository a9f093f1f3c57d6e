#pragma once
// UITweens: tween shortcuts for UI values, on top of the tween engine's getter/setter tweens. Each sets
// the component as the target, so it dies quietly with it and Tweens::Kill(target) reaches it.
//
//   UITweens::AnchorPos(rect, {0, 200}, 0.3f).SetEase(Ease::OutBack);
//   UITweens::Fade(group, 0, 0.2f).OnComplete(hide);

#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/tween/Tween.h"

namespace host {

class CanvasGroup;
class Graphic;
class RectTransform;

class UITweens {
public:
    static Tween AnchorPos(RectTransform* rect, Vector2 end, float seconds);
    // The anchored position with the local z.
    static Tween AnchorPos3D(RectTransform* rect, Vector3 end, float seconds);
    // `jumps` hops of height `power` on the way to `end`.
    static Tween JumpAnchorPos(RectTransform* rect, Vector2 end, float power, int jumps, float seconds);
    // Swings the anchored position out by `punch` and settles back on it.
    static Tween PunchAnchorPos(RectTransform* rect, Vector2 punch, float seconds, int vibrato = 10,
                                float elasticity = 1);
    // The group's alpha.
    static Tween Fade(CanvasGroup* group, float end, float seconds);
    // An image's or a text's colour, or its alpha alone.
    static Tween ColorTo(Graphic* graphic, Color end, float seconds);
    static Tween Fade(Graphic* graphic, float end, float seconds);
};

}  // namespace host

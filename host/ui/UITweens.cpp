/*
 * Builds tweens for UI components by wrapping a property's getter and setter in lambdas and
 * passing them to the tween engine. The lambdas hold the raw component pointer and do not check
 * it, so the pointer must not be null and SetTarget must stay on each tween to tie it to the
 * component's lifetime.
 */
#include "host/ui/UITweens.h"

#include "host/tween/Tweens.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"

namespace host {

Tween UITweens::AnchorPos(RectTransform* rect, Vector2 end, float seconds) {
    return Tweens::To([rect] { return rect->anchoredPosition(); },
                      [rect](Vector2 p) { rect->SetAnchoredPosition(p); }, end, seconds)
        .SetTarget(rect);
}

Tween UITweens::AnchorPos3D(RectTransform* rect, Vector3 end, float seconds) {
    return Tweens::To([rect] { return rect->anchoredPosition3D(); },
                      [rect](Vector3 p) { rect->SetAnchoredPosition3D(p); }, end, seconds)
        .SetTarget(rect);
}

// Shares its property with AnchorPos and PunchAnchorPos, so running two of them on one rect makes
// both write the same position.
Tween UITweens::JumpAnchorPos(RectTransform* rect, Vector2 end, float power, int jumps, float seconds) {
    return Tweens::Jump([rect] { return rect->anchoredPosition(); },
                        [rect](Vector2 p) { rect->SetAnchoredPosition(p); }, end, power, jumps, seconds)
        .SetTarget(rect);
}

Tween UITweens::PunchAnchorPos(RectTransform* rect, Vector2 punch, float seconds, int vibrato,
                               float elasticity) {
    return Tweens::Punch([rect] { return rect->anchoredPosition(); },
                         [rect](Vector2 p) { rect->SetAnchoredPosition(p); }, punch, seconds, vibrato,
                         elasticity)
        .SetTarget(rect);
}

Tween UITweens::Fade(CanvasGroup* group, float end, float seconds) {
    return Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, end,
                      seconds)
        .SetTarget(group);
}

// Writes all four channels, so it also overwrites the alpha that a Fade on the same graphic is
// changing.
Tween UITweens::ColorTo(Graphic* graphic, Color end, float seconds) {
    return Tweens::To([graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); },
                      end, seconds)
        .SetTarget(graphic);
}

Tween UITweens::Fade(Graphic* graphic, float end, float seconds) {
    return Tweens::To([graphic] { return graphic->color().a; },
                      [graphic](float a) {
                          // Reads the current colour at each step and replaces only the alpha, so
                          // a change of red, green or blue made during the fade is kept.
                          Color c = graphic->color();
                          c.a = a;
                          graphic->SetColor(c);
                      },
                      end, seconds)
        .SetTarget(graphic);
}

}  // namespace host

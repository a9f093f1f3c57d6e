/*
 * Loops a scale punch between enable and disable.
 */
#include "game/Scripts/Effect/UIPunchScaleEffect.h"

#include "host/core/Transform.h"
#include "host/tween/Tweens.h"

namespace velmo {

void UIPunchScaleEffect::OnEnable() {
    tween.Kill();
    // Reset first, so what a killed punch left of its scale does not carry into the next one.
    transform()->SetLocalScale(originScale);
    tween = host::Tweens::PunchScale(transform(), punch, time, 1, 1)
                .SetLoops(-1, host::LoopType::Yoyo)
                .SetEase(host::Ease::Linear);
}

void UIPunchScaleEffect::OnDisable() {
    transform()->SetLocalScale(originScale);
    tween.Kill();
}

}  // namespace velmo

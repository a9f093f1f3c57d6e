/*
 * Switches a tab between two looks through one function, in which every target is optional: each
 * Ref is tested by itself, so an effect may set just the parts it needs.
 */
#include "ui-framework/UI/Scripts/UITab/UIOxTabFullEffect.h"

#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/ui/Image.h"
#include "host/ui/Outline.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace tarn::ui {

void UIOxTabFullEffect::Enable() {
    Apply(false);
}
void UIOxTabFullEffect::Disable() {
    Apply(true);
}

// The flag is the reverse of Play's: Enable passes false, Disable true.
void UIOxTabFullEffect::Apply(bool disabled) {
    if (host::Image* i = img.Get()) i->SetColor(disabled ? imgDisableColor : imgNormalColor);
    if (host::Text* t = lbl.Get()) t->SetColor(disabled ? lblDisableColor : lblNormalColor);
    if (host::Outline* o = outline.Get()) o->SetEffectColor(disabled ? outDisableColor : outNormalColor);
    if (host::RectTransform* rt = rectTrans.Get())
        rt->SetAnchoredPosition(disabled ? localPosDiable : localPosNormal);
    if (host::Transform* t = trans.Get()) t->SetLocalScale(disabled ? scaleDisable : scaleNormal);
    if (host::Image* i = imgSpr.Get()) i->SetSprite(disabled ? imgSprDisble : imgSprNormal);
    // Active only in the disabled look, so it marks the current tab.
    if (host::GameObject* go = EffectObj.Get()) go->SetActive(disabled);
}

}  // namespace tarn::ui

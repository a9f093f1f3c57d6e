/*
 * Writes one of two stored sets of values to the targets that are set, at once and without
 * animation. No state is kept, so the caller decides which look applies.
 */
#include "ui-framework/UI/Scripts/UITab/UITabEffect.h"

#include "host/core/Transform.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace tarn::ui {

void UITabEffect::Play(bool selected) {
    if (host::Image* i = img.Get()) i->SetColor(selected ? selectedImgColor : normalImgColor);
    if (host::Text* t = text.Get()) t->SetColor(selected ? selectedTextColor : normalTextColor);
    if (host::RectTransform* rt = moveObj.Get()) rt->SetAnchoredPosition(selected ? selectedPos : normalPos);
    if (host::Transform* t = scaleObj.Get()) t->SetLocalScale(selected ? selectedScale : normalScale);
    // Only the target is checked: a state with no sprite set passes its empty reference on to the
    // image.
    if (host::Image* i = imgSpr.Get()) i->SetSprite(selected ? selectedSprite : normalSprite);
}

}  // namespace tarn::ui

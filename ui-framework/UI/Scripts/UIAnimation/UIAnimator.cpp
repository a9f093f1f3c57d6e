#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"

#include "host/core/GameObject.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"

namespace tarn::ui::animation {

void UIAnimator::ResetCanvasGroup(host::RectTransform* target, bool interactable, bool blocksRaycasts) {
    if (!target) return;
    auto* group = target->GetComponent<host::CanvasGroup>();
    if (!group) return;
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(blocksRaycasts);
}

}  // namespace tarn::ui::animation

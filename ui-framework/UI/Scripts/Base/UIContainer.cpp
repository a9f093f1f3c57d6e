/*
 * Switches a sub-tree on and off and restores its recorded look. RectTransform must be set before
 * Init, which fills the canvas, raycaster and group fields from that root and records the start
 * values. Enable and Disable work through those fields and skip the empty ones, so before Init
 * they may reach only the object itself.
 */
#include "ui-framework/UI/Scripts/Base/UIContainer.h"

#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"

namespace tarn::ui {

host::CanvasGroup* UIContainer::GroupOnRoot() const {
    // Asks the root each time, so the alpha methods work before Init has filled the CanvasGroup
    // field.
    return RectTransform ? RectTransform->GetComponent<host::CanvasGroup>() : nullptr;
}

void UIContainer::Disable() {
    if (!RectTransform) return;
    if (DisableObject) RectTransform->gameObject()->SetActive(false);
    // The object's switch is independent of this one. With DisableObject false and the other flags
    // at their defaults, the object stays active while its canvas and raycaster go off.
    if (!DisableCanvas) return;
    if (Canvas) Canvas->SetEnabled(false);
    if (DisableGraphicRaycaster && GraphicRaycaster) GraphicRaycaster->SetEnabled(false);
}

void UIContainer::Enable() {
    // The Disable flags are not consulted here: whatever was switched off, by this class or
    // elsewhere, comes back on.
    if (!RectTransform || !Enabled) return;
    RectTransform->gameObject()->SetActive(true);
    if (Canvas) Canvas->SetEnabled(true);
    if (GraphicRaycaster) GraphicRaycaster->SetEnabled(true);
}

void UIContainer::Init() {
    if (!RectTransform) return;
    host::GameObject* root = RectTransform->gameObject();
    // These three assignments replace anything set earlier, with null where the root lacks the
    // component.
    Canvas = root->GetComponent<host::Canvas>();
    GraphicRaycaster = root->GetComponent<host::GraphicRaycaster>();
    CanvasGroup = root->GetComponent<host::CanvasGroup>();
    if (!Enabled) {
        // This path records no start values, so the fields keep what they held before.
        Disable();
        return;
    }
    UpdateStartValues();
    // An enabled container ends Init with its canvas and raycaster off, whatever DisableCanvas
    // says, and needs Enable to bring them back. The object's active state is left alone.
    if (Canvas && Canvas->enabled()) Canvas->SetEnabled(false);
    if (GraphicRaycaster && GraphicRaycaster->enabled()) GraphicRaycaster->SetEnabled(false);
}

void UIContainer::FullScreen(bool resetScaleToOne) {
    if (RectTransform) RectTransformExtensions::FullScreen(*RectTransform, resetScaleToOne);
}

void UIContainer::Reset() {
    if (!RectTransform) return;
    // Only the flags change; the sub-tree itself is not touched until the next Enable, Disable or
    // Init.
    DisableCanvas = DEFAULT_DISABLE_CANVAS;
    DisableObject = DEFAULT_DISABLE_OBJECT;
    DisableGraphicRaycaster = DEFAULT_DISABLE_GRAPHIC_RAYCASTER;
    Enabled = DEFAULT_ENABLED;
}

void UIContainer::ResetToStartValues() {
    if (!RectTransform) return;
    animation::UIAnimator::ResetCanvasGroup(RectTransform.Get(), true, true);
    ResetPosition();
    ResetRotation();
    ResetScale();
    ResetAlpha();
}

void UIContainer::ResetAlpha() {
    if (host::CanvasGroup* group = GroupOnRoot()) group->SetAlpha(StartAlpha);
}
void UIContainer::ResetPosition() {
    if (RectTransform) RectTransform->SetAnchoredPosition3D(StartPosition);
}
void UIContainer::ResetRotation() {
    if (RectTransform) RectTransform->SetLocalEulerAngles(StartRotation);
}
void UIContainer::ResetScale() {
    if (RectTransform) RectTransform->SetLocalScale(StartScale);
}

void UIContainer::UpdateStartValues() {
    if (!RectTransform) return;
    UpdateStartPosition();
    UpdateStartRotation();
    UpdateStartScale();
    UpdateStartAlpha();
}

void UIContainer::UpdateStartAlpha() {
    if (!RectTransform) return;
    host::CanvasGroup* group = GroupOnRoot();
    StartAlpha = group ? group->alpha() : 1.0f;
}
void UIContainer::UpdateStartPosition() {
    if (RectTransform) StartPosition = RectTransform->anchoredPosition3D();
}
void UIContainer::UpdateStartRotation() {
    if (RectTransform) StartRotation = RectTransform->localEulerAngles();
}
void UIContainer::UpdateStartScale() {
    if (RectTransform) StartScale = RectTransform->localScale();
}

}  // namespace tarn::ui

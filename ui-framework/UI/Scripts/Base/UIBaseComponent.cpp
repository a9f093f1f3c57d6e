/*
 * Records an element's position, rotation, scale and alpha and puts them back on request. Awake
 * takes the record through UpdateStartValues, and the Reset methods write it to the element;
 * before Awake they would write the defaults. Position needs a rect transform and alpha a canvas
 * group, while rotation and scale work on any transform.
 */
#include "ui-framework/UI/Scripts/Base/UIBaseComponent.h"

#include <exception>
#include <string>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"

namespace tarn::ui {

host::RectTransform* UIBaseComponent::RectTransform() {
    // On a plain transform the cast gives null, so nothing is kept and the next call tries again.
    if (!rectTransform_) rectTransform_ = dynamic_cast<host::RectTransform*>(transform());
    return rectTransform_.Get();
}

host::CanvasGroup* UIBaseComponent::Group() {
    host::RectTransform* rt = RectTransform();
    // Looked up on each call, so a canvas group added or removed later is noticed.
    return rt ? rt->GetComponent<host::CanvasGroup>() : nullptr;
}

int UIBaseComponent::OrderInParent() { return transform()->GetSiblingIndex(); }
void UIBaseComponent::SetOrderInParent(int index) { transform()->SetSiblingIndex(index); }
void UIBaseComponent::BringForward() { SetOrderInParent(OrderInParent() + 1); }
void UIBaseComponent::BringBackward() { SetOrderInParent(OrderInParent() - 1); }
void UIBaseComponent::MoveToTop() { transform()->SetAsLastSibling(); }
void UIBaseComponent::MoveToBack() { transform()->SetAsFirstSibling(); }

void UIBaseComponent::ResetCanvasGroup(bool interactable, bool blocksRaycasts) {
    animation::UIAnimator::ResetCanvasGroup(RectTransform(), interactable, blocksRaycasts);
}

void UIBaseComponent::ResetToStartValues() {
    ResetCanvasGroup(true, true);
    ResetPosition();
    ResetRotation();
    ResetScale();
    ResetAlpha();
}

void UIBaseComponent::ResetPosition() {
    if (host::RectTransform* rt = RectTransform()) rt->SetAnchoredPosition3D(StartPosition);
}
void UIBaseComponent::ResetRotation() { transform()->SetLocalEulerAngles(StartRotation); }
void UIBaseComponent::ResetScale() { transform()->SetLocalScale(StartScale); }
void UIBaseComponent::ResetAlpha() {
    if (host::CanvasGroup* group = Group()) group->SetAlpha(StartAlpha);
}

// Calling this again after Awake makes the element's present look the one that resets return to.
void UIBaseComponent::UpdateStartValues() {
    UpdateStartPosition();
    UpdateStartRotation();
    UpdateStartScale();
    UpdateStartAlpha();
}

void UIBaseComponent::UpdateStartPosition() {
    if (host::RectTransform* rt = RectTransform()) StartPosition = rt->anchoredPosition3D();
}
void UIBaseComponent::UpdateStartRotation() { StartRotation = transform()->localEulerAngles(); }
void UIBaseComponent::UpdateStartScale() { StartScale = transform()->localScale(); }
void UIBaseComponent::UpdateStartAlpha() {
    host::CanvasGroup* group = Group();
    StartAlpha = group ? group->alpha() : 1.0f;
}

bool UIBaseComponent::OnBackClick() {
    host::Debug::Log("OnBackClick " + name());
    return true;
}

// An override must call this one, or the start values stay at their defaults.
void UIBaseComponent::Awake() { UpdateStartValues(); }

void UIBaseComponent::RunHookLogged(const std::function<void()>& hook, std::string_view hookName) const {
    try {
        hook();
    } catch (const std::exception& e) {
        // A standard exception is logged with its own text alone; anything else carries no text,
        // so the hook and the object are named instead.
        host::Debug::LogError(e.what());
    } catch (...) {
        host::Debug::LogError(std::string(hookName) + " of " + name() + " threw");
    }
}

}  // namespace tarn::ui

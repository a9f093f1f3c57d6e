/*
 * Passes show, hide and destroy requests on to the UIPopup beside this controller, filtered by its
 * state: Show is refused while Hiding, and Hide gets through only when Shown.
 */
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"

#include <utility>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace tarn::ui {

UIPopup* UIPopupController::Popup() const {
    return GetComponent<UIPopup>();
}

void UIPopupController::Initialize(UIPopupManager* manager) {
    popupManager_ = manager;
}

bool UIPopupController::IsHidding() const {
    const UIPopup* popup = Popup();
    return popup && popup->VisibilityState() == VisibilityState::Hiding;
}

void UIPopupController::Show(UIParameter ps) {
    // The dropped request is not queued; UIPopupManager::ShowPopup tests IsHidding first and waits
    // instead.
    if (IsHidding()) {
        host::Debug::Log("Popup is hiding, pls wait");
        return;
    }
    if (UIPopup* popup = Popup()) popup->Show(std::move(ps));
}

void UIPopupController::Hide(bool instantHide) {
    UIPopup* popup = Popup();
    // A popup still Showing ignores this too, so its show runs on.
    if (popup && popup->VisibilityState() == VisibilityState::Shown) popup->Hide(instantHide);
}

void UIPopupController::DoDestroy() {
    UIPopup* popup = Popup();
    if (!popup) return;
    host::Debug::LogWarning("Destroy " + name());
    Destroy(popup->gameObject());
}

}  // namespace tarn::ui

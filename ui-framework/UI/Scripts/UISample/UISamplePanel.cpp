/*
 * Wires three buttons to member functions when the panel wakes, and answers each click with a log
 * line and one UIManager call. The buttons must be set before Awake, since an unset one is passed
 * over there and not looked at again. The click action keeps a Ref to the panel and reads it at
 * each click, so a click that finds no panel does nothing.
 */
#include "ui-framework/UI/Scripts/UISample/UISamplePanel.h"

#include <functional>

#include "host/core/Debug.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIButton/UIButton.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace tarn::ui {

namespace {

void OnClick(const host::Ref<UIButton>& button, host::Ref<UISamplePanel> panel,
             void (UISamplePanel::*handler)()) {
    if (!button) return;
    button->OnClick.Enabled = true;
    button->OnClick.OnTrigger.SetAction([panel, handler](host::GameObject*) {
        if (UISamplePanel* p = panel.Get()) (p->*handler)();
    });
}

}  // namespace

void UISamplePanel::Awake() {
    const host::Ref<UISamplePanel> self(this);
    OnClick(OpenPopupButton, self, &UISamplePanel::OnOpenPopupClick);
    OnClick(ShowLoadingButton, self, &UISamplePanel::OnShowLoadingClick);
    OnClick(ShowAlertButton, self, &UISamplePanel::OnShowAlertClick);
}

void UISamplePanel::OnOpenPopupClick() {
    host::Debug::Log("Click open popup");
    UIManager::ShowPopup(ToString(UIPopupName::MessageBox));
}

void UISamplePanel::OnShowLoadingClick() {
    host::Debug::Log("Click Show Loading");
    UIManager::ShowLoading(2);
}

void UISamplePanel::OnShowAlertClick() {
    host::Debug::Log("Click Show Alert");
    UIManager::ShowAlertMessage("Fire in the hole!", AlertType::Error);
}

}  // namespace tarn::ui

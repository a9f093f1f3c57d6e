/*
 * Hides the popup straight away on one click and by way of a question on the other, whose answer
 * arrives in a callback that holds a Ref to the popup and tests it first.
 */
#include "ui-framework/UI/Scripts/UISample/UISamplePopup.h"

#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace tarn::ui {

void UISamplePopup::OnHideClick() {
    Hide(false);
}

void UISamplePopup::OnBuyClick() {
    const host::Ref<UISamplePopup> self(this);
    UIManager::ShowMessage("Confirm", "Are you sure to buy this item?", UIMessageBox::MessageBoxType::Yes_No,
                           [self](UIMessageBox::MessageBoxAction action) {
                               if (action == UIMessageBox::MessageBoxAction::Accept && self)
                                   self->Hide(false);
                               return true;
                           });
}

}  // namespace tarn::ui

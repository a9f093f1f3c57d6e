/*
 * Fills the message box from its MessageBoxParam when the popup starts showing, and turns button
 * clicks into Accept or Deny. The answer goes to the parameter's callback, whose result decides
 * whether the box hides.
 */
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"

#include "host/core/Debug.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"

namespace tarn::ui {

void UIMessageBox::OnShowing() {
    UIPopup::OnShowing();
    SetupData();
}

void UIMessageBox::SetupData() {
    const std::shared_ptr<MessageBoxParam> param = MessageBoxParameter();
    if (!param) {
        host::Debug::LogError("Message box has no param??");
        return;
    }
    // The enum value is the index into ButtonRows, so Yes_No (2) shows ButtonRows[2]. A value such
    // as 6 is past the end and must be caught before indexing; the labels are still filled.
    const int row = static_cast<int>(param->MessageBoxType);
    if (row >= 0 && row < kRowCount)
        if (UIOxToggle* toggle = ButtonRows[static_cast<std::size_t>(row)].Get()) toggle->Show();
    if (host::Text* title = TitleLabel.Get()) title->SetText(param->MessageTitle);
    if (host::Text* body = MessageLabel.Get()) body->SetText(param->MessageBody);
}

void UIMessageBox::OnOKClick() {
    Answer(MessageBoxAction::Accept);
}
void UIMessageBox::OnYesClick() {
    Answer(MessageBoxAction::Accept);
}
void UIMessageBox::OnCancelClick() {
    Answer(MessageBoxAction::Deny);
}
void UIMessageBox::OnNoClick() {
    Answer(MessageBoxAction::Deny);
}

void UIMessageBox::Answer(MessageBoxAction action) {
    // Keep the parameter alive through a callback that shows the box again with another one.
    const std::shared_ptr<MessageBoxParam> param = MessageBoxParameter();
    if (!param) return;
    // The left side has to be tested first, as calling an empty std::function throws.
    if (!param->OnMessageBoxActionCallback || param->OnMessageBoxActionCallback(action)) Hide(false);
}

}  // namespace tarn::ui

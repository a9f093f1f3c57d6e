/*
 * Copies the text of the bound label to the system clipboard, then shows a localized success
 * alert; with no label bound, the clipboard receives an empty string and the alert follows all the
 * same.
 */
#include "game/Scripts/UI/MainMenu/Setting/UISettingSocial.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "host/device/Application.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

void UISettingSocial::SetIdLabel(host::Text* label) { _txtFirebaseId = label; }

void UISettingSocial::OnCopyFirebaseIdClick() {
    const host::Text* label = _txtFirebaseId.Get();
    host::Application::SetSystemCopyBuffer(label ? label->text() : std::string());
    tarn::ui::UIManager::ShowAlertMessage(
        LingoLocalizationManager::GetString("lblCopySuccess", LocalizationCategory::SettingPopup),
        tarn::ui::AlertType::Normal);
}

}  // namespace velmo

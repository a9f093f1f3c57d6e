#pragma once
// UISettingPopup: the settings popup "Setting", opened without a parameter from the menu and the room.
// For now it shows its title and a close button; the switches, languages and links come with the menu's
// settings.
//
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Setting));

#include "game/Scripts/UI/Common/UIRecordingPopup.h"
#include "host/core/GameObject.h"

namespace velmo {

class UISettingPopup : public UIRecordingPopup {
public:
    static constexpr const char* kTemplateName = "SettingPopup";
    static host::GameObject* BuildTemplate();
};

}  // namespace velmo

/*
 * Registers, builds and fills the popup that shows which deco theme a room theme unlocks. Register
 * stores the builder under the template name and ties the popup name to it; the builder wires the
 * icon and the close button; each showing then reads the parameter, looks up the deco theme and
 * hands its id to the icon.
 */
#include "game/Scripts/UI/Room/UIThemeClaimPopup.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {

void UIThemeClaimPopup::Register(host::Templates& templates, tarn::ui::UIPopupManager& popups) {
    // Each part is added only when absent, so a second call leaves no duplicate entry.
    if (!templates.Has(kTemplateName)) templates.Register(kTemplateName, BuildTemplate);
    if (!popups.database.Find(kPopupName)) popups.database.database.push_back({kPopupName, kTemplateName});
}

host::GameObject* UIThemeClaimPopup::BuildTemplate() {
    using L = SceneLook;
    const L::PopupFrame frame = L::Popup(kPopupName, {440, 420});
    host::Image* picture = host::DefaultControls::CreateImage("Icon", frame.panel);
    L::Place(picture->gameObject(), {0.5f, 0.5f}, {0, 40}, {200, 200});
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    auto* icon = picture->gameObject()->AddComponent<UIIcon>();
    icon->SetImage(picture);
    host::Button* ok = L::Button("Claim", LingoLocalizationManager::GetString("Claim", LocalizationCategory::NONE),
                                 frame.panel, L::Role::Primary, 26);
    L::Place(ok->gameObject(), {0.5f, 0}, {0, 64}, {200, 72});
    auto* popup = frame.root->AddComponent<UIThemeClaimPopup>();
    popup->SetIcon(icon);
    // The click handler tests a Ref instead of using a raw pointer, so it does nothing once the
    // popup is gone.
    const host::Ref<UIThemeClaimPopup> self(popup);
    ok->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });
    return frame.root;
}

// There is no early exit, so a later match overwrites an earlier one: if rows with Id 7 and then 9
// both list the theme, the result is 9.
int UIThemeClaimPopup::UnlockedDecoTheme(int roomThemeId) {
    int id = 0;
    for (const ConfigHiveThemeUnlockRecord& row : ConfigManager::ConfigHiveThemeUnlock().Records())
        for (int required : row.ListRoomThemeUnlockRequires())
            if (required == roomThemeId) id = row.Id;
    return id;
}

void UIThemeClaimPopup::OnShowing() {
    UIPopup::OnShowing();
    _param = ParameterAs<Param>();
    // Without a parameter of this type the icon is left as it was.
    if (!_param) return;
    if (UIIcon* icon = _uiIcon.Get())
        icon->Setup(std::to_string(UnlockedDecoTheme(_param->ThemeID)), ItemType::DecoTheme, true);
}

}  // namespace velmo

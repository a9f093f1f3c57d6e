#pragma once
// UIThemeClaimPopup: the popup "ThemeClaim": the icon of the home deco theme that completing a room theme
// unlocks (the last ConfigHiveThemeUnlock row requiring it; id 0 when none does).
//
//   auto param = std::make_shared<UIThemeClaimPopup::Param>();
//   param->ThemeID = 520010;
//   tarn::ui::UIManager::ShowPopup("ThemeClaim", param);

#include <memory>

#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Templates;
}  // namespace host

namespace tarn::ui {
class UIPopupManager;
}  // namespace tarn::ui

namespace velmo {

class UIThemeClaimPopup : public tarn::ui::UIPopup {
public:
    struct Param : tarn::ui::UIParam {
        int ThemeID = 0;  // a room theme
    };

    static constexpr const char* kPopupName = "ThemeClaim";
    static constexpr const char* kTemplateName = "ThemeClaimPopup";
    static host::GameObject* BuildTemplate();
    static void Register(host::Templates& templates, tarn::ui::UIPopupManager& popups);

    void SetIcon(UIIcon* icon) { _uiIcon = icon; }
    UIIcon* Icon() const { return _uiIcon.Get(); }
    // The home deco theme the room theme unlocks: the last row requiring it, 0 when none does.
    static int UnlockedDecoTheme(int roomThemeId);

    const std::shared_ptr<Param>& CurrentParam() const { return _param; }

protected:
    void OnShowing() override;

private:
    host::Ref<UIIcon> _uiIcon;
    std::shared_ptr<Param> _param;
};

}  // namespace velmo

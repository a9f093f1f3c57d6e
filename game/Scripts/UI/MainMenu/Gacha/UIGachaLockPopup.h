#pragma once
// UIGachaLockPopup: the popup "GachaLock", shown by the shop's gacha button while the gacha is locked.
// It tells the player to finish the rooms first and leads to the menu's Room tab.
//
//   auto param = std::make_shared<UIGachaLockPopup::Param>();
//   param->BottomMenu = bottomMenu;
//   UIManager::ShowPopup("GachaLock", param);

#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

class UIGachaLockPopup : public tarn::ui::UIPopup {
public:
    static constexpr const char* kTemplateName = "GachaLockPopup";

    struct Param : tarn::ui::UIParam {
        host::Ref<BottomMenuUI> BottomMenu;
    };

    // The popup's template: title, message, a button to the rooms and a close button.
    static host::GameObject* BuildTemplate();

    // Takes the bottom menu from the parameter (none when it brings none).
    void OnShowing() override;
    // Hides the popup and opens the Room tab through the bottom menu, when there is one.
    void GoToRoomTab();

    BottomMenuUI* BottomMenu() const { return _bottomMenu.Get(); }

private:
    host::Ref<BottomMenuUI> _bottomMenu;
};

}  // namespace velmo

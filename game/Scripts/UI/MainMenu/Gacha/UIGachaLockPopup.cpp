/*
 * Builds the popup shown while the gacha is locked and wires its two buttons, one leading to the
 * Room tab and one just closing it. The bottom menu arrives with the parameter at each opening and
 * is kept until GoToRoomTab uses it.
 */
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaLockPopup.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {

// Assigned at every opening, also to none, so that a menu from an earlier opening is not used
// again.
void UIGachaLockPopup::OnShowing() {
    UIPopup::OnShowing();
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    _bottomMenu = param ? param->BottomMenu : host::Ref<BottomMenuUI>();
}

// The popup is told to hide before the tab opens. Without a bottom menu, or with one that is gone,
// the button merely closes the popup.
void UIGachaLockPopup::GoToRoomTab() {
    Hide(false);
    if (BottomMenuUI* bottomMenu = _bottomMenu.Get()) bottomMenu->OnTabOpenView("Room");
}

host::GameObject* UIGachaLockPopup::BuildTemplate() {
    using L = SceneLook;
    host::Image* panel = L::PopupPanel("GachaLock", {460, 360});
    // PopupPanel returns the inner panel; the popup and its controller belong on the parent, the
    // root of the whole template.
    host::GameObject* root = panel->transform()->parent()->gameObject();
    host::Transform* box = panel->transform();

    host::Text* title = L::Label("Title", box, 32, L::kTitle);
    L::Place(title->gameObject(), {0.5f, 1}, {0, -56}, {340, 56});
    title->SetText(LingoLocalizationManager::GetString("txtGachaLocked", LocalizationCategory::Shop));
    host::Image* lock = L::Icon("Lock", box, "icon_lock", L::kTextSecondary);
    L::Place(lock->gameObject(), {0.5f, 1}, {0, -124}, {56, 56});
    host::Text* message = L::Label("Message", box, 22, L::kTextPrimary);
    L::Place(message->gameObject(), {0.5f, 0.5f}, {0, -10}, {400, 72});
    message->SetText(LingoLocalizationManager::GetString("txtGachaLockedBody", LocalizationCategory::Shop));
    // A longer translation shrinks from 22 down to 16 to fit the 400 by 72 box.
    message->SetResizeTextForBestFit(true);
    message->SetResizeTextMinSize(16);
    message->SetResizeTextMaxSize(22);

    auto* popup = root->AddComponent<UIGachaLockPopup>();
    // The button handlers hold a Ref and test it, so a press does nothing once the popup is gone.
    const host::Ref<UIGachaLockPopup> self(popup);
    host::Button* rooms = L::Button("BtnGoToRooms",
                                    LingoLocalizationManager::GetString("txtGoToRooms", LocalizationCategory::Shop),
                                    box, L::Role::Primary, 26);
    L::Place(rooms->gameObject(), {0.5f, 0}, {0, 64}, {240, 64});
    rooms->onClick().Subscribe([self] {
        if (self) self->GoToRoomTab();
    });
    host::Button* close = L::Button("BtnClose", "X", box, L::kWarning, 28);
    L::Place(close->gameObject(), {1, 1}, {-44, -44}, {56, 56});
    close->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });

    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    L::PopInAndOut(controller->ShowBehavior.Animation, controller->HideBehavior.Animation, 0.85f, 0.25f, 0.15f);
    return root;
}

}  // namespace velmo

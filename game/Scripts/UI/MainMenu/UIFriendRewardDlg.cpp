/*
 * Builds the friend reward popup's template: a titled frame from SceneLook, the dialog component
 * on its root, and a close button wired to that component.
 */
#include "game/Scripts/UI/MainMenu/UIFriendRewardDlg.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/Ref.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {

host::GameObject* UIFriendRewardDlg::BuildTemplate() {
    using L = SceneLook;
    L::PopupParts parts = L::Popup("FriendReward", {440, 320},
                                   LingoLocalizationManager::GetString("Congratulations", LocalizationCategory::NONE));
    auto* popup = parts.root->AddComponent<UIFriendRewardDlg>();
    // The button's handler holds a Ref, so a click after the popup is gone does nothing. It calls
    // the popup's own OnCloseClick, not the callback of that name in Param.
    const host::Ref<UIFriendRewardDlg> self(popup);
    parts.close->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });
    return parts.root;
}

}  // namespace velmo

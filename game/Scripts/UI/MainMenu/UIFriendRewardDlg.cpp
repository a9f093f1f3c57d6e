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
    L::PopupParts parts = L::Popup("FriendReward", {440, 320});
    auto* popup = parts.root->AddComponent<UIFriendRewardDlg>();
    host::Text* title = L::Label("Title", parts.panel->transform(), 32, L::kTitle);
    L::Place(title->gameObject(), {0.5f, 1}, {0, -56}, {320, 60});
    title->SetText(LingoLocalizationManager::GetString("Congratulations", LocalizationCategory::NONE));
    const host::Ref<UIFriendRewardDlg> self(popup);
    L::CloseButton(parts.panel->transform())->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });
    return parts.root;
}

}  // namespace velmo

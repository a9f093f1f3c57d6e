#include "game/Scripts/GamePlay/SceneController/Theme/UISceneTheme.h"

#include <any>
#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "host/core/Debug.h"
#include "host/ui/Text.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {

void UISceneTheme::Start() {
    if (!VelmoSceneManager::IsInstanceValid()) return;
    VelmoSceneManager* scenes = VelmoSceneManager::Instance();
    if (const auto* param = std::any_cast<Param>(&scenes->Param()))
        param_ = *param;
    else
        host::Debug::LogError("Theme scene opened without its parameter");
    if (host::Text* title = title_.Get())
        title->SetText(LingoLocalizationManager::GetString(std::to_string(param_.RoomThemeId),
                                                           LocalizationCategory::ConfigRoomThemeName));
    scenes->Finish();
}

void UISceneTheme::OnBackArrowClick() {
    if (leaving_ || !VelmoSceneManager::IsInstanceValid()) return;
    leaving_ = true;
    VelmoSceneManager::Instance()->ChangeScene("scene_menu",
                                               LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                                               UISceneMenu::Param(UISceneMenu::MenuTab::Room));
}

}  // namespace velmo

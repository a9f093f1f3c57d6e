#include "game/Scripts/GamePlay/SceneController/Theme/UISceneTheme.h"

#include <any>
#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIViewThemeReview.h"
#include "host/core/Debug.h"
#include "host/ui/Text.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {

void UISceneTheme::SetView(UIViewThemeReview* view) { view_ = view; }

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
    if (UIViewThemeReview* view = view_.Get()) view->Show({}, false);
    scenes->Finish();
}

}  // namespace velmo

#include "game/Scripts/GamePlay/SceneController/Theme/UIViewThemeReview.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {

void UIViewThemeReview::OnBackArrowClick() {
    // The arrow and the back key may both land in one frame: one change is enough.
    if (leaving_ || !VelmoSceneManager::IsInstanceValid()) return;
    leaving_ = true;
    VelmoSceneManager::Instance()->ChangeScene("scene_menu",
                                               LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                                               UISceneMenu::Param(UISceneMenu::MenuTab::Room));
}

}  // namespace velmo

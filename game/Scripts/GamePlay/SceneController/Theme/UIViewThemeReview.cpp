/*
 * Runs the review view of the theme scene. Each showing passes through OnShowing to Setup, which
 * takes the theme id from UISceneTheme and hands it to the room list and the name text. The two
 * button handlers leave for the menu or pass a screenshot to the share manager, and both do
 * nothing to the scene when their manager is absent.
 */
#include "game/Scripts/GamePlay/SceneController/Theme/UIViewThemeReview.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UISceneTheme.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScroll.h"
#include "game/Scripts/Utils/NativeShareManager.h"
#include "host/core/Debug.h"
#include "host/ui/Text.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {

void UIViewThemeReview::SetWidgets(UIThemeRoomScroll* roomScroll, host::Text* themeName,
                                   std::vector<host::GameObject*> hideOnScreenshot) {
    _roomScroll = roomScroll;
    _glyRoomThemeName = themeName;
    // Clearing first makes a second call replace the set of hidden objects instead of adding to
    // it.
    _objsHideOnScreenshot.clear();
    for (host::GameObject* go : hideOnScreenshot) _objsHideOnScreenshot.emplace_back(go);
}

void UIViewThemeReview::OnShowing() {
    UIView::OnShowing();
    Setup();
}

void UIViewThemeReview::Setup() {
    if (!UISceneTheme::IsInstanceValid()) return;
    const int themeId = UISceneTheme::Instance()->RoomThemeId();
    if (UIThemeRoomScroll* scroll = _roomScroll.Get()) scroll->Init(themeId);
    // The text key is the theme id in digits, so theme 520010 looks up "520010" among the room
    // theme names.
    if (host::Text* name = _glyRoomThemeName.Get())
        name->SetText(LingoLocalizationManager::GetString(std::to_string(themeId), LocalizationCategory::ConfigRoomThemeName));
}

void UIViewThemeReview::OnBackArrowClick() {
    // The arrow and the back key may both land in one frame: one change is enough.
    if (leaving_ || !VelmoSceneManager::IsInstanceValid()) return;
    // The flag is raised only once the scene manager is known to exist, so a press without one
    // does not use up the single change. It is not lowered again in this class.
    leaving_ = true;
    VelmoSceneManager::Instance()->ChangeScene("scene_menu",
                                               LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                                               UISceneMenu::Param(UISceneMenu::MenuTab::Room));
}

void UIViewThemeReview::OnScreenShotClick() {
    if (!NativeShareManager::IsInstanceValid()) {
        host::Debug::LogError("ThemeReview: no share manager");
        return;
    }
    NativeShareManager::Instance()->TakeSSAndShare(std::to_string(QLXTimeUtil::UtcSecondNow()), _objsHideOnScreenshot,
                                                   [] {});
}

}  // namespace velmo

#pragma once
// UIViewThemeReview: the theme scene's view over the map: the theme's name, the list of its rooms with the
// progress, a back arrow and a screenshot button. Each show sets the list and the name up for the open
// theme. The back arrow returns to the menu's Room tab; the back key presses it for the player.

#include <vector>

#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScroll.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {


class UIViewThemeReview : public tarn::ui::UIView {
public:
    // Template data.
    void SetWidgets(UIThemeRoomScroll* roomScroll, host::Text* themeName,
                    std::vector<host::GameObject*> hideOnScreenshot);

    // The list and the name of UISceneTheme's theme.
    void Setup();
    // Bound to the back arrow: the menu on its Room tab.
    virtual void OnBackArrowClick();
    // Bound to the screenshot button: the map shared without the view's buttons.
    void OnScreenShotClick();

    UIThemeRoomScroll* RoomScroll() const { return _roomScroll.Get(); }
    host::Text* ThemeName() const { return _glyRoomThemeName.Get(); }

protected:
    void OnShowing() override;

private:
    host::Ref<UIThemeRoomScroll> _roomScroll;
    host::Ref<host::Text> _glyRoomThemeName;
    std::vector<host::Ref<host::GameObject>> _objsHideOnScreenshot;
    bool leaving_ = false;
};

}  // namespace velmo

#pragma once
// UIMainMenuThemeItem: one entry of the Theme tab: the theme's picture and name, its progress meter and
// reward box, and the special or event sticker. The entry is a list view reused for other themes, so every
// setup sets every part.
//
//   item->Setup(520011);

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuColor.h"
#include "game/Scripts/UI/MainMenu/UIProcessMeter.h"
#include "game/Scripts/UI/MainMenu/UIRewardBox.h"
#include "game/Scripts/UI/Room/UIThemePreviewImage.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"

namespace velmo {

class UIThemeTab;

class UIMainMenuThemeItem : public host::Behaviour {
public:
    struct Widgets {
        UIRewardBox* RewardBox = nullptr;
        UIProcessMeter* ProcessMeter = nullptr;
        host::Text* ThemeName = nullptr;
        UIThemePreviewImage* ThemePreview = nullptr;
        UIMainMenuColor::CardImages Images;
        tarn::ui::UIOxToggle* SpecialSticker = nullptr;
        tarn::ui::UIOxToggle* EventSticker = nullptr;
        UIButtonLogSelectContent* LogSelectContent = nullptr;
    };
    void SetWidgets(const Widgets& widgets);
    void SetThemeTab(UIThemeTab* tab);

    // An id of 0 or less hides the entry.
    void Setup(int themeId);
    void Refresh();
    void OnClick();
    void OnRewardBoxClick();

    int RoomThemeId = 0;
    const UIMainMenuColor& LockedColor() const { return _lockedColor; }
    const UIMainMenuColor& MainColor() const { return _mainColor; }
    UIRewardBox* RewardBox() const { return _rewardBox.Get(); }
    UIProcessMeter* Meter() const { return _processMeter.Get(); }
    UIThemePreviewImage* Preview() const { return _themePreviewImg.Get(); }
    tarn::ui::UIOxToggle* SpecialSticker() const { return _specialSticker.Get(); }
    tarn::ui::UIOxToggle* EventSticker() const { return _eventSticker.Get(); }
    host::Image* Background() const { return _imgBg.Get(); }

private:
    host::Ref<UIThemeTab> _themeTabController;
    host::Ref<UIRewardBox> _rewardBox;
    host::Ref<UIProcessMeter> _processMeter;
    host::Ref<host::Text> _txtThemeName;
    host::Ref<UIThemePreviewImage> _themePreviewImg;
    host::Ref<host::Image> _imgBgTitle, _imgBg, _imgBgOutline, _imgFgPattern_0, _imgFgPattern_1;
    host::Ref<tarn::ui::UIOxToggle> _specialSticker;
    host::Ref<tarn::ui::UIOxToggle> _eventSticker;
    host::Ref<UIButtonLogSelectContent> _btnLogSelectContent;
    UIMainMenuColor _lockedColor;
    UIMainMenuColor _mainColor;
};

}  // namespace velmo

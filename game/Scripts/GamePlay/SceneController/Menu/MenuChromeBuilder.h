#pragma once
// MenuChromeBuilder: the menu scene's two bars as code, for the 540 x 960 portrait window: the top bar
// (88 units, holding the money bar) and the bottom menu (112 units, one tab per menu view with the shop's
// sale badge). Both slide from their edge in 0.2 s.
//
//   UIMainMenuTopBar* top = MenuChromeBuilder::BuildTopBar(canvas->transform());
//   BottomMenuUI* bottom = MenuChromeBuilder::BuildBottomMenu(canvas->transform(), viewManager);

#include <string_view>

namespace host {
class Button;
class Transform;
}  // namespace host

namespace tarn::ui {
class UIViewManager;
}  // namespace tarn::ui

namespace velmo {

class BottomMenuUI;
class UIMainMenuTopBar;

class MenuChromeBuilder {
public:
    static constexpr float kTopBarHeight = 88;
    static constexpr float kBottomMenuHeight = 112;
    // The row just above the bottom menu that holds the settings button: the views end above it, so the
    // button covers nothing of any view.
    static constexpr float kSettingsRowHeight = 72;

    // The top bar, hidden until the menu shows it.
    static UIMainMenuTopBar* BuildTopBar(host::Transform* parent);
    // The bottom menu, shown, with one tab per menu tab in enumeration order; tapping a tab opens its view
    // (the Shop tab through the menu scene's shop button).
    static BottomMenuUI* BuildBottomMenu(host::Transform* parent, tarn::ui::UIViewManager* views);
    // The settings button: a gear at the right end of the settings row, just above the bottom menu, in
    // front of every view; it opens the popup "Setting" through the menu scene.
    static host::Button* BuildSettingsButton(host::Transform* parent);
};

}  // namespace velmo

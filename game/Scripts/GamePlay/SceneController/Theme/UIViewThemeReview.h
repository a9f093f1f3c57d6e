#pragma once
// UIViewThemeReview: the theme scene's view of one room theme. Its back arrow returns to the menu's
// Room tab; the back key presses it for the player.

#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

class UIViewThemeReview : public tarn::ui::UIView {
public:
    // Bound to the back arrow: the menu on its Room tab.
    virtual void OnBackArrowClick();

private:
    bool leaving_ = false;
};

}  // namespace velmo

/*
 * Fills the find-out content each time the view is shown.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutView.h"

namespace velmo {

void UIMainMenuFindoutView::OnShowing() {
    UIView::OnShowing();
    content_.Show();
}

}  // namespace velmo

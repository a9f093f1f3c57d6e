/*
 * Sets the menu scene up whenever the Challenge view is shown, skipping objects that were not set.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuChallegeView.h"

namespace velmo {

void UIMainMenuChallegeView::OnShowing() {
    UIView::OnShowing();
    if (host::GameObject* background = _objUIBackground.Get()) background->SetActive(true);
    if (IHiveManager* hive = _hiveManager.Get()) hive->SetVisible(false);
    // Returns to the challenge tab even if find-out was open last.
    if (UIChallengeTabManager* manager = _tabManager.Get()) manager->OnChallengeTabClick();
}

void UIMainMenuChallegeView::OnHiding() { UIView::OnHiding(); }

}  // namespace velmo

#include "game/Scripts/UI/MainMenu/UIMainMenuRoomView.h"

#include "game/Scripts/Hive/IHiveManager.h"
#include "game/Scripts/UI/MainMenu/UIRoomTab.h"
#include "game/Scripts/UI/MainMenu/UIRoomTabManager.h"

namespace velmo {

void UIMainMenuRoomView::SetHiveManager(IHiveManager* hive) { _hiveManager = hive; }
void UIMainMenuRoomView::SetRoomTab(UIRoomTab* tab) { _roomTab = tab; }
void UIMainMenuRoomView::SetTabManager(UIRoomTabManager* manager) { tabManager_ = manager; }

void UIMainMenuRoomView::OnShowing() {
    UIView::OnShowing();
    if (host::GameObject* background = _objUIBackground.Get()) background->SetActive(true);
    if (IHiveManager* hive = _hiveManager.Get()) hive->SetVisible(false);
    // The Room tab under another tab's button would mislead: the bar comes back to Room with it.
    if (UIRoomTabManager* manager = tabManager_.Get()) {
        manager->OnRoomTabClick();
        return;
    }
    if (UIRoomTab* tab = _roomTab.Get()) tab->Show();
}

void UIMainMenuRoomView::OnHiding() { UIView::OnHiding(); }

}  // namespace velmo

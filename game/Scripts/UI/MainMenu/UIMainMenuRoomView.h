#pragma once
// UIMainMenuRoomView: the menu's room view, holding the Room, Theme and Challenge tabs. Showing it brings
// the menu background up, hides the home world, and opens the Room tab with its button lit, also when the
// player had left the view on another tab.

#include "game/Scripts/Hive/IHiveManager.h"
#include "game/Scripts/UI/MainMenu/UIRoomTab.h"
#include "game/Scripts/UI/MainMenu/UIRoomTabManager.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {


class UIMainMenuRoomView : public tarn::ui::UIView {
public:
    // Scene data; each may be none.
    void SetHiveManager(IHiveManager* hive);
    void SetBackground(host::GameObject* background) { _objUIBackground = background; }
    void SetRoomTab(UIRoomTab* tab);
    void SetTabManager(UIRoomTabManager* manager);

    void OnShowing() override;
    void OnHiding() override;

    UIRoomTab* RoomTab() const { return _roomTab.Get(); }
    UIRoomTabManager* TabManager() const { return tabManager_.Get(); }

private:
    host::Ref<IHiveManager> _hiveManager;
    host::Ref<host::GameObject> _objUIBackground;
    host::Ref<UIRoomTab> _roomTab;
    host::Ref<UIRoomTabManager> tabManager_;
};

}  // namespace velmo

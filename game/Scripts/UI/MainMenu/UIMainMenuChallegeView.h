#pragma once
// UIMainMenuChallegeView: the menu's Challenge view, holding the daily challenge tab and the find-out tab.
// Showing it brings the menu background up, hides the home world and opens the challenge tab.

#include "game/Scripts/Hive/IHiveManager.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTabManager.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

class UIMainMenuChallegeView : public tarn::ui::UIView {
public:
    // Scene data; each may be none.
    void SetHiveManager(IHiveManager* hive) { _hiveManager = hive; }
    void SetBackground(host::GameObject* background) { _objUIBackground = background; }
    void SetTabManager(UIChallengeTabManager* manager) { _tabManager = manager; }

    void OnShowing() override;
    void OnHiding() override;

    UIChallengeTabManager* TabManager() const { return _tabManager.Get(); }

private:
    host::Ref<IHiveManager> _hiveManager;
    host::Ref<host::GameObject> _objUIBackground;
    host::Ref<UIChallengeTabManager> _tabManager;
};

}  // namespace velmo

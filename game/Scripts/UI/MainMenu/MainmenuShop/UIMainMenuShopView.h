#pragma once
// UIMainMenuShopView: the menu's "Shop" view, holding the shop's four tabs and their tab manager. Showing
// it brings the shop's backdrop up, hides the home world and opens the voucher tab, or the gacha tab when
// the view is shown with a UISceneMenu::TabParam asking for it (any other parameter counts as none).
//
//   views->ShowView("Shop", std::make_shared<UISceneMenu::TabParam>(), false);   // on the gacha tab
//
// Asked for the gacha while it is locked, the view shows the lock popup; on the view's first opening the
// voucher tab is shown under it, so the player never faces an empty shop.

#include "game/Scripts/Hive/IHiveManager.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

class UIShopTabManager;
class UITab;

class UIMainMenuShopView : public tarn::ui::UIView {
public:
    UIShopTabManager* ShopTabManager() const;

    // Scene data; each may be none.
    void SetHiveManager(IHiveManager* hive) { _hiveManager = hive; }
    void SetBackground(host::GameObject* background) { _objUIBackground = background; }
    void SetShopTabManager(UIShopTabManager* manager);

    void OnShowing() override;

private:
    host::Ref<IHiveManager> _hiveManager;
    host::Ref<host::GameObject> _objUIBackground;
    host::Ref<UIShopTabManager> shopTabManager_;
};

}  // namespace velmo

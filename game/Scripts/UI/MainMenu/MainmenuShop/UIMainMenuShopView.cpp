/*
 * Runs the opening of the shop view: after the base view's own step it swaps the home world for
 * the backdrop, then has the tab manager open a tab according to the show parameter. Each ref is
 * tested first, so without a tab manager the opening ends after the swap.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"

#include <memory>

#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopTabManager.h"

namespace velmo {

UIShopTabManager* UIMainMenuShopView::ShopTabManager() const { return shopTabManager_.Get(); }

void UIMainMenuShopView::SetShopTabManager(UIShopTabManager* manager) { shopTabManager_ = manager; }

void UIMainMenuShopView::OnShowing() {
    UIView::OnShowing();
    if (host::GameObject* background = _objUIBackground.Get()) background->SetActive(true);
    if (IHiveManager* hive = _hiveManager.Get()) hive->SetVisible(false);
    UIShopTabManager* tabs = shopTabManager_.Get();
    if (!tabs) return;
    const std::shared_ptr<UISceneMenu::TabParam> param = ParameterAs<UISceneMenu::TabParam>();
    // A TabParam with ShowGacha false is handled like no parameter and leads to the voucher tab.
    if (param && param->ShowGacha) {
        // A locked gacha only opens its popup; the first time, the shop needs a tab under it.
        if (tabs->IsGachaLocked() && tabs->ActiveTab() == UIShopTabManager::Tab::None) tabs->OnVoucherClick();
        tabs->OnGachaClick();
    } else {
        tabs->OnVoucherClick();
    }
}

}  // namespace velmo

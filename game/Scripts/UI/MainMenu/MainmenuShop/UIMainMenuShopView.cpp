#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"

#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopTabManager.h"

namespace velmo {

UIShopTabManager* UIMainMenuShopView::ShopTabManager() const { return shopTabManager_.Get(); }

void UIMainMenuShopView::SetShopTabManager(UIShopTabManager* manager) { shopTabManager_ = manager; }

}  // namespace velmo

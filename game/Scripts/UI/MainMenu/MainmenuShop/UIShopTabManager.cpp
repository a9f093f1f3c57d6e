#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopTabManager.h"

namespace velmo {

// The tabs come with the shop view; until then a switch has nothing to show.
void UIShopTabManager::OnGachaClick() {}
void UIShopTabManager::OnVoucherClick() {}
void UIShopTabManager::OnPackageClick() {}
void UIShopTabManager::OnCurrenciesClick() {}

}  // namespace velmo

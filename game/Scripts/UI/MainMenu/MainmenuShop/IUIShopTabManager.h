#pragma once
// IUIShopTabManager: what the menu's shop view offers a screen that opens it on one of its tabs. The shop
// view's tab manager implements it; the menu scene hands it out (UISceneMenu::ShopTabManager).
//
//   if (IUIShopTabManager* tabs = menu->ShopTabManager()) tabs->OnVoucherClick();

namespace velmo {

class IUIShopTabManager {
public:
    virtual ~IUIShopTabManager() = default;
    // Opens the voucher tab.
    virtual void OnVoucherClick() = 0;
};

}  // namespace velmo

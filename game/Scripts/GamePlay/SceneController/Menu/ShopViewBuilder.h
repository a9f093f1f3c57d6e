#pragma once
// ShopViewBuilder: the menu's "Shop" view as code, for the 540 x 960 portrait window between the top bar
// and the bottom menu: the four tab buttons (Gacha with its lock, Voucher, Packs, Currency) over the tab
// area, and the four tabs in it (the lists' item templates are registered as the tabs are built). The gacha and voucher tabs are bare panels until their own lists come;
// the Pack tab lists the real-money packs.
//
//   UIMainMenuShopView* shop = ShopViewBuilder::Build(viewsParent);
//   shop->ShopTabManager()->SetBottomMenu(bottomMenu);   // once the bottom menu is built

namespace host {
class Transform;
}  // namespace host

namespace velmo {

class UIMainMenuShopView;

class ShopViewBuilder {
public:
    // The view under `parent`.
    static UIMainMenuShopView* Build(host::Transform* parent);
};

}  // namespace velmo

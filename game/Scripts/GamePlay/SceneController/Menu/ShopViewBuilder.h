#pragma once
// ShopViewBuilder: the menu's "Shop" view as code, for the 540 x 960 portrait window between the top bar
// and the bottom menu: the four tab buttons (Gacha with its lock, Voucher, Packs, Currency) over the tab
// area, and the four tabs in it (the lists' item templates are registered as the tabs are built). The gacha
// tab lists the boxes under the ticket counter, the Pack tab the real-money packs; the voucher tab is a bare
// panel until its own list comes.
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

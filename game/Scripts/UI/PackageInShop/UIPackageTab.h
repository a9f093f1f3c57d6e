#pragma once
// UIPackageTab: the shop tab that lists the real-money packs of the shop table, one card each, in table
// order. The special packs (special energy, return, hint and home packs) are sold by the timed offer
// popups, so the first row of each of their kinds is left out. While the tab shows it follows the ledger:
// a handled purchase refreshes the cards, which then show the pack as bought.
//
//   tab->Show();   // through the shop's tab manager

#include <string>
#include <vector>

#include "game/Scripts/Configs/Shop/ConfigShopRecord.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UITab.h"
#include "game/Scripts/UI/PackageInShop/UIMainMenuPackageItem.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/ui/scroll/LoopListView.h"

namespace host {
class Templates;
class Transform;
}  // namespace host

namespace velmo {

class UIPackageTab : public UITab {
public:
    // The tab under `parent`, filling it: a vertical scroll list of pack cards. Registers the card template
    // with `templates`.
    static UIPackageTab* BuildTemplate(host::Transform* parent, host::Templates& templates);

    // Scene data: the scroll list and the card template (its object's name is the template name).
    void Bind(host::LoopListView* scroll, UIMainMenuPackageItem* templateItem);

    // Shows the tab with the packs the table holds now and follows the ledger's purchases.
    void Show() override;
    // Hides the tab and stops following the ledger.
    void Hide() override;
    // Refreshes the cards on screen.
    void Refresh();
    void IAP_OnPurchasedPack(const std::string& productId);
    // The list's item callback: the card of that row, none outside the list.
    host::LoopListItem* OnGetItemByIndex(host::LoopListView& list, int index);

    // Removes from the rows the first row of each special pack kind.
    static void RemovePackageNotAppearInShop(std::vector<ConfigShopRecord>& rows);

    const std::vector<ConfigShopRecord>& Records() const { return _lstPackRecord; }
    host::LoopListView* Scroll() const { return _scroll.Get(); }

private:
    host::Ref<host::LoopListView> _scroll;
    host::Ref<UIMainMenuPackageItem> _templateItem;
    bool _inited = false;
    std::vector<ConfigShopRecord> _lstPackRecord;
    host::SubscriptionId purchasedSubscription_ = 0;
};

}  // namespace velmo

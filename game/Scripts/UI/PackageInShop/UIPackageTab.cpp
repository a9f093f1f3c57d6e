/*
 * Copies the shop table's packs into a vector on every show, drops the timed-offer rows and feeds
 * the rest to a scroll list that asks for its cards by index. The list calls back into
 * OnGetItemByIndex, which reads that vector, so the vector must be filled before the list is
 * initialised or recounted. The purchase subscription lasts from Show to Hide, and its id doubles
 * as the "subscribed" flag, 0 meaning none.
 */
#include "game/Scripts/UI/PackageInShop/UIPackageTab.h"

#include <algorithm>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerIAP.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/scroll/LoopListItem.h"

namespace velmo {

void UIPackageTab::Bind(host::LoopListView* scroll, UIMainMenuPackageItem* templateItem) {
    _scroll = scroll;
    _templateItem = templateItem;
}

void UIPackageTab::RemovePackageNotAppearInShop(std::vector<ConfigShopRecord>& rows) {
    static constexpr PackageType kSpecial[] = {PackageType::SpecialEnergyPack, PackageType::ReturnPack,
                                               PackageType::HintPack1,         PackageType::HintPack2,
                                               PackageType::HintPack3,         PackageType::HivePack1,
                                               PackageType::HivePack2,         PackageType::HivePack3};
    for (PackageType type : kSpecial) {
        // Looked up by kind but matched by Id, since the vector holds copies whose addresses
        // differ from the table's. A further row of the same kind stays listed, and a kind missing
        // from the table is skipped.
        const ConfigShopRecord* first = ConfigManager::ConfigShop().GetByPackType(type);
        if (!first) continue;
        const auto found =
            std::find_if(rows.begin(), rows.end(), [first](const ConfigShopRecord& row) { return row.Id == first->Id; });
        if (found != rows.end()) rows.erase(found);
    }
}

void UIPackageTab::Show() {
    UITab::Show();
    // Without this, showing the tab again would append a second set of packs.
    _lstPackRecord.clear();
    for (const ConfigShopRecord* row : ConfigManager::ConfigShop().GetListPackage()) _lstPackRecord.push_back(*row);
    RemovePackageNotAppearInShop(_lstPackRecord);
    // The zero test keeps a second Show without a Hide from subscribing twice. With no hub the id
    // stays 0, so the next Show tries again.
    if (PlayerDatabase* hub = PlayerDatabase::Instance(); hub && purchasedSubscription_ == 0)
        purchasedSubscription_ =
            hub->IAP().OnPurchasedPack.Subscribe(this, [this](const std::string& id) { IAP_OnPurchasedPack(id); });
    if (!_scroll) {
        host::Debug::LogError("UIPackageTab: no scroll list");
        return;
    }
    const int count = static_cast<int>(_lstPackRecord.size());
    // The list takes its callback once; later shows change the count and refresh, so cards on
    // screen pick up the refilled rows.
    if (!_inited) {
        _scroll->InitListView(count, [this](host::LoopListView& list, int index) { return OnGetItemByIndex(list, index); });
        _inited = true;
    } else {
        _scroll->SetListItemCount(count, true);
        Refresh();
    }
}

void UIPackageTab::Hide() {
    UITab::Hide();
    if (purchasedSubscription_ == 0) return;
    if (PlayerDatabase* hub = PlayerDatabase::Instance()) hub->IAP().OnPurchasedPack.Unsubscribe(purchasedSubscription_);
    // Cleared even when the hub is gone, so the next Show can subscribe to a new one.
    purchasedSubscription_ = 0;
}

void UIPackageTab::Refresh() {
    if (_scroll) _scroll->RefreshAllShownItem();
}

void UIPackageTab::IAP_OnPurchasedPack(const std::string&) { Refresh(); }

host::LoopListItem* UIPackageTab::OnGetItemByIndex(host::LoopListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(_lstPackRecord.size())) return nullptr;
    // This name picks the template to instantiate; without a bound template the name used at
    // registration serves.
    const std::string name =
        _templateItem ? _templateItem->gameObject()->name() : std::string(UIMainMenuPackageItem::kTemplateName);
    host::LoopListItem* view = list.NewListViewItem(name);
    if (!view) return nullptr;
    if (auto* card = view->GetComponent<UIMainMenuPackageItem>())
        card->Setup(&_lstPackRecord[static_cast<std::size_t>(index)]);
    return view;
}

UIPackageTab* UIPackageTab::BuildTemplate(host::Transform* parent, host::Templates& templates) {
    // Registered first, because BuildList is given the template by name.
    UIMainMenuPackageItem::RegisterTemplate(templates);
    const ListParts parts = BuildList("PackageTab", parent, UIMainMenuPackageItem::kTemplateName, {1, 1, 1, 0});
    auto* tab = parts.root->AddComponent<UIPackageTab>();
    tab->Bind(parts.list, parts.templateItem ? parts.templateItem->GetComponent<UIMainMenuPackageItem>() : nullptr);
    return tab;
}

}  // namespace velmo

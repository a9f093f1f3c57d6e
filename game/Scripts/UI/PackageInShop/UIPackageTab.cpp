#include "game/Scripts/UI/PackageInShop/UIPackageTab.h"

#include <algorithm>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerIAP.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/core/Templates.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/ScrollRect.h"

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
        const ConfigShopRecord* first = ConfigManager::ConfigShop().GetByPackType(type);
        if (!first) continue;
        const auto found =
            std::find_if(rows.begin(), rows.end(), [first](const ConfigShopRecord& row) { return row.Id == first->Id; });
        if (found != rows.end()) rows.erase(found);
    }
}

void UIPackageTab::Show() {
    UITab::Show();
    _lstPackRecord.clear();
    for (const ConfigShopRecord* row : ConfigManager::ConfigShop().GetListPackage()) _lstPackRecord.push_back(*row);
    RemovePackageNotAppearInShop(_lstPackRecord);
    if (PlayerDatabase* hub = PlayerDatabase::Instance(); hub && purchasedSubscription_ == 0)
        purchasedSubscription_ =
            hub->IAP().OnPurchasedPack.Subscribe(this, [this](const std::string& id) { IAP_OnPurchasedPack(id); });
    if (!_scroll) {
        host::Debug::LogError("UIPackageTab: no scroll list");
        return;
    }
    const int count = static_cast<int>(_lstPackRecord.size());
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
    purchasedSubscription_ = 0;
}

void UIPackageTab::Refresh() {
    if (_scroll) _scroll->RefreshAllShownItem();
}

void UIPackageTab::IAP_OnPurchasedPack(const std::string&) { Refresh(); }

host::LoopListItem* UIPackageTab::OnGetItemByIndex(host::LoopListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(_lstPackRecord.size())) return nullptr;
    const std::string name =
        _templateItem ? _templateItem->gameObject()->name() : std::string(UIMainMenuPackageItem::kTemplateName);
    host::LoopListItem* view = list.NewListViewItem(name);
    if (!view) return nullptr;
    if (auto* card = view->GetComponent<UIMainMenuPackageItem>())
        card->Setup(&_lstPackRecord[static_cast<std::size_t>(index)]);
    return view;
}

UIPackageTab* UIPackageTab::BuildTemplate(host::Transform* parent, host::Templates& templates) {
    UIMainMenuPackageItem::RegisterTemplate(templates);
    host::GameObject* root = host::DefaultControls::CreateUIObject("PackageTab", parent);
    auto* rect = root->GetComponent<host::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({-48, 0});  // the 24 px side margins
    root->AddComponent<host::Image>()->SetColor({1, 1, 1, 0});  // catches drags between cards
    root->AddComponent<host::RectMask2D>();
    auto* scroll = root->AddComponent<host::ScrollRect>();
    scroll->SetHorizontal(false);
    host::GameObject* content = host::DefaultControls::CreateUIObject("Content", root->transform());
    scroll->SetContent(content->GetComponent<host::RectTransform>());
    auto* list = root->AddComponent<host::LoopListView>();
    list->SetSpacing(16);

    // The card template, kept hidden: the list makes its cards by this object's name.
    host::GameObject* templateItem = host::Object::Instantiate(UIMainMenuPackageItem::kTemplateName, root->transform());
    templateItem->SetName(UIMainMenuPackageItem::kTemplateName);
    templateItem->SetActive(false);

    auto* tab = root->AddComponent<UIPackageTab>();
    tab->Bind(list, templateItem->GetComponent<UIMainMenuPackageItem>());
    return tab;
}

}  // namespace velmo

/*
 * Shows the shop's currency tab as a scrolling list with one section per entry of _lstPowerTypes.
 * The list asks OnGetItemByIndex for the rows it needs; the first Show sets it up, and later ones
 * refresh the shown rows and return to the top.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UICurrencyTab.h"

#include <string>

#include "game/Scripts/Analytics/AnalyticEventID.h"
#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/scroll/LoopListItem.h"

namespace velmo {

void UICurrencyTab::Bind(host::LoopListView* scroll, UIMainMenuShopItem* templateItem) {
    _scroll = scroll;
    _templateItem = templateItem;
}

void UICurrencyTab::Show() {
    UITab::Show();
    if (!_scroll) {
        host::Debug::LogError("UICurrencyTab: no scroll list");
    } else if (!_inited) {
        // Done once per tab: the entry count is handed over only here, and the callback holds
        // this, so the list must not ask for rows after the tab is gone.
        _scroll->InitListView(static_cast<int>(_lstPowerTypes.size()),
                              [this](host::LoopListView& list, int index) { return OnGetItemByIndex(list, index); });
        _inited = true;
    } else {
        Refresh();
        _scroll->MovePanelToItemIndex(0, 0);
    }
    // Logged at each Show, even without a scroll list.
    QLX::AnalyticsManager::LogEvent(AnalyticEventID::open_shop, QLX::AnalyticsManager::Params{});
}

void UICurrencyTab::Hide() { UITab::Hide(); }

void UICurrencyTab::Refresh() {
    if (_scroll) _scroll->RefreshAllShownItem();
}

host::LoopListItem* UICurrencyTab::OnGetItemByIndex(host::LoopListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(_lstPowerTypes.size())) return nullptr;
    const std::string name = _templateItem ? _templateItem->gameObject()->name() : std::string(UIMainMenuShopItem::kTemplateName);
    host::LoopListItem* view = list.NewListViewItem(name);
    if (!view) return nullptr;
    // A row without the section component is still returned, just not filled.
    if (auto* section = view->GetComponent<UIMainMenuShopItem>())
        section->Setup(_lstPowerTypes[static_cast<std::size_t>(index)]);
    return view;
}

UICurrencyTab* UICurrencyTab::BuildTemplate(host::Transform* parent, host::Templates& templates) {
    UIMainMenuShopItem::RegisterTemplate(templates);
    const ListParts parts = BuildList("CurrencyTab", parent, UIMainMenuShopItem::kTemplateName,
                                      {0xF3 / 255.0f, 0xE3 / 255.0f, 0xC7 / 255.0f});
    auto* tab = parts.root->AddComponent<UICurrencyTab>();
    // A template item missing from parts leaves _templateItem null, and OnGetItemByIndex then
    // falls back to kTemplateName.
    tab->Bind(parts.list, parts.templateItem ? parts.templateItem->GetComponent<UIMainMenuShopItem>() : nullptr);
    return tab;
}

}  // namespace velmo

#include "game/Scripts/UI/MainMenu/MainmenuShop/UICurrencyTab.h"

#include <string>

#include "game/Scripts/Analytics/AnalyticEventID.h"
#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/core/Templates.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/ScrollRect.h"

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
        _scroll->InitListView(static_cast<int>(_lstPowerTypes.size()),
                              [this](host::LoopListView& list, int index) { return OnGetItemByIndex(list, index); });
        _inited = true;
    } else {
        Refresh();
        _scroll->MovePanelToItemIndex(0, 0);
    }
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
    if (auto* section = view->GetComponent<UIMainMenuShopItem>())
        section->Setup(_lstPowerTypes[static_cast<std::size_t>(index)]);
    return view;
}

UICurrencyTab* UICurrencyTab::BuildTemplate(host::Transform* parent, host::Templates& templates) {
    UIMainMenuShopItem::RegisterTemplate(templates);
    host::GameObject* root = host::DefaultControls::CreateUIObject("CurrencyTab", parent);
    auto* rect = root->GetComponent<host::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({-48, 0});  // the 24 px side margins
    root->AddComponent<host::Image>()->SetColor({0xF3 / 255.0f, 0xE3 / 255.0f, 0xC7 / 255.0f});
    auto* scroll = root->AddComponent<host::ScrollRect>();
    scroll->SetHorizontal(false);
    host::GameObject* content = host::DefaultControls::CreateUIObject("Content", root->transform());
    scroll->SetContent(content->GetComponent<host::RectTransform>());
    auto* list = root->AddComponent<host::LoopListView>();
    list->SetSpacing(16);

    // The section template, kept hidden: the list makes its sections by this object's name.
    host::GameObject* templateItem = host::Object::Instantiate(UIMainMenuShopItem::kTemplateName, root->transform());
    templateItem->SetName(UIMainMenuShopItem::kTemplateName);
    templateItem->SetActive(false);

    auto* tab = root->AddComponent<UICurrencyTab>();
    tab->Bind(list, templateItem->GetComponent<UIMainMenuShopItem>());
    return tab;
}

}  // namespace velmo

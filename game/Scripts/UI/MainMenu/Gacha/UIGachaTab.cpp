/*
 * Keeps a list of gacha boxes and supplies a scroll list with one card for each. Show collects the
 * box records, then starts the list once or refreshes it; the list calls back OnGetItemByIndex for
 * a row, which picks a template by position and hands the record to the card. BuildTemplate
 * assembles the scene objects and must bind them before Show, since the list and the template
 * names come from that binding.
 */
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaTab.h"

#include <string>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/Gacha/UITicket.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/core/Templates.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"

namespace velmo {

namespace {

using L = SceneLook;

constexpr float kTicketRow = 52;
// The list ends above the menu's settings button, which floats over the bottom right of every view.
constexpr float kSettingsBand = 76;

}  // namespace

void UIGachaTab::Bind(host::LoopListView* scroll, UIMainMenuGachaItem* templateAllInOne,
                      UIMainMenuGachaItem* templateGacha, UITicket* ticket) {
    _scroll = scroll;
    _templateAllInOneItem = templateAllInOne;
    _templateGachaItem = templateGacha;
    ticket_ = ticket;
}

void UIGachaTab::Show() {
    UITab::Show();
    // Rebuilt on each show. The entries point into the config table and the row number is their
    // index here, so order matters: box 1 goes in first to land on row 0.
    _lstGachaRecord.clear();
    const ConfigGacha& table = ConfigManager::ConfigGacha();
    if (const ConfigGachaRecord* first = table.GetById(1))
        _lstGachaRecord.push_back(first);
    else
        host::Debug::LogError("UIGachaTab: no box row 1");
    if (const auto* boxes = table.GetListByType(GachaType::AdorableBox))
        _lstGachaRecord.insert(_lstGachaRecord.end(), boxes->begin(), boxes->end());
    if (_lstGachaRecord.empty()) return;
    if (!_scroll) {
        host::Debug::LogError("UIGachaTab: no scroll list");
    } else if (!_inited) {
        _scroll->InitListView(static_cast<int>(_lstGachaRecord.size()),
                              [this](host::LoopListView& list, int index) { return OnGetItemByIndex(list, index); });
        // The row count is given to the list just this once; later shows take the other branch and
        // reuse it.
        _inited = true;
    } else {
        Refresh();
        _scroll->MovePanelToItemIndex(0, 0);
    }
}

void UIGachaTab::Hide() { UITab::Hide(); }

void UIGachaTab::Refresh() {
    // Before the first show has started the list there are no cards to refresh.
    if (_scroll && _inited) _scroll->RefreshAllShownItem();
}

host::LoopListItem* UIGachaTab::OnGetItemByIndex(host::LoopListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(_lstGachaRecord.size())) return nullptr;
    // Row 0 is the all-in-one card and the other rows are themed. The bound template's object name
    // doubles as the list's lookup key, with the constant as fallback.
    const host::Ref<UIMainMenuGachaItem>& made = index == 0 ? _templateAllInOneItem : _templateGachaItem;
    const std::string name = made ? made->gameObject()->name()
                                  : std::string(index == 0 ? UIMainMenuGachaItem::kAllInOneTemplate
                                                           : UIMainMenuGachaItem::kThemeTemplate);
    host::LoopListItem* view = list.NewListViewItem(name);
    if (!view) return nullptr;
    if (auto* card = view->GetComponent<UIMainMenuGachaItem>()) {
        // The list reuses cards, so the controller and the record are both set again whenever a
        // row is requested.
        card->SetController(controller_.Get());
        card->Setup(_lstGachaRecord[static_cast<std::size_t>(index)]);
    }
    return view;
}

UIGachaTab* UIGachaTab::BuildTemplate(host::Transform* parent, host::Templates& templates) {
    // Registration comes first because hiddenTemplate below instantiates by these names.
    UIMainMenuGachaItem::RegisterTemplates(templates);
    host::GameObject* root = host::DefaultControls::CreateUIObject("GachaTab", parent);
    L::Stretch(root);
    UITicket* ticket = UITicket::Build(root->transform());
    L::Place(ticket->gameObject(), {1, 1}, {-66, -kTicketRow / 2}, {132, 44});
    host::LoopListView* list =
        L::ScrollList("Boxes", root->transform(), false, {0, kSettingsBand}, {0, kTicketRow + 4}, 16);
    const auto hiddenTemplate = [&](const char* name) -> UIMainMenuGachaItem* {
        host::GameObject* go = host::Object::Instantiate(name, root->transform());
        if (!go) return nullptr;
        // OnGetItemByIndex reads this name back as the template key, so it must equal the
        // registered one exactly.
        go->SetName(name);
        go->SetActive(false);
        return go->GetComponent<UIMainMenuGachaItem>();
    };
    UIMainMenuGachaItem* allInOne = hiddenTemplate(UIMainMenuGachaItem::kAllInOneTemplate);
    UIMainMenuGachaItem* themed = hiddenTemplate(UIMainMenuGachaItem::kThemeTemplate);
    auto* tab = root->AddComponent<UIGachaTab>();
    tab->Bind(list, allInOne, themed, ticket);
    root->SetActive(false);
    return tab;
}

}  // namespace velmo

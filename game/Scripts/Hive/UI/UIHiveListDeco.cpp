#include "game/Scripts/Hive/UI/UIHiveListDeco.h"

#include <string>
#include <utility>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/HiveUtils.h"
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/EventSystem.h"
#include "host/ui/scroll/LoopGridView.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

void UIHiveListDeco::SetPanels(tarn::utils::OxToggle* decoPanel, tarn::utils::OxToggle* themePanel) {
    _oxToggleDeco = decoPanel;
    _oxToggleTHeme = themePanel;
}

void UIHiveListDeco::SetGrids(host::LoopGridView* decoGrid, host::LoopGridView* themeGrid) {
    _scrollGridDeco = decoGrid;
    _scrollGridTheme = themeGrid;
    if (built_) InitGrids();
}

void UIHiveListDeco::OnEnable() { BuildThemes(); }

void UIHiveListDeco::BuildThemes() {
    if (!built_) {
        built_ = true;
        std::vector<UIHiveThemeItem::Info> comingSoon;
        if (const auto* rows = ConfigManager::ConfigHiveThemeUnlock().GetEnableThemes(true)) {
            for (const ConfigHiveThemeUnlockRecord* row : *rows) {
                switch (HiveUtils::FilterDecoTheme(row->Id)) {
                    case FilterDecoThemeResult::Enable:
                        _lstThemeInfos.push_back({row, true});
                        tarn::utils::OxUtils::BubbleSort(
                            _lstThemeInfos, [](const UIHiveThemeItem::Info& a, const UIHiveThemeItem::Info& b) {
                                return a.Record->UnlockType < b.Record->UnlockType;
                            });
                        break;
                    case FilterDecoThemeResult::Lock:
                        comingSoon.push_back({row, false});
                        break;
                    case FilterDecoThemeResult::Disable:
                        break;
                }
            }
        }
        _lstThemeInfos.insert(_lstThemeInfos.end(), comingSoon.begin(), comingSoon.end());
    }
    InitGrids();
}

void UIHiveListDeco::InitGrids() {
    // Each grid starts once, when it is there: the decorations empty, the themes with their cards.
    const host::Ref<UIHiveListDeco> self(this);
    if (host::LoopGridView* grid = _scrollGridDeco.Get(); grid && !grid->initialized())
        grid->InitGridView(0, [self](host::LoopGridView& g, int index, int row, int column) -> host::LoopListItem* {
            return self ? self->OnGetItemByRowColumn(g, index, row, column) : nullptr;
        });
    if (host::LoopGridView* grid = _scrollGridTheme.Get(); grid && !grid->initialized())
        grid->InitGridView(static_cast<int>(_lstThemeInfos.size()),
                           [self](host::LoopGridView& g, int index, int row, int column) -> host::LoopListItem* {
                               return self ? self->OnGetThemeByIndex(g, index, row, column) : nullptr;
                           });
}

bool UIHiveListDeco::IsLockScroll() const {
    if (const host::LoopGridView* grid = _scrollGridDeco.Get()) return !grid->scrollEnabled();
    return isLockScroll_;
}

void UIHiveListDeco::SetIsLockScroll(bool value) {
    isLockScroll_ = value;
    if (host::LoopGridView* grid = _scrollGridDeco.Get()) grid->SetScrollEnabled(!value);
}

int UIHiveListDeco::SortWeight(const UIHiveDecoItem::Info& info) {
    if (info.FilterResult == UIHiveFilterResult::Lock) return kLockWeight;
    if (info.InventoryCount > 0) return info.IsNew ? -2 : -1;
    return info.Record && info.Record->PriceType == HiveShopPriceType::Gacha ? 2 : 1;
}

void UIHiveListDeco::SortItems(std::vector<UIHiveDecoItem::Info>& items) {
    // The exchange sort on the weights worked out once per row: the same swaps as on the rows themselves.
    std::vector<std::pair<int, std::size_t>> keyed(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) keyed[i] = {SortWeight(items[i]), i};
    tarn::utils::OxUtils::BubbleSort(keyed, [](const std::pair<int, std::size_t>& a,
                                               const std::pair<int, std::size_t>& b) { return a.first < b.first; });
    std::vector<UIHiveDecoItem::Info> sorted;
    sorted.reserve(items.size());
    for (const auto& [weight, index] : keyed) sorted.push_back(items[index]);
    items = std::move(sorted);
}

void UIHiveListDeco::ShowScrollDeco() {
    BuildThemes();
    if (tarn::utils::OxToggle* panel = _oxToggleDeco.Get()) panel->Show();
    if (const UIHiveDecoFilters* filter = _filter.Get()) _lstItemInfo = filter->GetAll();
    if (_lstItemInfo) SortItems(*_lstItemInfo);
    const int count = _lstItemInfo ? static_cast<int>(_lstItemInfo->size()) : 0;
    host::LoopGridView* grid = _scrollGridDeco.Get();
    if (!grid) return;
    if (grid->itemCount() != count) grid->SetListItemCount(count);
    grid->RefreshAllShownItem();
}

void UIHiveListDeco::ShowScrollTheme() {
    BuildThemes();
    if (tarn::utils::OxToggle* panel = _oxToggleTHeme.Get()) panel->Show();
    if (host::LoopGridView* grid = _scrollGridTheme.Get()) grid->RefreshAllShownItem();
}

void UIHiveListDeco::OnFilterChange() {
    const UIHiveDecoFilters* filter = _filter.Get();
    if (filter && (filter->CurThemeId() != 0 || filter->CurrentTab() != UIHiveDecoFilters::Tab::None))
        ShowScrollDeco();
    else
        ShowScrollTheme();
}

std::optional<UIHiveDecoItem::Info> UIHiveListDeco::GetDecoRecordByIndex(int index) const {
    if (index < 0 || !_lstItemInfo || index >= static_cast<int>(_lstItemInfo->size())) return std::nullopt;
    return (*_lstItemInfo)[static_cast<std::size_t>(index)];
}

UIHiveDecoItem* UIHiveListDeco::ShownItemAt(host::Vector2 screenPoint) const {
    const host::LoopGridView* grid = _scrollGridDeco.Get();
    if (!grid || !grid->gameObject()->activeInHierarchy()) return nullptr;
    for (const host::RaycastResult& hit : host::EventSystem::current().RaycastAll(screenPoint)) {
        host::GameObject* go = hit.gameObject.Get();
        UIHiveDecoItem* item = go ? go->GetComponentInParent<UIHiveDecoItem>() : nullptr;
        if (item && item->GetComponentInParent<host::LoopGridView>() == grid) return item;
    }
    return nullptr;
}

host::LoopListItem* UIHiveListDeco::DecoEntry(host::LoopListItem* view, int index) const {
    if (!view) {
        host::Debug::LogError("null list view item " + std::to_string(index));
        return nullptr;
    }
    if (auto* item = view->GetComponent<UIHiveDecoItem>()) {
        if (itemScene_.listDecos) item->SetScene(itemScene_);
        item->Setup(GetDecoRecordByIndex(index));
    }
    return view;
}

host::LoopListItem* UIHiveListDeco::OnGetItemByRowColumn(host::LoopGridView& grid, int index, int, int) {
    if (index < 0) return nullptr;
    return DecoEntry(grid.NewListViewItem(kDecoTemplate), index);
}

host::LoopListItem* UIHiveListDeco::OnGetDecoByIndex(host::LoopListView& list, int index) {
    if (index < 0) return nullptr;
    return DecoEntry(list.NewListViewItem(kDecoTemplate), index);
}

host::LoopListItem* UIHiveListDeco::OnGetThemeByIndex(host::LoopGridView& grid, int index, int, int) {
    if (index < 0) return nullptr;
    host::LoopListItem* view = grid.NewListViewItem(kThemeTemplate);
    if (!view) {
        host::Debug::LogError("null list view item " + std::to_string(index));
        return nullptr;
    }
    std::optional<UIHiveThemeItem::Info> info;
    if (index < static_cast<int>(_lstThemeInfos.size())) info = _lstThemeInfos[static_cast<std::size_t>(index)];
    if (auto* item = view->GetComponent<UIHiveThemeItem>()) {
        item->SetFilter(_filter.Get());
        item->Setup(info);
    }
    return view;
}

void UIHiveListDeco::SetFilter(UIHiveDecoFilters* filter) { _filter = filter; }
UIHiveDecoFilters* UIHiveListDeco::Filter() const { return _filter.Get(); }
host::LoopGridView* UIHiveListDeco::DecoGrid() const { return _scrollGridDeco.Get(); }
host::LoopGridView* UIHiveListDeco::ThemeGrid() const { return _scrollGridTheme.Get(); }

}  // namespace velmo

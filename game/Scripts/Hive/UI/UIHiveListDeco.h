#pragma once
// UIHiveListDeco: the catalogue of the hive's edit mode, the lower part of the edit view. Driven by its
// filter (UIHiveDecoFilters) it shows either the grid of decoration themes or the grid of decorations the
// filter lists, sorted: owned new ones first, then owned ones, then those to buy or watch a video for, then
// gacha ones (locked ones last).
//
//   list->OnFilterChange();   // the filter's OnChangeFilter: decorations with a theme or tab, else themes
//   list->ShowScrollDeco();   // after every placement: stock figures and order follow the ledger
//   list->SetIsLockScroll(true);   // while a decoration is dragged
//
// The theme cards are built once, the first time the list becomes active: unlocked themes by ascending
// unlock kind, then the coming-soon ones, locked, in table order; event themes are not offered.

#include <optional>
#include <vector>

#include "game/Scripts/Hive/UI/UIHiveDecoItem.h"
#include "game/Scripts/Hive/UI/UIHiveThemeItem.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"

namespace host {
class LoopGridView;
class LoopListItem;
class LoopListView;
}  // namespace host
namespace tarn::utils {
class OxToggle;
}

namespace velmo {

class UIHiveDecoFilters;

class UIHiveListDeco : public host::Behaviour {
public:
    static constexpr const char* kDecoTemplate = "HiveDecoItem";
    static constexpr const char* kThemeTemplate = "HiveThemeItem";
    // The order weight of a locked row: after everything else.
    static constexpr int kLockWeight = 1000000;

    // ---- scene data ----
    void SetFilter(UIHiveDecoFilters* filter);
    UIHiveDecoFilters* Filter() const;
    void SetPanels(tarn::utils::OxToggle* decoPanel, tarn::utils::OxToggle* themePanel);
    void SetGrids(host::LoopGridView* decoGrid, host::LoopGridView* themeGrid);
    // What the entries place with; handed to every entry the grid gets.
    void SetItemScene(const UIHiveDecoItem::Scene& scene) { itemScene_ = scene; }
    host::LoopGridView* DecoGrid() const;
    host::LoopGridView* ThemeGrid() const;

    // Whether the decoration grid's vertical scrolling is off.
    bool IsLockScroll() const;
    virtual void SetIsLockScroll(bool value);
    // The decoration grid with freshly listed and sorted entries, whatever the filter's mode.
    virtual void ShowScrollDeco();
    // The theme grid, its cards refreshed.
    void ShowScrollTheme();
    // Decorations with a theme or a tab chosen, else the themes.
    virtual void OnFilterChange();

    const std::optional<std::vector<UIHiveDecoItem::Info>>& Items() const { return _lstItemInfo; }
    const std::vector<UIHiveThemeItem::Info>& Themes() const { return _lstThemeInfos; }
    // None below 0, without a list or past its end.
    std::optional<UIHiveDecoItem::Info> GetDecoRecordByIndex(int index) const;
    // The shown decoration entry under a screen point (pixels, y up); none when none is.
    UIHiveDecoItem* ShownItemAt(host::Vector2 screenPoint) const;

    // ---- entry providers ----
    host::LoopListItem* OnGetItemByRowColumn(host::LoopGridView& grid, int index, int row, int column);
    host::LoopListItem* OnGetDecoByIndex(host::LoopListView& list, int index);
    host::LoopListItem* OnGetThemeByIndex(host::LoopGridView& grid, int index, int row, int column);

    // The display order of a listed row: smaller first.
    static int SortWeight(const UIHiveDecoItem::Info& info);
    // Sorts in place by SortWeight with the exchange sort's order (same weights keep the order it gives).
    static void SortItems(std::vector<UIHiveDecoItem::Info>& items);

protected:
    void OnEnable() override;

private:
    void BuildThemes();
    void InitGrids();
    host::LoopListItem* DecoEntry(host::LoopListItem* view, int index) const;

    host::Ref<UIHiveDecoFilters> _filter;
    host::Ref<tarn::utils::OxToggle> _oxToggleDeco;
    host::Ref<tarn::utils::OxToggle> _oxToggleTHeme;
    host::Ref<host::LoopGridView> _scrollGridDeco;
    host::Ref<host::LoopGridView> _scrollGridTheme;
    std::optional<std::vector<UIHiveDecoItem::Info>> _lstItemInfo;
    std::vector<UIHiveThemeItem::Info> _lstThemeInfos;
    UIHiveDecoItem::Scene itemScene_;
    bool isLockScroll_ = false;
    bool built_ = false;
};

}  // namespace velmo

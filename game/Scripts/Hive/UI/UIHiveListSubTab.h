#pragma once
// UIHiveListSubTab: the catalogue's strip of sub tabs for the chosen tab, with its back control (Hide),
// which returns the catalogue to its tab panel and theme grid.
//
//   subTabs->Show(UIHiveDecoFilters::Tab::Bathroom);   // Bathtub, Lavabo, Toilet, BathExtra; Bathtub current
//
// CurrentSubTab survives a change of mode: choosing a theme or going back leaves it as it was.

#include <vector>

#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class LoopListItem;
class LoopListView;
}  // namespace host
namespace tarn::utils {
class OxToggle;
}

namespace velmo {

class UIHiveListSubTab : public host::Behaviour {
public:
    static constexpr const char* kItemTemplate = "HiveSubTabItem";

    // Scene data.
    void SetFilters(UIHiveDecoFilters* filters) { _filters = filters; }
    UIHiveDecoFilters* Filters() const { return _filters.Get(); }
    void SetPanel(tarn::utils::OxToggle* panel);
    tarn::utils::OxToggle* Panel() const;
    void SetScroll(host::LoopListView* scroll);
    host::LoopListView* Scroll() const;

    UIHiveDecoFilters::SubTab CurrentSubTab = UIHiveDecoFilters::SubTab::None;
    const std::vector<UIHiveDecoFilters::SubTab>& SubTabs() const { return _lstSubTabs; }

    // The sub-tab panel with the tab's sub tabs, the first of them current (an empty list keeps the old).
    void Show(UIHiveDecoFilters::Tab tab);
    // The back control: the filter's OnTabClick(None).
    void Hide();
    // Every entry on screen set up again.
    void Refresh();
    // The strip's entry provider.
    host::LoopListItem* OnGetSubTabByIndex(host::LoopListView& list, int index);

protected:
    void Awake() override;

private:
    void InitScroll();

    host::Ref<UIHiveDecoFilters> _filters;
    host::Ref<tarn::utils::OxToggle> _oxToggle;
    host::Ref<host::LoopListView> _scroll;
    std::vector<UIHiveDecoFilters::SubTab> _lstSubTabs;
};

}  // namespace velmo

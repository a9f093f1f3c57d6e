/*
 * Fills the strip with the sub tabs of a chosen tab and supplies the scroll view with an entry for
 * each. Show sets the list and the current sub tab, and the entries read CurrentSubTab back from
 * here when they are set up. Changes of mode go through the filters.
 */
#include "game/Scripts/Hive/UI/UIHiveListSubTab.h"

#include "game/Scripts/Hive/UI/UIHiveSubTabItem.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"

namespace velmo {

void UIHiveListSubTab::Awake() { InitScroll(); }

// Called from both Awake and Show; whichever comes first with a scroll view starts it, and the
// initialized test makes later calls do nothing.
void UIHiveListSubTab::InitScroll() {
    host::LoopListView* scroll = _scroll.Get();
    if (!scroll || scroll->initialized()) return;
    const host::Ref<UIHiveListSubTab> self(this);
    scroll->InitListView(static_cast<int>(_lstSubTabs.size()),
                         [self](host::LoopListView& list, int index) -> host::LoopListItem* {
                             return self ? self->OnGetSubTabByIndex(list, index) : nullptr;
                         });
}

void UIHiveListSubTab::Show(UIHiveDecoFilters::Tab tab) {
    if (tarn::utils::OxToggle* panel = _oxToggle.Get()) panel->Show();
    _lstSubTabs = UIHiveDecoFilters::GetSubTabsByTab(tab);
    if (!_lstSubTabs.empty()) CurrentSubTab = _lstSubTabs.front();
    // Must follow the filling of _lstSubTabs, since a first start takes its entry count from
    // there.
    InitScroll();
    host::LoopListView* scroll = _scroll.Get();
    if (!scroll) return;
    const int count = static_cast<int>(_lstSubTabs.size());
    // Two tabs with four sub tabs each have the same count but different entries, so those on
    // screen are set up again.
    if (scroll->itemCount() == count)
        scroll->RefreshAllShownItem();
    else
        scroll->SetListItemCount(count);
}

void UIHiveListSubTab::Hide() {
    // Leaves the panel and the list alone; the filters decide what a return to no tab shows.
    if (UIHiveDecoFilters* filters = _filters.Get()) filters->OnTabClick(UIHiveDecoFilters::Tab::None);
}

void UIHiveListSubTab::Refresh() {
    if (host::LoopListView* scroll = _scroll.Get(); scroll && scroll->initialized()) scroll->RefreshAllShownItem();
}

host::LoopListItem* UIHiveListSubTab::OnGetSubTabByIndex(host::LoopListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(_lstSubTabs.size())) return nullptr;
    host::LoopListItem* view = list.NewListViewItem(kItemTemplate);
    if (!view) {
        host::Debug::LogError("null list view item " + std::to_string(index));
        return nullptr;
    }
    auto* item = view->GetComponent<UIHiveSubTabItem>();
    // The view is still handed to the list, but without owners or a sub tab set by this call.
    if (!item) {
        host::Debug::LogError("Can't get Item !!!");
        return view;
    }
    // Owners come first, because Setup compares its sub tab with the strip's CurrentSubTab.
    item->SetOwners(_filters.Get(), this);
    item->Setup(_lstSubTabs[static_cast<std::size_t>(index)]);
    return view;
}

void UIHiveListSubTab::SetPanel(tarn::utils::OxToggle* panel) { _oxToggle = panel; }
tarn::utils::OxToggle* UIHiveListSubTab::Panel() const { return _oxToggle.Get(); }
void UIHiveListSubTab::SetScroll(host::LoopListView* scroll) { _scroll = scroll; }
host::LoopListView* UIHiveListSubTab::Scroll() const { return _scroll.Get(); }

}  // namespace velmo

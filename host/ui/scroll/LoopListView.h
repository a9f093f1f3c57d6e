#pragma once
// LoopListView: a virtualised list, top to bottom or left to right, whose items may each have their own
// size. Only the items overlapping the viewport plus a margin have views; views are made from named
// templates (host::Templates) through NewListViewItem and reused per template as the list scrolls, so a
// list of ten thousand rows costs a screenful of views. An item's size is read from its view's rect when
// the view is built, and again on OnItemSizeChanged; items not seen yet count with the first size seen
// (or the default item size when one is set).
//
//   auto* list = scrollObject->AddComponent<LoopListView>();      // next to its ScrollRect
//   list->InitListView(rows.size(), [&](LoopListView& l, int i) -> LoopListItem* {
//       if (i < 0 || i >= int(rows.size())) return nullptr;
//       LoopListItem* view = l.NewListViewItem("RoomCard");
//       view->GetComponent<RoomCard>()->Setup(rows[i]);
//       return view;
//   });
//   list->MovePanelToItemIndex(4, 0);                             // item 4 at the top

#include <functional>

#include "host/ui/scroll/LoopScrollView.h"

namespace host {

class LoopListView : public LoopScrollView {
public:
    using ItemProvider = std::function<LoopListItem*(LoopListView& list, int index)>;

    // Gap between neighbouring items; set before initialising.
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    // The size of items not measured yet; 0 (the default) takes the first measured item's size.
    void SetDefaultItemSize(float size) { defaultItemSize_ = size; }

    void InitListView(int count, ItemProvider provider);
    // Reads the item's size from its view again and moves the items after it (nothing without a view).
    void OnItemSizeChanged(int index);

protected:
    LoopListItem* Provide(int index) override;
    void Place(LoopListItem& view, int index, float lineStart) override;
    float Measure(const LoopListItem& view) const override;

private:
    ItemProvider provider_;
    float spacing_ = 0.0f;
    float defaultItemSize_ = 0.0f;
};

}  // namespace host

/*
 * Hands a row's index down to its cards as consecutive room indices and links the cards back to
 * the row.
 */
#include "game/Scripts/UI/Room/UIThemePreviewRowItem.h"

#include "game/Scripts/UI/Room/UIThemePreviewItem.h"
#include "game/Scripts/UI/Room/UIThemePreviewPopup.h"

namespace velmo {

void UIThemePreviewRowItem::SetItems(std::vector<UIThemePreviewItem*> items) {
    _items.clear();
    for (UIThemePreviewItem* item : items) {
        _items.emplace_back(item);
        if (item) item->SetRow(this);
    }
}

void UIThemePreviewRowItem::SetController(UIThemePreviewPopup* popup) { controller_ = popup; }
UIThemePreviewPopup* UIThemePreviewRowItem::Controller() const { return controller_.Get(); }

// Null for an index outside the row.
UIThemePreviewItem* UIThemePreviewRowItem::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
    return _items[static_cast<std::size_t>(index)].Get();
}

// Row 2 with two items per row gives its cards 4 and 5; nothing here checks them against the
// number of rooms.
void UIThemePreviewRowItem::Setup(int rowIndex, int itemsPerRow) {
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (UIThemePreviewItem* item = _items[i].Get()) item->Setup(rowIndex * itemsPerRow + static_cast<int>(i));
}

}  // namespace velmo

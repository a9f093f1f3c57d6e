#pragma once
// UIThemePreviewRowItem: one row of the theme preview popup, its room cards side by side; card i of row r
// shows the room r x items per row + i.

#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace velmo {

class UIThemePreviewItem;
class UIThemePreviewPopup;

class UIThemePreviewRowItem : public host::Behaviour {
public:
    // Template data: the row's cards in order.
    void SetItems(std::vector<UIThemePreviewItem*> items);
    void SetController(UIThemePreviewPopup* popup);
    UIThemePreviewPopup* Controller() const;

    void Setup(int rowIndex, int itemsPerRow);
    UIThemePreviewItem* Item(int index) const;

private:
    host::Ref<UIThemePreviewPopup> controller_;
    std::vector<host::Ref<UIThemePreviewItem>> _items;
};

}  // namespace velmo

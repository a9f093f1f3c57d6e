#include "ui-framework/UI/Scripts/UIPopup/UIPopupSiblingOrder.h"

namespace tarn::ui {

int UIPopupSiblingOrder::IndexFor(std::span<const Sibling> siblings, int self) {
    const int count = static_cast<int>(siblings.size());
    if (self >= 0 && self < count && siblings[self].alwaysOnTop) return count;

    // Decided by presence: an always-on-top popup at index 0 is still one.
    for (int i = 0; i < count; ++i) {
        if (i == self || !siblings[i].active || !siblings[i].alwaysOnTop) continue;
        // Taking the popup out first shifts everything above it down by one.
        return self >= 0 && self < i ? i - 1 : i;
    }

    int highest = 0;
    for (int i = 0; i < count; ++i)
        if (siblings[i].active && !siblings[i].alwaysOnTop) highest = i;
    return highest + 1;
}

}  // namespace tarn::ui

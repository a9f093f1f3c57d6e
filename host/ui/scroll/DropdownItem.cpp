/*
 * Turns a click on an open list's item into the owner's new value, then closes the list; an owner
 * already gone makes the click do nothing.
 */
#include "host/ui/scroll/DropdownItem.h"

#include "host/ui/scroll/Dropdown.h"

namespace host {

DropdownItem::DropdownItem(Dropdown* owner, int index) : owner_(owner), index_(index) {}

void DropdownItem::OnPointerDown(PointerEventData& eventData) {
    (void)eventData;
}

void DropdownItem::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    Dropdown* owner = owner_.Get();
    if (!owner) return;
    owner->SetValue(index_);
    owner->Hide();
}

}  // namespace host

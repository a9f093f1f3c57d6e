#include "host/ui/scroll/DropdownBlocker.h"

#include "host/ui/scroll/Dropdown.h"

namespace host {

DropdownBlocker::DropdownBlocker(Dropdown* owner) : owner_(owner) {}

void DropdownBlocker::OnPointerDown(PointerEventData& eventData) {
    eventData.used = true;  // the press is the blocker's, so the click lands here
}

void DropdownBlocker::OnPointerClick(PointerEventData& eventData) {
    eventData.used = true;
    if (Dropdown* owner = owner_.Get()) owner->Hide();
}

}  // namespace host

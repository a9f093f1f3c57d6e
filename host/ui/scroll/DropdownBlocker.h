#pragma once
// DropdownBlocker: the see-through cover behind an open Dropdown's list, over the rest of the screen. A tap
// or click on it closes the list and goes no further, as the list stands in front of it.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/ui/EventHandlers.h"

namespace host {

class Dropdown;

class DropdownBlocker : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    explicit DropdownBlocker(Dropdown* owner);
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Ref<Dropdown> owner_;
};

}  // namespace host

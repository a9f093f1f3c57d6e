#pragma once
// DropdownItem: the click catcher on each item of an open Dropdown list; a click chooses its option. It
// takes the press too, so the press is not the dropdown's and the click lands here.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/ui/EventHandlers.h"

namespace host {

class Dropdown;

class DropdownItem : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    DropdownItem(Dropdown* owner, int index);
    int index() const { return index_; }
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Ref<Dropdown> owner_;
    int index_;
};

}  // namespace host

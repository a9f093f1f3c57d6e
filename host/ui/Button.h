#pragma once
// Button: a selectable that raises onClick when clicked (pressed and released over it) while active and
// interactable.
//
//   auto id = button->onClick().Subscribe([] { ... });   // add a listener
//   button->onClick().Unsubscribe(id);                    // remove it
//   button->onClick().Clear();                            // remove all

#include "host/core/Event.h"
#include "host/ui/Selectable.h"

namespace host {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& onClick() { return onClick_; }

    // Clicks the button from code (nothing when it is inactive or not interactable).
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Event<> onClick_;
};

}  // namespace host

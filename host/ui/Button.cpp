/*
 * Clicks and Press calls share one guard before onClick's listeners run.
 */
#include "host/ui/Button.h"

namespace host {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace host

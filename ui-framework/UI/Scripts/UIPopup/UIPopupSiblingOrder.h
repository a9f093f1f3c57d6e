#pragma once
// UIPopupSiblingOrder: where a popup goes among the children of the popups' parent when it is shown, so
// that always-on-top popups stay above the others.
//
// An always-on-top popup goes last. An ordinary one goes directly below the lowest active always-on-top
// popup, counted after it has left its own place; with none active, right after the highest active child
// that is not an always-on-top popup (itself included).

#include <span>

namespace tarn::ui {

class UIPopupSiblingOrder {
public:
    struct Sibling {
        bool active = true;
        bool alwaysOnTop = false;  // carries a popup whose controller is always on top
    };

    // The index to pass to Transform::SetSiblingIndex for the child at `self`.
    static int IndexFor(std::span<const Sibling> siblings, int self);
};

}  // namespace tarn::ui

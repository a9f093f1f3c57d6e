#pragma once
// UITabGroup: the group of clickable tabs (the main menu's bottom bar) of which one is selected.
//
//   group->ChangeTab(shopTab, true);   // the old tab's onTabDeselected, then the shop tab's onTabSelected

#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace tarn::ui {

class UITabButton;

class UITabGroup : public host::Behaviour {
public:
    // The selected tab, or none (also once it is destroyed).
    UITabButton* Current() const { return current_.Get(); }

    // Deselects the current tab, then selects tabButton (none: no tab selected); the events are raised
    // only with triggerEvent. The current tab given again is deselected and selected once more.
    void ChangeTab(UITabButton* tabButton, bool triggerEvent);

    // Registers a tab, in order. A tab subscribed twice is listed twice.
    void Subcribe(UITabButton* tab);
    // The registered tabs that still live, in registration order.
    std::vector<UITabButton*> Tabs() const;

private:
    host::Ref<UITabButton> current_;
    std::vector<host::Ref<UITabButton>> tabs_;
};

}  // namespace tarn::ui

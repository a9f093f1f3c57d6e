/*
 * Holds the selection and the list of joined tabs, and leaves events and looks to the tabs
 * themselves.
 */
#include "ui-framework/UI/Scripts/UITab/UITabGroup.h"

#include "ui-framework/UI/Scripts/UITab/UITabButton.h"

namespace tarn::ui {

void UITabGroup::ChangeTab(UITabButton* tabButton, bool triggerEvent) {
    if (UITabButton* current = Current()) current->Deselect(triggerEvent);
    // Set between the two calls: during onTabDeselected Current() is still the old tab, during
    // onTabSelected it is the new one.
    current_ = tabButton;
    if (tabButton) tabButton->Select(triggerEvent);
}

void UITabGroup::Subcribe(UITabButton* tab) {
    tabs_.emplace_back(tab);
}

std::vector<UITabButton*> UITabGroup::Tabs() const {
    std::vector<UITabButton*> live;
    for (const auto& tab : tabs_)
        if (UITabButton* t = tab.Get()) live.push_back(t);
    return live;
}

}  // namespace tarn::ui

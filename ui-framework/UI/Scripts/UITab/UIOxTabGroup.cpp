/*
 * Frees the previous tab's button before locking the new one's, so passing the current tab again
 * leaves it locked.
 */
#include "ui-framework/UI/Scripts/UITab/UIOxTabGroup.h"

#include "ui-framework/UI/Scripts/UITab/UIOxTab.h"

namespace tarn::ui {

void UIOxTabGroup::ChangeTab(UIOxTab* tab) {
    if (UIOxTab* previous = Current()) previous->SetInteraction(true);
    current_ = tab;
    if (tab) tab->SetInteraction(false);
}

}  // namespace tarn::ui

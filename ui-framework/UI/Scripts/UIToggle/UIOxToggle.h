#pragma once
// UIOxToggle: one of a group of alternatives on a UI screen of which exactly one is shown; it behaves as
// OxToggle does.
//
//   yesNoRow->Show();   // the message box's Yes and No buttons instead of its OK button

#include "ui-framework/UI/Scripts/UIToggle/UIOxToggleEffect.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggleGroup.h"
#include "ui-framework/Utils/ObjectToggle/BasicToggle.h"

namespace tarn::ui {

class UIOxToggle : public utils::BasicToggle<UIOxToggle, UIOxToggleGroup, UIOxToggleEffect> {
protected:
    // "ox toggle group null <name>", as an error.
    void LogMissingGroup() override;
};

}  // namespace tarn::ui

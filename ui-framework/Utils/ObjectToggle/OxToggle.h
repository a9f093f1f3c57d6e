#pragma once
// OxToggle: one of a group of alternative objects (a button row, a price field, a state sign) of which
// exactly one is shown.
//
//   toggle->group = rowGroup;   // scene data, before the toggle's object first comes alive
//   toggle->Show();             // this one, and none of the others

#include "ui-framework/Utils/ObjectToggle/BasicToggle.h"
#include "ui-framework/Utils/ObjectToggle/OxToggleEffect.h"
#include "ui-framework/Utils/ObjectToggle/OxToggleGroup.h"

namespace tarn::utils {

class OxToggle : public BasicToggle<OxToggle, OxToggleGroup, OxToggleEffect> {
protected:
    // The object's name, as an error.
    void LogMissingGroup() override;
};

}  // namespace tarn::utils

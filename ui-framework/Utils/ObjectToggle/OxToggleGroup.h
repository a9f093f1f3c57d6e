#pragma once
// OxToggleGroup: the group of alternative objects of which one OxToggle is shown at a time.
//
//   okOnly->Show();   // hides whichever member was shown

#include "ui-framework/Utils/ObjectToggle/BasicToggle.h"

namespace tarn::utils {

class OxToggle;

class OxToggleGroup : public BasicToggleGroup<OxToggle> {};

}  // namespace tarn::utils

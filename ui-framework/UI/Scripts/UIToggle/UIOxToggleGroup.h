#pragma once
// UIOxToggleGroup: the group of alternatives on a UI screen (a message box's button rows, a popup's
// claim and buy buttons) of which one UIOxToggle is shown at a time.

#include "ui-framework/Utils/ObjectToggle/BasicToggle.h"

namespace tarn::ui {

class UIOxToggle;

class UIOxToggleGroup : public utils::BasicToggleGroup<UIOxToggle> {};

}  // namespace tarn::ui

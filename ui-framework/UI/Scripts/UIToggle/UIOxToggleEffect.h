#pragma once
// UIOxToggleEffect: how a UIOxToggle shows its state when switching its own object will not do. The base
// switches the effect's own object; derive to show the state another way.

#include "ui-framework/Utils/ObjectToggle/BasicToggle.h"

namespace tarn::ui {

class UIOxToggleEffect : public utils::BasicToggleEffect {};

}  // namespace tarn::ui

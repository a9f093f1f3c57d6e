#pragma once
// OxToggleEffect: how an OxToggle shows its state when switching its own object will not do. The base
// switches the effect's own object; derive to show the state another way.

#include "ui-framework/Utils/ObjectToggle/BasicToggle.h"

namespace tarn::utils {

class OxToggleEffect : public BasicToggleEffect {};

}  // namespace tarn::utils

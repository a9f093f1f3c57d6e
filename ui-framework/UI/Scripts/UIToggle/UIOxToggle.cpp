/*
 * Reports a toggle without a group by its object's name, so it can be found.
 */
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"

#include "host/core/Debug.h"

namespace tarn::ui {

void UIOxToggle::LogMissingGroup() {
    host::Debug::LogError("ox toggle group null " + name());
}

}  // namespace tarn::ui

/*
 * Reports a toggle that has no group by its object's name.
 */
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"

#include "host/core/Debug.h"

namespace tarn::utils {

void OxToggle::LogMissingGroup() {
    host::Debug::LogError(name());
}

}  // namespace tarn::utils

/*
 * Runs a removal timer while the object is enabled; timer and direct calls both end in Delete,
 * which chooses between pool and destruction.
 */
#include "ui-framework/Utils/ObjectPool/AutoDeleteObject.h"

namespace tarn::utils {

void AutoDeleteObject::Delete() {
    if (ObjectPool) {
        ObjectPool->Remove(this);
        return;
    }
    Destroy(gameObject());
}

void AutoDeleteObject::ForceDelete() {
    CancelInvoke();
    Delete();
}

void AutoDeleteObject::OnEnable() {
    if (_timeLife > 0.0f) Invoke([this] { Delete(); }, _timeLife, "Delete");
}

void AutoDeleteObject::OnDisable() {
    CancelInvoke();
}

}  // namespace tarn::utils

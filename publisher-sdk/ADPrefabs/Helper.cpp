/*
 * Holds a process-wide reference to the first live Helper, whose object is kept across scene
 * loads.
 */
#include "publisher-sdk/ADPrefabs/Helper.h"

#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace VeySDK {

namespace {
host::Ref<Helper>& Kept() {
    static host::Ref<Helper> helper;
    return helper;
}
}  // namespace

Helper* Helper::Registered() { return Kept().Get(); }

void Helper::Awake() {
    // Destroys only this component, not its object; once the earlier one is gone, a newcomer takes
    // over.
    if (Helper* live = Kept().Get(); live && live != this) {
        host::Object::Destroy(this);
        return;
    }
    Kept() = host::Ref<Helper>(this);
    host::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace VeySDK

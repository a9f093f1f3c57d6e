/*
 * Items circulate between their users and a stack of waiting items: Get pops or builds one and
 * activates it, and deactivation leads through the item's OnDisable to Disable, which pushes it
 * back.
 */
#include "kit/Utils/ObjectPool/VelmoObjectPool.h"

#include <algorithm>

#include "host/core/GameObject.h"
#include "kit/Utils/ObjectPool/VelmoObjectPoolItem.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

VelmoObjectPoolItem* VelmoObjectPool::Get() {
    if (objectTemplate_.empty()) return nullptr;
    VelmoObjectPoolItem* item = nullptr;
    while (!item && !inActiveObjs_.empty()) {
        item = inActiveObjs_.back().Get();  // none when its holder destroyed it meanwhile
        inActiveObjs_.pop_back();
    }
    if (!item) {
        item = tarn::utils::OxUtils::InstantiateObject<VelmoObjectPoolItem>(objectTemplate_, Container());
        if (!item) return nullptr;
        // Must happen before the item is handed out: OnDisable finds the pool through this link,
        // and without it the item would never return.
        item->Init(this);
        allObjs_.emplace_back(item);
    }
    item->gameObject()->SetActive(true);
    return item;
}

// Does not deactivate the item itself, as it normally runs from that item's own deactivation.
void VelmoObjectPool::Disable(VelmoObjectPoolItem* item) {
    if (!item) return;
    const host::Ref<VelmoObjectPoolItem> ref(item);
    if (std::find(inActiveObjs_.begin(), inActiveObjs_.end(), ref) != inActiveObjs_.end()) return;
    item->transform()->SetParent(Container());
    inActiveObjs_.push_back(ref);
}

void VelmoObjectPool::RemoveAll() {
    const auto items = allObjs_;  // deactivation calls back into the pool
    for (const auto& item : items)
        if (item && item->gameObject()->activeSelf()) item->gameObject()->SetActive(false);
}

}  // namespace velmo

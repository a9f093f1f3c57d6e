#include "kit/Utils/ObjectPool/VelmoObjectPoolItem.h"

#include "kit/Utils/ObjectPool/VelmoObjectPool.h"

namespace velmo {

void VelmoObjectPoolItem::OnDisable() {
    // Going away with its object (or with the pool) is no return.
    VelmoObjectPool* pool = poolManager_.Get();
    if (pool && !IsBeingDestroyed() && !pool->IsBeingDestroyed()) pool->Disable(this);
}

}  // namespace velmo

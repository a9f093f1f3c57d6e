#pragma once
// VelmoObjectPoolItem: the part of a pooled template that knows its pool. Deactivating the item's object
// returns it to that pool; an item whose pool is gone returns nowhere.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace velmo {

class VelmoObjectPool;

class VelmoObjectPoolItem : public host::Behaviour {
public:
    void Init(VelmoObjectPool* pool) { poolManager_ = pool; }
    VelmoObjectPool* Pool() const { return poolManager_.Get(); }

protected:
    void OnDisable() override;

private:
    host::Ref<VelmoObjectPool> poolManager_;
};

}  // namespace velmo

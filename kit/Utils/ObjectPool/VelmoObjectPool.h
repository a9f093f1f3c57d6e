#pragma once
// VelmoObjectPool: reuses instances of one object template. Get hands out the item returned last, or builds
// a new one under the container; an item goes back by itself when its object is deactivated. Items are
// never destroyed by the pool, and its lists only grow.
//
//   pool->SetObjectTemplate("RewardFly");
//   pool->SetContainer(effects);
//   VelmoObjectPoolItem* item = pool->Get();   // active; move it where it belongs
//   ...
//   item->gameObject()->SetActive(false);       // back to the pool
//
// Items are held as Refs: one destroyed by its holder is skipped by Get, and an item returned twice (a
// Disable, then its deactivation) is taken back once.

#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Transform.h"

namespace velmo {

class VelmoObjectPoolItem;

class VelmoObjectPool : public host::Behaviour {
public:
    // Scene data: the template the items are built from, and the parent of new and returned items.
    const std::string& ObjectTemplate() const { return objectTemplate_; }
    void SetObjectTemplate(std::string name) { objectTemplate_ = std::move(name); }
    host::Transform* Container() const { return transContainer_.Get(); }
    void SetContainer(host::Transform* container) { transContainer_ = container; }

    // An active item, or none without a template (or when the template builds no item).
    VelmoObjectPoolItem* Get();
    // Takes an item back under the container; none and items already waiting are ignored.
    void Disable(VelmoObjectPoolItem* item);
    // Deactivates every active item, so each returns; nothing is destroyed.
    void RemoveAll();

    // Every item this pool made, in creation order, and those waiting for reuse (last returned last).
    const std::vector<host::Ref<VelmoObjectPoolItem>>& AllObjects() const { return allObjs_; }
    const std::vector<host::Ref<VelmoObjectPoolItem>>& InactiveObjects() const { return inActiveObjs_; }

private:
    std::string objectTemplate_;
    host::Ref<host::Transform> transContainer_;
    std::vector<host::Ref<VelmoObjectPoolItem>> allObjs_;
    std::vector<host::Ref<VelmoObjectPoolItem>> inActiveObjs_;  // a stack: the top is the back
};

}  // namespace velmo

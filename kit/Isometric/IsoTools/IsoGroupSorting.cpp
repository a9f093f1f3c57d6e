/*
 * Keeps a list of iso objects and turns their positions and sizes into sorting orders. Sort copies
 * the live members into a snapshot, bubble-sorts that with IsHigher, writes the sequence back and
 * then hands out the numbers.
 */
#include "kit/Isometric/IsoTools/IsoGroupSorting.h"

#include <algorithm>

#include "kit/Isometric/IsoTools/IsoUtils.h"

namespace velmo {

void IsoGroupSorting::AddObject(IsoObject* object) {
    if (object) members_.emplace_back(object);
}

bool IsoGroupSorting::RemoveObject(IsoObject* object) {
    if (!object) return false;
    const host::Ref<IsoObject> key(object);
    const auto it = std::find(members_.begin(), members_.end(), key);
    if (it == members_.end()) return false;
    members_.erase(it);
    return true;
}

bool IsoGroupSorting::IsHigher(const Member& a, const Member& b) {
    const host::Vector3 &ap = a.position, &as = a.size, &bp = b.position, &bs = b.size;
    if (bp.x >= ap.x + as.x) return false;
    if (bp.y >= ap.y + as.y) return false;
    // From here neither object lies wholly behind a on x or y, so height decides before the
    // remaining floor tests.
    if (ap.z < bp.z) return true;
    if (ap.x >= bp.x + bs.x) return true;
    if (ap.y >= bp.y + bs.y) return true;
    if (bp.x + bs.x * 0.5f <= ap.x + as.x * 0.5f && bp.y + bs.y * 0.5f <= ap.y + as.y * 0.5f) return true;
    // Larger footprints go behind: a 2x2 at (0,0) comes before b 1x1 at (1,0), whose centre is
    // further on x but nearer on y.
    return bs.x * bs.y < as.x * as.y;
}

void IsoGroupSorting::Sort() {
    // One comparator for every sort, a plain function so the quadratic loop can inline it.
    static constexpr auto isHigher = [](const Member& a, const Member& b) { return IsHigher(a, b); };

    // Dead members must go first, as the snapshot loop dereferences each one.
    std::erase_if(members_, [](const host::Ref<IsoObject>& m) { return m.IsNone(); });
    snapshot_.clear();
    for (const host::Ref<IsoObject>& m : members_) snapshot_.push_back({m, m->Position(), m->Size()});
    IsoUtils::BubbleSort(&snapshot_, isHigher);

    // Written back before the setters run, while both lists have equal length; the numbering walks
    // the snapshot, so a setter may edit members_.
    for (std::size_t k = 0; k < snapshot_.size(); ++k) members_[k] = snapshot_[k].object;
    int order = 0;
    for (const Member& member : snapshot_) {
        // A member's setter may destroy another; such a one simply gets no order.
        if (IsoObject* object = member.object.Get()) {
            object->SetSortingLayerOrder(order);
            // Steps of 1, 3 and 1 give orders 0, 2 and 6.
            order += object->SortStep() + 1;
        }
    }
}

}  // namespace velmo

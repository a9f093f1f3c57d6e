/*
 * Looks up the sibling IsoObject in Awake; isoComp() has none earlier.
 */
#include "kit/Isometric/IsoTools/AStar/StreetIso.h"

#include "host/core/GameObject.h"

namespace velmo {

void StreetIso::Awake() {
    isoComp_ = gameObject()->GetComponent<IsoObject>();
}

}  // namespace velmo

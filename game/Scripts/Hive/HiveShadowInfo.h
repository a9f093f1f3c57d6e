#pragma once
// HiveShadowInfo: what a room placeholder of the home grid knows: its grid position and the room built
// there (none while the place is still for sale).

#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"

namespace velmo {

struct HiveShadowInfo {
    host::Vector2 IsoPos;
    host::Ref<DecoRoot> Room;
};

}  // namespace velmo

#pragma once

#include <vector>

#include "content/generator/UiArt.h"

namespace content::generator {

// The home world's own pictures, the built-in resource "HiveWorld": the shadow room ("shadow_room"), a
// room-sized floor outline drawn white with a grey rim for the game to tint with its silhouette colour,
// pivoted on the room's front corner; and its plus badge in two looks, "plus_buyable" (green) and
// "plus_not_enough" (grey), centred. The edit toolkit's: the ring under a selected decoration ("edit_ring",
// white for the game to tint), the OK badge lit and dark ("edit_ok_on", "edit_ok_off"), and the rotate and
// remove badges ("edit_rotate", "edit_remove").
class HiveArt {
public:
    static std::vector<NamedSprite> All();
};

}  // namespace content::generator

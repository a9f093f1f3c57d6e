#pragma once

#include <vector>

#include "content/generator/UiArt.h"

namespace content::generator {

// The home world's own pictures, the built-in resource "HiveWorld": the shadow room ("shadow_room"), a
// room-sized floor outline drawn white with a grey rim for the game to tint with its silhouette colour,
// pivoted on the room's front corner; and its plus badge in two looks, "plus_buyable" (green) and
// "plus_not_enough" (grey), centred.
class HiveArt {
public:
    static std::vector<NamedSprite> All();
};

}  // namespace content::generator

#pragma once

#include <vector>

#include "content/generator/UiArt.h"

namespace content::generator {

// The room's effect sprites, the "room_effects" atlas, each centred on its pivot: the puff where an item
// lands ("puff"), the red cross of a wrong tap ("cross"), the soft flash behind a new best time ("flash"),
// one white firework burst that the scene tints ("firework"), and the evening sky behind a finished room
// ("sky", a narrow gradient the scene stretches over the view).
class EffectArt {
public:
    static std::vector<NamedSprite> All();
};

}  // namespace content::generator

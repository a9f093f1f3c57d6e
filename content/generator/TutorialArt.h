#pragma once

#include <vector>

#include "content/generator/UiArt.h"

namespace content::generator {

// The tutorial's pictures, the "tutorial" atlas: the pointing hand ("hand", 96 px, its index fingertip at
// the pivot, so the hand's position is the spot it points at) and the ripple ring drawn under a tapping
// fingertip ("ripple", centred).
class TutorialArt {
public:
    static constexpr int kHandSize = 96;
    // Where the fingertip is in the hand picture, in pixels from its lower left corner.
    static constexpr double kFingertipX = 40;
    static constexpr double kFingertipY = 93;

    static std::vector<NamedSprite> Sprites();
};

}  // namespace content::generator

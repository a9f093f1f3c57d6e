#pragma once
// SpriteState: the sprites a control's target image shows in each state (sprite-swap transition); an
// empty one keeps the image's own sprite.

#include <optional>

#include "host/ui/SpriteInfo.h"

namespace host {

struct SpriteState {
    std::optional<SpriteInfo> highlightedSprite;
    std::optional<SpriteInfo> pressedSprite;
    std::optional<SpriteInfo> selectedSprite;
    std::optional<SpriteInfo> disabledSprite;
};

}  // namespace host

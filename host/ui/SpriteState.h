#pragma once
// SpriteState: the sprites a control's target image shows in each state (sprite-swap transition); none
// keeps the image's own sprite.

#include "host/assets/Sprite.h"
#include "host/core/Ref.h"

namespace host {

struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
};

}  // namespace host

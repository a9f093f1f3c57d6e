#pragma once
// DecorLineScale: stretches a sprite (or a transform's scale) to a line of tiles, for template data that
// draws a run of a decoration. An axis whose scale is 0 keeps its extent.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Transform.h"
#include "host/math/Vector2.h"
#include "host/render/SpriteRenderer.h"

namespace velmo {

class DecorLineScale : public host::Behaviour {
public:
    // Stores the sizes and writes the new extent: scale × (size, plus the yard when included; swapped when
    // inverted) − padding, to the transform's local scale when set, else to the renderer's drawn size.
    void Setup(int x, int y, int yardX, int yardY);

    host::Ref<host::Transform> trans;
    host::Ref<host::SpriteRenderer> spriteRenderer;
    host::Vector2 scale;
    host::Vector2 size;
    host::Vector2 yardSize;
    float padding = 0.0f;
    bool invert = false;
    bool includeYard = false;
};

}  // namespace velmo

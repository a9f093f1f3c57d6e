#pragma once
// PinnedPlacement: puts an item view of a virtualised list at its place in the content: anchors and pivot
// at one point of the content rect, then the anchored position. Setters run only on a change, since the
// lists place every shown view each frame.

#include "host/math/Vector2.h"

namespace host {

class RectTransform;

class PinnedPlacement {
public:
    static void Pin(RectTransform& rt, Vector2 point, Vector2 position);
};

}  // namespace host

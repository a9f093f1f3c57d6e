#pragma once
// ColorBlock: the tints of a control's target graphic in each state (colour-tint transition), times
// colorMultiplier.

#include "host/math/Color.h"

namespace host {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

}  // namespace host

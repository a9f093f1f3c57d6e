#pragma once

#include <string>

#include "content/generator/Canvas.h"
#include "content/generator/Colour.h"

namespace content::generator {

// The generator's own tiny label font: 5 x 7 pixel capitals, digits and "_-.:/#", one pixel apart.
// Lower-case letters print as capitals; any other character prints as a box.
class BitmapFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kAdvance = 6;

    // Writes `text` with its top-left corner at pixel (left, top) of the canvas, `scale` pixels per dot.
    static void Draw(Canvas& canvas, int left, int top, const std::string& text, const Colour& colour, int scale = 1);
    static int Width(const std::string& text, int scale = 1);
};

}  // namespace content::generator

#pragma once

#include <string>
#include <vector>

#include "content/generator/Colour.h"
#include "content/generator/UiArt.h"

namespace content::generator {

// A picture for people: every sprite of a set laid out in a grid, each labelled with its name in the
// generator's bitmap font, with a small cross at its pivot. Sprites are shown at `zoom` times their size
// (whole pixels, no smoothing) and shrunk to fit when they are larger than a cell.
class ContactSheet {
public:
    static PngImage Compose(const std::string& title, const std::vector<NamedSprite>& sprites, const Colour& background,
                            int zoom = 2, int maxCell = 280);
};

}  // namespace content::generator

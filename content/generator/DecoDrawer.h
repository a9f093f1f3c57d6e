#pragma once

#include "content/generator/Catalogue.h"
#include "content/generator/Colour.h"
#include "content/generator/IsoPainter.h"

namespace content::generator {

// Turns one decoration into shaded solids: the drawing is chosen by the deco type of its id and fitted
// to its box, the theme gives the materials and `main` the main material (the colour variant).
class DecoDrawer {
public:
    // The drawings are written in units of this many cells of the home grid (a chair is about one unit
    // wide), so their proportions and small parts read at the tables' sizes.
    static constexpr double kCellsPerUnit = 4.0;

    // Draws onto a painter made with the row's size divided by kCellsPerUnit and that scale.
    static void Draw(IsoPainter& painter, const DecorationRow& row, const ThemePalette& theme, const Colour& main);
};

}  // namespace content::generator

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/generator/Colour.h"
#include "content/generator/IsoProjection.h"

namespace content::generator {

// The colours of one decoration theme. Every decoration of the theme is drawn from these; a colour
// variant replaces `main` with one of `variants` (variant 1 is the first) and keeps everything else.
struct ThemePalette {
    int id = 0;
    std::string name;
    Colour main, wood, fabric, accent, metal, leaf;
    Colour floorA, floorB, wallA, wallB;
    std::vector<Colour> variants;

    Colour Variant(int colour) const;
};

// One decoration to draw: its id (the id divided by 10000 is its deco type, which picks the drawing),
// its decoration theme, its box in tiles when it faces front-left, whether it hangs on a wall, whether its
// back looks like its front, and the colour numbers it comes in besides the plain one.
struct DecorationRow {
    int id = 0;
    int theme = 0;
    IsoPoint size{1, 1, 1};
    bool wall = false;
    bool backLikeFront = false;
    std::vector<int> colours;

    int type() const { return id / 10000; }
};

// What the generator draws from. Today it is read from the small sample tables in content/catalogue/;
// once the game's own decoration and theme tables exist this is the one place that reads them instead.
struct Catalogue {
    std::vector<ThemePalette> themes;
    std::vector<DecorationRow> decorations;

    const ThemePalette* Theme(int id) const;

    // Reads themes.tsv and decorations.tsv from `folder` (tab-separated, one header line). Throws
    // ContentError naming the file and line of a bad row.
    static Catalogue Load(const std::filesystem::path& folder);
    // The same from the two texts; `folder` only names the files in errors.
    static Catalogue Parse(const std::string& themes, const std::string& decorations,
                           const std::filesystem::path& folder);
};

}  // namespace content::generator

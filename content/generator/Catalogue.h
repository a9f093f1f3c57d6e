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

// One decoration to draw (a ConfigDeco row): its id (the id divided by 10000 is its deco type, which picks
// the drawing), its decoration theme, its box in cells of the home grid when it faces front-left, whether it
// hangs on a wall, whether its back looks like its front, and the colour numbers it comes in besides the
// plain one (its ConfigDecoColor rows).
struct DecorationRow {
    int id = 0;
    int theme = 0;
    IsoPoint size{1, 1, 1};
    bool wall = false;
    bool backLikeFront = false;
    std::vector<int> colours;

    int type() const { return id / 10000; }
};

// The texts a catalogue is read from: the palettes (content/catalogue/themes.tsv) and the game's tables
// ConfigDeco, ConfigDecoColor and ConfigDecoTheme.
struct CatalogueTexts {
    std::string palettes;
    std::string decorations;
    std::string colours;
    std::string themes;
    // ConfigShop and ConfigRoomType, for their icons; empty texts give none.
    std::string shop;
    std::string roomTypes;
};

// A shop offer's icon: its IdIcon, its kind (ConfigShop Type) and its place among the offers of that kind.
struct ShopIconRow {
    std::string icon;
    std::string kind;
    int tier = 0;
};

// A room type's icon: its id and the deco type that pictures its IconType.
struct RoomTypeIconRow {
    int id = 0;
    int decoType = 0;
};

// What the generator draws from: the game's decoration rows and themes, with a palette of our own for each
// theme (the tables hold no colours).
struct Catalogue {
    std::vector<ThemePalette> themes;
    std::vector<DecorationRow> decorations;
    std::vector<ShopIconRow> shopIcons;
    std::vector<RoomTypeIconRow> roomTypeIcons;

    const ThemePalette* Theme(int id) const;
    const DecorationRow* Decoration(int id) const;

    // Reads the palettes from `catalogue`/themes.tsv and the decoration tables from `configs` (tab-separated,
    // one header line naming the columns). Throws ContentError naming the file and line of a bad row.
    static Catalogue Load(const std::filesystem::path& configs, const std::filesystem::path& catalogue);
    // The same from the texts; the folders only name the files in errors.
    static Catalogue Parse(const CatalogueTexts& texts, const std::filesystem::path& configs,
                           const std::filesystem::path& catalogue);
};

}  // namespace content::generator

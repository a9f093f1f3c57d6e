/*
 * Builds the list of themes, decorations, shop icons and room icons from tab-separated tables, and
 * answers lookups by id. Load reads the texts and Parse turns them into a Catalogue, checking each
 * table against those parsed before it, so the order of the steps matters: palettes, themes,
 * decorations, then colours. Bad rows raise a ContentError naming the file and the row, and no
 * partly filled catalogue is returned.
 */
#include "content/generator/Catalogue.h"

#include <algorithm>
#include <map>

#include "content/generator/TableText.h"
#include "content/tool/ContentError.h"

namespace content::generator {

namespace {

// The leading '#' is optional, but exactly six hex digits must follow. Checking here means
// Colour::Hex is handed only well-formed digits, and the error can still quote the cell as
// written.
Colour HexCell(const TableText& table, std::size_t row, const std::string& text) {
    const std::string digits = text.rfind('#', 0) == 0 ? text.substr(1) : text;
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw ContentError(table.file(), table.Where(row) + ": \"" + text + "\" is not a #RRGGBB colour");
    return Colour::Hex(digits);
}

void ReadPalettes(Catalogue& catalogue, const TableText& table) {
    // These column names pair by position with the `slots` pointers below. A new colour has to be
    // added at the same place in both lists, or colours land in the wrong fields.
    static const char* const kSlots[] = {"main", "wood", "fabric", "accent", "metal", "leaf", "floorA", "floorB", "wallA", "wallB"};
    for (std::size_t row = 0; row < table.size(); ++row) {
        ThemePalette theme;
        theme.id = table.Int(row, "id");
        theme.name = table.Text(row, "name");
        Colour* slots[] = {&theme.main,  &theme.wood,  &theme.fabric, &theme.accent, &theme.metal,
                           &theme.leaf, &theme.floorA, &theme.floorB, &theme.wallA,  &theme.wallB};
        for (std::size_t i = 0; i < std::size(slots); ++i) *slots[i] = HexCell(table, row, table.Text(row, kSlots[i]));
        std::string variants = table.Text(row, "variants");
        for (std::size_t start = 0; start < variants.size();) {
            // Without a further comma, find gives npos and min turns it into the end of the text,
            // so the last piece is read too and the loop then stops. Empty pieces between commas
            // are skipped, but spaces are not trimmed and make the colour invalid.
            const std::size_t end = std::min(variants.find(',', start), variants.size());
            if (end > start) theme.variants.push_back(HexCell(table, row, variants.substr(start, end - start)));
            start = end + 1;
        }
        // Checked before the palette is added, or it would find itself.
        if (catalogue.Theme(theme.id))
            throw ContentError(table.file(), table.Where(row) + ": theme " + std::to_string(theme.id) + " twice");
        catalogue.themes.push_back(std::move(theme));
    }
}

}  // namespace

// Colour 0 is the main colour and higher numbers count the variants from 1, wrapping round. With
// three variants, colour 3 is the last and colour 4 is the first again. A theme without variants
// always gives its main colour.
Colour ThemePalette::Variant(int colour) const {
    if (colour <= 0 || variants.empty()) return main;
    return variants[std::size_t(colour - 1) % variants.size()];
}

// Returns null for an unknown id. The pointer leads into the `themes` vector, so it must not be
// kept while themes are added or the list is replaced.
const ThemePalette* Catalogue::Theme(int id) const {
    for (const ThemePalette& theme : themes)
        if (theme.id == id) return &theme;
    return nullptr;
}

// Like Theme, this gives null when nothing matches and a pointer that lasts only until
// `decorations` changes.
const DecorationRow* Catalogue::Decoration(int id) const {
    for (const DecorationRow& row : decorations)
        if (row.id == id) return &row;
    return nullptr;
}

// The texts fill CatalogueTexts by position, so their order here must follow its fields. Only the
// palettes come from the catalogue folder; the other tables come from `configs`.
Catalogue Catalogue::Load(const std::filesystem::path& configs, const std::filesystem::path& catalogue) {
    return Parse({ReadTextFile(catalogue / "themes.tsv"), ReadTextFile(configs / "ConfigDeco.tsv"),
                  ReadTextFile(configs / "ConfigDecoColor.tsv"), ReadTextFile(configs / "ConfigDecoTheme.tsv"),
                  ReadTextFile(configs / "ConfigShop.tsv"), ReadTextFile(configs / "ConfigRoomType.tsv")},
                 configs, catalogue);
}

Catalogue Catalogue::Parse(const CatalogueTexts& texts, const std::filesystem::path& configs,
                           const std::filesystem::path& catalogueFolder) {
    Catalogue catalogue;
    ReadPalettes(catalogue, TableText::Parse(texts.palettes, catalogueFolder / "themes.tsv"));

    // Only the themes the game names are drawn; each needs a palette.
    const TableText themes = TableText::Parse(texts.themes, configs / "ConfigDecoTheme.tsv");
    // Palettes are copied out in the order of the game's table. They must be copies, since the
    // assignment after the loop replaces the vector that `palette` points into.
    std::vector<ThemePalette> named;
    for (std::size_t row = 0; row < themes.size(); ++row) {
        const int id = themes.Int(row, "Id");
        const ThemePalette* palette = catalogue.Theme(id);
        if (!palette)
            throw ContentError(themes.file(), themes.Where(row) + ": theme " + std::to_string(id) + " has no palette");
        named.push_back(*palette);
    }
    // From here on Theme finds only named themes, so a decoration whose theme has a palette but is
    // missing from ConfigDecoTheme is rejected below.
    catalogue.themes = std::move(named);

    const TableText decorations = TableText::Parse(texts.decorations, configs / "ConfigDeco.tsv");
    for (std::size_t row = 0; row < decorations.size(); ++row) {
        DecorationRow deco;
        deco.id = decorations.Int(row, "Id");
        deco.theme = decorations.Int(row, "ThemeId");
        deco.size = {decorations.Number(row, "SizeX"), decorations.Number(row, "SizeY"), decorations.Number(row, "SizeZ")};
        // Rugs lie flat: no height.
        if (deco.size.x <= 0 || deco.size.y <= 0 || deco.size.z < 0 || deco.size.x > 60 || deco.size.y > 60 ||
            deco.size.z > 60)
            throw ContentError(decorations.file(), decorations.Where(row) + ": sizes must be from above 0 to 60");
        deco.wall = decorations.Bool(row, "IsWallHang");
        deco.backLikeFront = decorations.Bool(row, "BackLikeFront");
        if (!catalogue.Theme(deco.theme))
            throw ContentError(decorations.file(), decorations.Where(row) + ": no theme " + std::to_string(deco.theme));
        if (catalogue.Decoration(deco.id))
            throw ContentError(decorations.file(), decorations.Where(row) + ": decoration " + std::to_string(deco.id) + " twice");
        catalogue.decorations.push_back(std::move(deco));
    }

    const TableText colours = TableText::Parse(texts.colours, configs / "ConfigDecoColor.tsv");
    for (std::size_t row = 0; row < colours.size(); ++row) {
        const int id = colours.Int(row, "DecoId"), colour = colours.Int(row, "ColorId");
        // Searched by hand because Decoration returns a const pointer, and the colour list has to
        // be extended here.
        auto deco = std::find_if(catalogue.decorations.begin(), catalogue.decorations.end(),
                                 [id](const DecorationRow& d) { return d.id == id; });
        if (deco == catalogue.decorations.end())
            throw ContentError(colours.file(), colours.Where(row) + ": no decoration " + std::to_string(id));
        if (colour < 0)
            throw ContentError(colours.file(), colours.Where(row) + ": colour numbers start at 0");
        // Colour 0 is the plain look (the strip's way back to it): no sprites of its own.
        if (colour == 0) continue;
        // A repeated colour is dropped quietly, unlike a repeated decoration, and the rest keep
        // the order of the table.
        if (std::find(deco->colours.begin(), deco->colours.end(), colour) == deco->colours.end())
            deco->colours.push_back(colour);
    }

    // The shop and room type tables may be empty and are then skipped; the tables above are parsed
    // in every case.
    if (!texts.shop.empty()) {
        const TableText shop = TableText::Parse(texts.shop, configs / "ConfigShop.tsv");
        std::map<std::string, int> tiers;
        for (std::size_t row = 0; row < shop.size(); ++row) {
            const std::string kind = shop.Text(row, "Type");
            // Numbers the rows within their own kind, from 0 in table order, as a new map entry
            // starts at zero. Kinds A, B, A get tiers 0, 0 and 1, so reordering rows changes the
            // tiers.
            catalogue.shopIcons.push_back({std::to_string(shop.Int(row, "IdIcon")), kind, tiers[kind]++});
        }
    }
    if (!texts.roomTypes.empty()) {
        // The furniture that stands for each kind of room.
        static const std::map<std::string, int> kPictured = {
            {"Chandelier", 113}, {"Salon", 145}, {"Plant", 111}, {"Bathtube", 129}, {"Lavabo", 131}, {"Desk", 162},
            {"Bat", 165},        {"Bench", 168}, {"Fence", 115}, {"Stove", 150},    {"Bed", 101},    {"Door", 119},
            {"Table", 102},      {"Cover", 116}, {"Bookshelf", 175}, {"Swing", 170}};
        const TableText types = TableText::Parse(texts.roomTypes, configs / "ConfigRoomType.tsv");
        for (std::size_t row = 0; row < types.size(); ++row) {
            // An IconType not listed above stops the load, so a new kind of room needs an entry in
            // kPictured first. Several room types may share one picture.
            const auto pictured = kPictured.find(types.Text(row, "IconType"));
            if (pictured == kPictured.end())
                throw ContentError(types.file(), types.Where(row) + ": no picture for IconType \"" +
                                                     types.Text(row, "IconType") + "\"");
            catalogue.roomTypeIcons.push_back({types.Int(row, "Id"), pictured->second});
        }
    }
    return catalogue;
}

}  // namespace content::generator

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/generator/Catalogue.h"
#include "content/generator/RoomComposer.h"

namespace content::generator {

// One map bundle: its name (also the name of its map text and of its picture), the map in the deco JSON
// form, and the rooms to draw: one picture per entry, named by the entry's name. A room bundle draws its
// one room under the bundle's name; a theme map draws the whole theme under its id and each room under the
// room id, all with one pivot so that they lie on each other as in the theme.
struct MapBundle {
    struct Picture {
        std::string name;
        nlohmann::ordered_json map;
    };
    std::string name;
    nlohmann::ordered_json map;
    std::vector<Picture> pictures;
    // Theme maps: every picture shares the frame of the whole theme.
    bool sharedFrame = false;
};

// The game's maps, made from the few authored layouts in content/maps/layouts/: maps.tsv names the layout
// of every room, challenge, find-out room, wonder and default home layout, and every room theme gets a map
// of its rooms set apart. A layout's decorations are turned into the map's decoration themes.
class RoomMaps {
public:
    // Throws ContentError for a map the tables name and maps.tsv does not (or the other way round), a
    // missing layout, or a layout that is not the deco JSON form with plain level keys and an Info on
    // every record.
    static std::vector<MapBundle> Make(const Catalogue& catalogue, const std::filesystem::path& configs,
                                       const std::filesystem::path& maps);

    // A layout text: the deco JSON form with plain level keys and an Info holding an object with an Id on
    // every record. Throws ContentError (naming `file`) for anything else.
    static nlohmann::ordered_json ParseLayout(const std::string& text, const std::filesystem::path& file);

    // The decorations of a map as placed pieces, level by level in record order (rooms left out). With
    // `finished` every piece shows its decoration; otherwise the ones still to place show as silhouettes.
    static std::vector<Placement> Placements(const Catalogue& catalogue, const nlohmann::ordered_json& map,
                                             bool finished);

    // The map text: one record per line, levels in ascending order.
    static std::string Text(const nlohmann::ordered_json& map);

    // The decoration of the same deco type and size in the first of `themes` that has one, else `id`.
    static int Retheme(const Catalogue& catalogue, int id, const std::vector<int>& themes);
};

}  // namespace content::generator

/*
 * Builds the room maps from layout files and config tables, and turns maps into placements or
 * text. Make checks each layout as it is parsed, moves its decorations into the room's themes,
 * varies repeated layouts, and then joins the finished rooms into one map per room theme. A map is
 * a JSON object from level number to records; a record with a Size is a room, one without is a
 * decoration, and its Info is itself JSON text. Helpers after ParseLayout read records without
 * checking them again, so maps must have passed it first.
 */
#include "content/generator/RoomMaps.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "content/generator/TableText.h"
#include "content/tool/ContentError.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace content::generator {

namespace {

// Rooms of a theme map stand this many cells apart, two to a row.
constexpr int kThemeRoomStep = 40;

// The level number of a plain decimal key ("1", never "01" or "+1"), or -1.
int LevelOf(const std::string& key) {
    // from_chars accepts "01" and reads 1, so the number is written back and compared with the
    // key. A negative key such as "-5" does come back as -5, which callers refuse as below 0.
    int level = -1;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
    if (error != std::errc() || end != key.data() + key.size() || std::to_string(level) != key) return -1;
    return level;
}

// A missing vector or axis passes, since Vector reads it as 0.
bool IsVector(const Json& record, const char* member) {
    if (!record.contains(member)) return true;
    const Json& v = record[member];
    if (!v.is_object()) return false;
    for (const char* axis : {"X", "Y", "Z"})
        if (v.contains(axis) && !v[axis].is_number()) return false;
    return true;
}

// Missing members pass here too; readers supply their own defaults.
bool IsInt(const Json& object, const char* member) {
    return !object.contains(member) || object[member].is_number_integer();
}

// Checks the deco JSON form our maps keep to: plain level keys, arrays of records, every record with an
// Info text holding a JSON object with an Id, and every member of the kind its readers take.
void CheckMap(const Json& map, const fs::path& file) {
    if (!map.is_object()) throw ContentError(file, "is not an object of levels");
    for (const auto& [key, records] : map.items()) {
        if (LevelOf(key) < 0) throw ContentError(file, "level key \"" + key + "\" is not a plain level number");
        if (!records.is_array()) throw ContentError(file, "level " + key + " is not an array");
        for (const Json& record : records) {
            if (!record.is_object() || !record.contains("Info") || !record["Info"].is_string())
                throw ContentError(file, "level " + key + " has a record without Info");
            // With exceptions off, broken text gives a discarded value, which is no object and so
            // fails the next check with the file and level named.
            const Json info = Json::parse(record["Info"].get<std::string>(), nullptr, false);
            if (!info.is_object() || !info.contains("Id") || !info["Id"].is_number_integer())
                throw ContentError(file, "level " + key + " has an Info that is not an object with an Id");
            const bool infoKinds = IsInt(info, "Color") && IsInt(info, "FillIndex") &&
                                   (!info.contains("IsStatic") || info["IsStatic"].is_boolean()) &&
                                   (!info.contains("ShadowColor") || info["ShadowColor"].is_string());
            // Varied flips the lowest bit of the direction, which pairs 0 with 1 and 2 with 3 only
            // inside this range.
            const bool recordKinds = IsVector(record, "Position") && IsVector(record, "Size") &&
                                     IsInt(record, "WorldDirect") && IsInt(record, "Group") &&
                                     (!record.contains("WorldDirect") || (record["WorldDirect"] >= 0 && record["WorldDirect"] <= 3));
            if (!infoKinds || !recordKinds)
                throw ContentError(file, "level " + key + " has a record member of the wrong kind");
        }
    }
}

// Levels in ascending order of their numbers.
std::vector<std::pair<int, const Json*>> Levels(const Json& map) {
    // The pointers lead into `map`, so it must outlive the list and not be changed meanwhile.
    // Sorting by number puts level 2 before level 10, which text order would not.
    std::vector<std::pair<int, const Json*>> levels;
    for (const auto& [key, records] : map.items()) levels.emplace_back(LevelOf(key), &records);
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return levels;
}

IsoPoint Vector(const Json& record, const char* member) {
    if (!record.contains(member)) return {};
    const Json& v = record[member];
    return {v.value("X", 0.0), v.value("Y", 0.0), v.value("Z", 0.0)};
}

void SetVector(Json& record, const char* member, const IsoPoint& p) {
    // A zero vector is left out altogether, and Vector reads the missing member back as zero.
    if (p.x == 0 && p.y == 0 && p.z == 0) {
        record.erase(member);
        return;
    }
    // Whole numbers are stored as integers, so the text has 3 and not 3.0.
    auto number = [](double v) { return v == double(int(v)) ? Json(int(v)) : Json(v); };
    record[member] = Json{{"X", number(p.x)}, {"Y", number(p.y)}, {"Z", number(p.z)}};
}

// An Info text in the order the game writes its members: Id, Color, IsStatic, ShadowColor, FillIndex, each
// only when it has a value.
std::string InfoText(const Json& info) {
    // Starting from an empty object drops members not named here. FillIndex 0 is a real value and
    // stays, while Color 0 means no colour and goes.
    Json out = Json::object();
    out["Id"] = info["Id"];
    if (info.value("Color", 0) > 0) out["Color"] = info["Color"];
    if (info.value("IsStatic", false)) out["IsStatic"] = true;
    if (!info.value("ShadowColor", std::string()).empty()) out["ShadowColor"] = info["ShadowColor"];
    if (info.value("FillIndex", -1) >= 0) out["FillIndex"] = info["FillIndex"];
    return out.dump();
}

// The layout with every decoration turned into the themes, and moved by `offset`.
Json Rethemed(const Catalogue& catalogue, const Json& layout, const std::vector<int>& themes, const IsoPoint& offset) {
    Json map = Json::object();
    for (const auto& [level, records] : Levels(layout)) {
        Json& out = map[std::to_string(level)] = Json::array();
        // Each record is a copy, so the layout itself stays unchanged.
        for (Json record : *records) {
            const IsoPoint p = Vector(record, "Position");
            SetVector(record, "Position", {p.x + offset.x, p.y + offset.y, p.z + offset.z});
            // Room records are only moved; their Info holds no decoration to turn.
            if (!record.contains("Size")) {
                Json info = Json::parse(record["Info"].get<std::string>());
                const int id = RoomMaps::Retheme(catalogue, info["Id"].get<int>(), themes);
                info["Id"] = id;
                const DecorationRow* row = catalogue.Decoration(id);
                const int colour = info.value("Color", 0);
                // The new decoration may not come in the old colour. A colour its row doesn't list
                // is dropped, which then reads as 0; so is any colour of an id the catalogue
                // doesn't know.
                if (colour > 0 && (!row || std::find(row->colours.begin(), row->colours.end(), colour) == row->colours.end()))
                    info.erase("Color");
                record["Info"] = InfoText(info);
            }
            out.push_back(std::move(record));
        }
    }
    return map;
}

// The `variation`-th map of a layout, so that rooms sharing a layout differ: odd ones are mirrored about
// the room's diagonal (x and y swap, directions 0 and 1 swap, 2 and 3 swap), which keeps every placement
// valid in a square room, and every decoration with colours moves `variation` colours on.
Json Varied(const Catalogue& catalogue, Json map, int variation) {
    if (variation == 0) return map;
    for (auto& [level, records] : map.items())
        for (Json& record : records) {
            if (variation % 2 == 1) {
                // Swapping the corner and the direction's parity together mirrors the covered
                // cells exactly. A 2 x 1 piece at (3, 5) in direction 0 covers x 3 to 5 and y 5 to
                // 6; at (5, 3) in direction 1 it covers x 5 to 6 and y 3 to 5.
                const IsoPoint p = Vector(record, "Position");
                SetVector(record, "Position", {p.y, p.x, p.z});
                if (record.contains("Size")) {
                    const IsoPoint size = Vector(record, "Size");
                    SetVector(record, "Size", {size.y, size.x, size.z});
                }
                // Flipping the lowest bit swaps 0 with 1 and 2 with 3. Direction 0 is the default,
                // so it is erased and not written.
                const int direct = record.value("WorldDirect", 0) ^ 1;
                if (record.contains("Size")) record.erase("WorldDirect");
                else if (direct == 0) record.erase("WorldDirect");
                else record["WorldDirect"] = direct;
            }
            if (record.contains("Size")) continue;
            Json info = Json::parse(record["Info"].get<std::string>());
            const DecorationRow* row = catalogue.Decoration(info["Id"].get<int>());
            if (!row || row->colours.empty()) continue;
            // Colour 0 and each of the row's colours in turn.
            std::vector<int> shades = {0};
            shades.insert(shades.end(), row->colours.begin(), row->colours.end());
            const auto at = std::find(shades.begin(), shades.end(), info.value("Color", 0));
            // An unlisted colour counts as colour 0. With colours 1 and 2 the shades are 0, 1, 2,
            // so colour 1 moved on by 2 wraps round to 0, and InfoText then leaves Color out.
            const std::size_t next = (std::size_t(at == shades.end() ? 0 : at - shades.begin()) + std::size_t(variation)) % shades.size();
            info["Color"] = shades[next];
            record["Info"] = InfoText(info);
        }
    return map;
}

// What a config table says of a room: its themes, used when maps.tsv gives none, and the table's
// name for error messages.
struct Named {
    std::vector<int> themes;
    std::string table;
};

void ReadNamed(std::map<std::string, Named>& named, const fs::path& configs, const char* table) {
    const TableText rows = TableText::Load(configs / (std::string(table) + ".tsv"));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // A find-out room shares its bundle with the road room of the same id.
        named.try_emplace(rows.Text(row, "Id"), Named{rows.IntList(row, "AllThemes"), table});
    }
}

}  // namespace

// Throws ContentError for text that isn't JSON or breaks the map's form, so a returned map can be
// read without further checks.
Json RoomMaps::ParseLayout(const std::string& text, const fs::path& file) {
    const Json map = Json::parse(text, nullptr, false);
    if (map.is_discarded()) throw ContentError(file, "is not JSON");
    CheckMap(map, file);
    return map;
}

// Tries the themes in order and takes the first counterpart that exists, belongs to the theme and
// has the same size and wall setting, so it fits the same place. For type 101 and theme 99003 the
// candidate is 1011003. An unknown id, an empty theme list or no match gives the id back
// unchanged.
int RoomMaps::Retheme(const Catalogue& catalogue, int id, const std::vector<int>& themes) {
    const DecorationRow* row = catalogue.Decoration(id);
    if (!row) return id;
    for (int theme : themes) {
        const int candidate = row->type() * 10000 + 1000 + (theme - 99000);
        const DecorationRow* other = catalogue.Decoration(candidate);
        if (other && other->theme == theme && other->wall == row->wall && other->size.x == row->size.x &&
            other->size.y == row->size.y && other->size.z == row->size.z)
            return candidate;
    }
    return id;
}

std::vector<MapBundle> RoomMaps::Make(const Catalogue& catalogue, const fs::path& configs, const fs::path& maps) {
    std::map<std::string, Named> named;
    // The order counts: an id found in two tables keeps the themes of the first one.
    for (const char* table : {"ConfigRoom", "ConfigRoomChallenge", "ConfigFindout", "ConfigWonder"})
        ReadNamed(named, configs, table);

    const TableText list = TableText::Load(maps / "maps.tsv");
    std::vector<MapBundle> bundles;
    std::map<std::string, const Json*> roomMaps;
    std::set<std::string> listed;
    std::map<std::string, int> uses;  // maps made so far from each layout
    for (std::size_t row = 0; row < list.size(); ++row) {
        const std::string name = list.Text(row, "bundle");
        // Names must be unique, since roomMaps later finds a room's map by its name.
        if (!listed.insert(name).second) throw ContentError(list.file(), list.Where(row) + ": " + name + " twice");
        std::vector<int> themes = list.IntList(row, "themes");
        const auto table = named.find(name);
        if (themes.empty()) {
            if (table == named.end())
                throw ContentError(list.file(), list.Where(row) + ": " + name + " is no table's room; give its themes");
            themes = table->second.themes;
        }
        const fs::path layout = maps / "layouts" / (list.Text(row, "layout") + ".json");
        MapBundle bundle;
        bundle.name = name;
        // The count rises with each use of a layout: the first room gets it as it is, the second
        // mirrored with colours one step on, the third unmirrored with colours two steps on.
        bundle.map = Varied(catalogue, Rethemed(catalogue, ParseLayout(ReadTextFile(layout), layout), themes, {}),
                            uses[list.Text(row, "layout")]++);
        bundle.pictures.push_back({name, bundle.map});
        bundles.push_back(std::move(bundle));
    }
    // The check the other way round: every table row needs a map. It also guarantees that the
    // lookup of ConfigRoom ids below succeeds.
    for (const auto& [name, entry] : named)
        if (!listed.count(name))
            throw ContentError(list.file(), entry.table + " row " + name + " has no map");
    // These pointers are taken only once `bundles` is complete, because adding to it could move
    // the maps. For the same reason the theme maps gather in a list of their own until the last
    // lookup is done.
    for (const MapBundle& bundle : bundles) roomMaps[bundle.name] = &bundle.map;

    // One map per room theme: its rooms, in table order, two to a row, each with its decorations.
    const TableText rooms = TableText::Load(configs / "ConfigRoom.tsv");
    const TableText roomThemes = TableText::Load(configs / "ConfigRoomTheme.tsv");
    std::vector<MapBundle> themeBundles;
    for (std::size_t t = 0; t < roomThemes.size(); ++t) {
        MapBundle theme;
        theme.name = roomThemes.Text(t, "Id");
        theme.map = Json::object();
        theme.sharedFrame = true;
        int index = 0;
        for (std::size_t r = 0; r < rooms.size(); ++r) {
            if (rooms.Text(r, "ThemeId") != theme.name) continue;
            const std::string id = rooms.Text(r, "Id");
            // Rooms fill the grid row by row: index 1 stands at (40, 0), index 2 at (0, 40) and
            // index 3 at (40, 40).
            const IsoPoint offset{double(kThemeRoomStep * (index % 2)), double(kThemeRoomStep * (index / 2)), 0};
            ++index;
            // With no themes given, the decorations keep their ids and are only moved.
            Json placed = Rethemed(catalogue, *roomMaps.at(id), {}, offset);
            // The room record carries the room id, by which the theme scene finds its row.
            for (Json& room : placed["0"]) room["Info"] = Json{{"Id", std::stoi(id)}}.dump();
            // Records are copied into the theme's map before `placed` is moved into the room's own
            // picture.
            for (const auto& [level, records] : placed.items())
                for (const Json& record : records) theme.map[level].push_back(record);
            theme.pictures.push_back({id, std::move(placed)});
        }
        if (index == 0) throw ContentError(roomThemes.file(), roomThemes.Where(t) + ": room theme " + theme.name + " has no rooms");
        // Plain order of levels in the text.
        Json sorted = Json::object();
        // The records are copied because the pointers lead into theme.map, which the next
        // statement replaces.
        for (const auto& [level, records] : Levels(theme.map)) sorted[std::to_string(level)] = *records;
        theme.map = std::move(sorted);
        // The picture of the whole theme goes in front of those of its rooms.
        theme.pictures.insert(theme.pictures.begin(), {theme.name, theme.map});
        themeBundles.push_back(std::move(theme));
    }
    for (MapBundle& theme : themeBundles) bundles.push_back(std::move(theme));
    return bundles;
}

// Lists the decorations by ascending level, skipping room records and ids the catalogue doesn't
// know.
std::vector<Placement> RoomMaps::Placements(const Catalogue& catalogue, const Json& map, bool finished) {
    std::vector<Placement> placements;
    for (const auto& [level, records] : Levels(map))
        for (const Json& record : *records) {
            if (record.contains("Size")) continue;
            const Json info = Json::parse(record["Info"].get<std::string>());
            const DecorationRow* row = catalogue.Decoration(info.value("Id", 0));
            if (!row) continue;
            // A static decoration, or one with a fill index of 0 or more, already stands in the
            // room. The others become silhouettes, unless the finished room is asked for.
            const bool placed = info.value("IsStatic", false) || info.value("FillIndex", -1) >= 0;
            placements.push_back({row, info.value("Color", 0), Vector(record, "Position"),
                                  record.value("WorldDirect", 0), !finished && !placed});
        }
    return placements;
}

// Writes one record per line with levels in number order, so equal maps whose records list their
// members in the same order give equal text. A comma follows all but the last entry, and an empty
// map gives just the two braces on their own lines.
std::string RoomMaps::Text(const Json& map) {
    std::string text = "{\n";
    const auto levels = Levels(map);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        text += " \"" + std::to_string(levels[i].first) + "\": [\n";
        const Json& records = *levels[i].second;
        for (std::size_t r = 0; r < records.size(); ++r)
            text += "  " + records[r].dump() + (r + 1 < records.size() ? ",\n" : "\n");
        text += std::string(" ]") + (i + 1 < levels.size() ? ",\n" : "\n");
    }
    return text + "}\n";
}

}  // namespace content::generator

#pragma once
// MapManagerRoomInside: one room entry of a theme map, as the menu and the theme pictures read it. A theme
// map is the decoration JSON form read with whole-number sizes and positions (a fraction is rounded, halves
// to even): a text key per level ("0" holds the rooms), each an array of entries.
//
//   std::string error;
//   MapManagerRoomInside::ThemeMap map;
//   if (auto read = MapManagerRoomInside::ReadThemeMap(text, &error)) map = std::move(*read);
//   for (const MapManagerRoomInside& room : map["0"]) Show(room.GetId());

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmo {

class MapManagerRoomInside {
public:
    struct RoomSize {
        int X = 0;
        int Y = 0;
        // "X" and "Y", each only when not 0; none when both are 0.
        std::optional<nlohmann::ordered_json> ToJsonObject() const;
    };
    struct RoomPosition {
        int X = 0;
        int Y = 0;
        std::optional<nlohmann::ordered_json> ToJsonObject() const;
    };
    // Level key to the entries of that level, in the text's order.
    using ThemeMap = std::map<std::string, std::vector<MapManagerRoomInside>>;

    std::optional<std::string> Info;  // the deco info JSON; its Id is the room id
    RoomSize Size;
    RoomPosition Position;
    int Group = 0;

    // The theme the entry was read for; set by the theme picture.
    int ParentThemeId() const { return parentTheme_; }
    void SetParentThemeId(int theme) { parentTheme_ = theme; }

    // The Id member of Info in decimal: the room id, the name of its sprite. Empty for an info that is no
    // JSON object with a whole-number Id; none without an Info.
    std::optional<std::string> GetId() const;
    // "Info" when not empty, "Size" and "Position" when they have a member that is not 0, "Group" when 0
    // or more.
    nlohmann::ordered_json ToJsonObject() const;
    // Info, the size, "Position:", X, Y and Group, one log line each.
    void ShowInfo() const;

    // A theme map text read. None, with why in `error`, for a text that is no JSON object of arrays of
    // entries, or an entry member of the wrong kind (a size or position member that is no number in the
    // int range, a Group that is no whole int, an Info that is not a string). Unknown members are skipped; absent ones keep their
    // defaults.
    static std::optional<ThemeMap> ReadThemeMap(std::string_view text, std::string* error = nullptr);

private:
    int parentTheme_ = 0;
};

}  // namespace velmo

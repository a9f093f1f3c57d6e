#pragma once
// The home room the hive's pictures show: the decorations of the default home layout 200000 over the
// tiles "2201001_0" and the configured wallpaper "2301003_1". The default layout also lists the floor
// and the walls as single decorations; in a home room those are the two groups, so they are left out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Hive/HiveRoomLayout.h"
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"

namespace velmo::testing {

inline const std::vector<std::string> kSampleGroups = {"2201001_0", "2301003_1"};

// The saved layout of the sample room made from the default layout's text; empty when it cannot be read.
inline std::string SampleLayout(std::string_view defaultLayout) {
    const std::optional<HiveRoomLayout::Levels> levels = HiveRoomLayout::Read(defaultLayout);
    if (!levels) return "";
    nlohmann::ordered_json layout = nlohmann::ordered_json::object();
    for (const auto& [level, records] : *levels)
        for (const HiveRoomLayout::Record& record : records) {
            const int type = UIHiveDecoFilters::GetDecoType(record.Info.Id);
            if (type == 220 || type == 230 || type == 240) continue;
            layout[std::to_string(level)].push_back(HiveRoomLayout::RecordJson(record.Data));
        }
    return layout.dump();
}

}  // namespace velmo::testing

/*
 * Gathers the name and row count of each table into one vector, so that a test can compare all of
 * them at once or loop over them. The counts are read at the moment of the call from the tables of
 * the current engine, and are 0 for tables that have not been loaded.
 */
#pragma once
// The row count of every table of the configuration manager, by table name in declaration order.

#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"

namespace velmo::testing {

inline std::vector<std::pair<std::string, std::size_t>> RowCounts() {
    using M = ConfigManager;
    // The names are those of the tables, not of the texts they load from: ConfigDecoGacha counts
    // rows that came from the text ConfigGachaRate. A table added to the manager needs a line here
    // too, or the tests built on this list will pass without looking at it.
    return {{"ConfigRoom", M::ConfigRoom().Records().size()},
            {"ConfigRoomType", M::ConfigRoomType().Records().size()},
            {"ConfigRoomTheme", M::ConfigRoomTheme().Records().size()},
            {"ConfigDeco", M::ConfigDeco().Records().size()},
            {"ConfigDecoColor", M::ConfigDecoColor().Records().size()},
            {"ConfigDecoTheme", M::ConfigDecoTheme().Records().size()},
            {"ConfigDecoArea", M::ConfigDecoArea().Records().size()},
            {"ConfigHiveShop", M::ConfigHiveShop().Records().size()},
            {"ConfigHiveThemeUnlock", M::ConfigHiveThemeUnlock().Records().size()},
            {"ConfigHiveDecoGroup", M::ConfigHiveDecoGroup().Records().size()},
            {"ConfigHiveRoom", M::ConfigHiveRoom().Records().size()},
            {"ConfigShop", M::ConfigShop().Records().size()},
            {"ConfigGacha", M::ConfigGacha().Records().size()},
            {"ConfigDecoGacha", M::ConfigDecoGacha().Records().size()},
            {"ConfigWonder", M::ConfigWonder().Records().size()},
            {"ConfigRoomChallenge", M::ConfigRoomChallenge().Records().size()},
            {"ConfigLevelChallenge", M::ConfigLevelChallenge().Records().size()},
            {"ConfigFindout", M::ConfigFindout().Records().size()},
            {"ConfigFindoutReward", M::ConfigFindoutReward().Records().size()},
            {"ConfigDecoGachaFindout", M::ConfigDecoGachaFindout().Records().size()},
            {"ConfigRateDecoCard", M::ConfigRateDecoCard().Records().size()}};
}

}  // namespace velmo::testing

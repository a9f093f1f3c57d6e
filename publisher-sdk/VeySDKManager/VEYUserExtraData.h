#pragma once
// VEYUserExtraData: the player's role data as the channel receives it. Texts may be unset (null), apart
// from an empty text; times are milliseconds.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct VEYUserExtraData {
    int dataType = 0;
    std::optional<std::string> roleID;
    std::optional<std::string> roleName;
    std::optional<std::string> roleLevel;
    int serverID = 0;
    std::optional<std::string> serverName;
    int moneyNum = 0;
    std::int64_t roleCreateTime = 0;
    std::int64_t roleLevelUpTime = 0;
    std::optional<std::string> vip;
    int roleGender = 0;
    std::optional<std::string> professionID;
    std::optional<std::string> professionName;
    std::optional<std::string> power;
    std::optional<std::string> partyID;
    std::optional<std::string> partyName;

    // One member per field, in field order; numbers as numbers, unset texts as null.
    nlohmann::ordered_json ToJson() const;
};

#pragma once
// VEYUserExtraDataBuilder: makes the role data submitted to the channel. Left at 0, roleCreateTime and
// roleLevelUpTime each become the local wall-clock milliseconds (Builder::LocalWallClockMs); an empty
// vip becomes "0", an empty profession id or name, power, party id or name "1".
//
//   VEYUserExtraDataBuilder b;
//   b.roleID = "42"; b.roleName = "Mia"; b.roleLevel = "7";
//   VeySDKManager::Instance()->submitExtraData(b.builder());

#include <cstdint>
#include <optional>
#include <string>

#include "publisher-sdk/VeySDKManager/Builder.h"
#include "publisher-sdk/VeySDKManager/VEYUserExtraData.h"

class VEYUserExtraDataBuilder : public Builder<VEYUserExtraData> {
public:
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

    // Fills the defaults into this builder, then copies it into a new record.
    VEYUserExtraData builder() override;
};

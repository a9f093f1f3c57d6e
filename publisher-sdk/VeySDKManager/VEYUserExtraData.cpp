/*
 * Turns a role record into the JSON object that a back end sends; ordered_json keeps members in
 * the order of assignment, so the order of the lines below is the order in the text.
 */
#include "publisher-sdk/VeySDKManager/VEYUserExtraData.h"

#include "publisher-sdk/VeySDKManager/JsonText.h"

nlohmann::ordered_json VEYUserExtraData::ToJson() const {
    nlohmann::ordered_json j;
    // Numbers are written even when left at their default, so an untouched record still carries
    // "dataType":0.
    j["dataType"] = dataType;
    j["roleID"] = JsonText::TextOrNull(roleID);
    j["roleName"] = JsonText::TextOrNull(roleName);
    j["roleLevel"] = JsonText::TextOrNull(roleLevel);
    j["serverID"] = serverID;
    j["serverName"] = JsonText::TextOrNull(serverName);
    j["moneyNum"] = moneyNum;
    j["roleCreateTime"] = roleCreateTime;
    j["roleLevelUpTime"] = roleLevelUpTime;
    j["vip"] = JsonText::TextOrNull(vip);
    j["roleGender"] = roleGender;
    j["professionID"] = JsonText::TextOrNull(professionID);
    j["professionName"] = JsonText::TextOrNull(professionName);
    j["power"] = JsonText::TextOrNull(power);
    j["partyID"] = JsonText::TextOrNull(partyID);
    j["partyName"] = JsonText::TextOrNull(partyName);
    return j;
}

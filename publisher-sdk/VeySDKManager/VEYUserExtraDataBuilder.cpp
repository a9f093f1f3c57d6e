/*
 * Completes the role data and copies it field by field into a new record, so later changes to the
 * builder do not reach a record already made.
 */
#include "publisher-sdk/VeySDKManager/VEYUserExtraDataBuilder.h"

VEYUserExtraData VEYUserExtraDataBuilder::builder() {
    // The filled-in time stays in the builder: a second builder() call on the same object reuses
    // it and does not read the clock again.
    if (roleCreateTime == 0) roleCreateTime = LocalWallClockMs();
    if (roleLevelUpTime == 0) roleLevelUpTime = LocalWallClockMs();
    DefaultIfEmpty(vip, "0");
    DefaultIfEmpty(professionID, "1");
    DefaultIfEmpty(professionName, "1");
    DefaultIfEmpty(power, "1");
    DefaultIfEmpty(partyID, "1");
    DefaultIfEmpty(partyName, "1");

    VEYUserExtraData role;
    role.dataType = dataType;
    role.roleID = roleID;
    role.roleName = roleName;
    role.roleLevel = roleLevel;
    role.serverID = serverID;
    role.serverName = serverName;
    role.moneyNum = moneyNum;
    role.roleCreateTime = roleCreateTime;
    role.roleLevelUpTime = roleLevelUpTime;
    role.vip = vip;
    role.roleGender = roleGender;
    role.professionID = professionID;
    role.professionName = professionName;
    role.power = power;
    role.partyID = partyID;
    role.partyName = partyName;
    return role;
}

#pragma once
// SaveIdentifier: the keys of the player's save entries, one entry per record (wonders and home rooms have
// one each, the id or index written straight after the name).

#include <string>
#include <string_view>

namespace velmo {

struct SaveIdentifier {
    static constexpr std::string_view Properties = "PropertiesModel";
    static constexpr std::string_view Energy = "EnergyModel";
    static constexpr std::string_view Inventory = "InventoryModel";
    static constexpr std::string_view Social = "SocialModel";
    static constexpr std::string_view Room = "RoomModel";
    static constexpr std::string_view RoomType = "RoomTypeModel";
    static constexpr std::string_view RoomTheme = "RoomThemeModel";
    static constexpr std::string_view RoomChallenge = "RoomChallenge";
    static constexpr std::string_view Findout = "Findout";
    static constexpr std::string_view Tutorial = "TutorialModel";
    static constexpr std::string_view Hive = "HiveModel";
    static constexpr std::string_view IAP = "IAPModel";

    // "WonderRoomModel12".
    static std::string WonderRoom(int wonderId) { return "WonderRoomModel" + std::to_string(wonderId); }
    // "HiveRoomModel3".
    static std::string HiveRoom(int roomIndex) { return "HiveRoomModel" + std::to_string(roomIndex); }
};

}  // namespace velmo

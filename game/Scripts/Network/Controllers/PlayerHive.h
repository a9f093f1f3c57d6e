#pragma once
// PlayerHive: the player data hub's part for the home (PlayerDatabase::Hive): a summary record (how many
// rooms, which layout version) and one record per unlocked home room, numbered 0, 1, 2 ... in unlock order.
// The home editor reads rooms as plain copies, unlocks rooms and writes a room back after an edit.
//
//   auto room = co_await hive.SafeUnlockARoom(x, y);      // none: the default layout is missing
//   if (room) { Build(*room); co_await hive.SaveHiveRoom(room->Index); co_await hive.SaveHive(); }
//   hive.UpdateRoom(index, groupIds, decoJson);            // saved at once
//
// At start a home of the old layout (version 0) is converted once: the player is paid back for its rooms
// and decorations and starts again with one fresh room. The summary is on disk with the new version before
// anything is paid, so a crash pays at most once. Rooms are only added, never replaced: a new room takes
// the next number after RoomCount even when a room could not be loaded.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "game/Scripts/Network/Models/HiveModel.h"
#include "game/Scripts/Network/Models/HiveRoomCloneModel.h"
#include "game/Scripts/Network/Models/HiveRoomModel.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerHive : public PlayerPart {
public:
    static constexpr int kFirstRoomPosX = -30;
    static constexpr int kFirstRoomPosY = -30;
    static constexpr const char* kDefaultTileGroup = "2201001_0";
    static constexpr const char* kDefaultWallGroup = "2301001_0";
    static constexpr int kCurrentHiveVersion = 170;
    static constexpr int kRefundGem = 50;
    static constexpr int kRefundCoin = 10000;
    static constexpr const char* kRefundSource = "RefundHive";

    using DecoTally = std::map<std::string, int>;

    PlayerHive() : PlayerPart("Hive") {}

    // Loads the home; converts an old one, or gives a new one its first room.
    host::Task<> Init() override;
    // Loads again, first deleting the entries when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);

    // "HiveRoomModel" followed by the number.
    static std::string GetHiveRoomModelId(int index);

    // The number of unlocked rooms (0 before the load).
    int RoomCount() const;
    // A copy of the room; none, with "Cannot get room {0}", for a number that has no room.
    std::optional<HiveRoomCloneModel> GetRoomClone(int index) const;
    // The room's record; none for a number that has no room.
    const HiveRoomModel* GetRoomModel(int index) const;

    // Adds the next room at the grid place with the default layout's tile and wallpaper, saving nothing;
    // none, adding nothing, when the layout's bundle is missing ("Wonder atlas not found!").
    host::Task<std::optional<HiveRoomCloneModel>> SafeUnlockARoom(int posX, int posY);
    // Takes back the room the last unlock added, as long as nothing has saved it (its price could not be
    // paid); false for any other number.
    bool ForgetUnsavedRoom(int index);
    // Adds the next room with the default tile and wallpaper and waits for its save, then the summary's.
    host::Task<std::optional<HiveRoomCloneModel>> UnlockARoom(int posX, int posY);
    // Replaces the room's groups (in order) and layout and starts its save; false for a number without a
    // room.
    bool UpdateRoom(int index, const std::vector<std::string>& groupIds, std::string decoJson);

    // Start the save of the summary, or of one room ("Room not exist: {0}" without it); complete at once.
    host::Task<> SaveHive();
    host::Task<> SaveHiveRoom(int index);
    // Starts the saves of the summary and then of every loaded room, in number order.
    void SaveLocal();

    // The default layout of a room number: the text 200000 + number mod 10 of the bundle of that name;
    // none when the bundle is missing.
    static host::Task<std::optional<std::string>> GetJsonDecoDefault(int id);
    // The tile (entry 8 of level "1") and wallpaper (entry 9) of a default layout as "Id_Color"; the
    // default group, with the failure logged, when the layout does not have it.
    static std::string GetTileFromJson(std::string_view json);
    static std::string GetWallFromJson(std::string_view json);

    // Counts the decorations of an old room layout into tally, by decoration id: every entry of a level
    // with a whole-number name that has a position and no size. A layout that cannot be read ends the
    // count there (what was counted stays), with the reason in `error`; false then.
    static bool CountLayoutDecorations(std::string_view decoJson, DecoTally& tally, std::string* error);

private:
    host::Task<std::optional<HiveModel>> LoadHive();
    host::Task<std::optional<HiveRoomModel>> LoadHiveRoom(int index);
    // The old home paid back and replaced by a fresh first room; nothing when it cannot be done safely.
    host::Task<> ConvertOldHive(std::weak_ptr<void> alive);
    // The next room's record with the default groups; none while the summary is not held.
    std::optional<HiveRoomModel> NewRoom(int posX, int posY, bool defaultGroups) const;
    // Puts a room made by an unlock under its number and counts it.
    HiveRoomCloneModel AddRoom(HiveRoomModel room);
    static std::string GroupFromJson(std::string_view json, std::size_t entry, const char* fallback);

    std::optional<HiveModel> hiveModel_;
    std::map<int, HiveRoomModel> dctRoomModels_;
};

}  // namespace velmo

#pragma once
// PlayerRoom: the player's progress through the main rooms (completions, best times, bonus and share
// rewards) and the claimed rewards of room types and themes, in three saved records. Type and theme states
// are derived from the tables and those records, never saved. It also prices a main room:
// its energy, its time limit and its coin reward.
//
//   database.Room().CompleteRoom(100000, 61, false, true);   // counted, best time kept, saved, event raised
//   if (database.Room().GetStatusOfRoomType(510010) == RoomTypeStatus::Completed) ...
//
// The counts behind the states (completed rooms per type and theme, the claimable and lowest-open counts)
// are kept from one change of the records to the next, since the menus ask them on every card; the
// tables do not change after they are loaded.
//
// Entries are made only when something is written to them. A record that failed to load is not held:
// its queries read as a new player's and its changes are refused (PlayerPart).

#include <optional>
#include <string>
#include <unordered_map>

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "game/Scripts/Network/Controllers/RoomThemeStatus.h"
#include "game/Scripts/Network/Controllers/RoomTypeStatus.h"
#include "game/Scripts/Network/Models/RoomModel.h"
#include "game/Scripts/Network/Models/RoomThemeModel.h"
#include "game/Scripts/Network/Models/RoomTypeModel.h"
#include "host/core/Event.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerRoom : public PlayerPart {
public:
    PlayerRoom() : PlayerPart("Room") {}

    // What a share of a room's first result pays.
    static constexpr int ShareCoinReward = 100;

    // (room id, its type id when that type is now Completed else 0, its theme id likewise).
    host::Event<int, int, int> ActionOnCompleteRoom;
    host::Event<int> ActionOnGetRoomTypeReward;
    host::Event<int> ActionOnGetRoomThemeReward;

    // The room, type and theme records, one after another.
    host::Task<> Init() override;
    // The three records together; true when any of them changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Each starts the save of one record; nobody waits for it.
    virtual host::Task<> SaveRoom();
    host::Task<> SaveRoomType();
    host::Task<> SaveRoomTheme();

    // ---- rooms ----
    virtual int TotalCompletedRoom() const;
    // instantSave is not read: every completion is saved.
    virtual void CompleteRoom(int roomId, int completedTimeSec, bool isBonus, bool instantSave = true);
    void UpdateCompletedBonus(int roomId);
    void UpdateCompletedRoomTime(int roomId, int newBestTime);
    bool IsCompletedRoom(int roomId) const;
    bool IsNeverGetCompletedBonus(int roomId) const;
    // -1 without an entry.
    int GetCompletedTime(int roomId) const;
    bool IsBetterTime(int roomId, int newCompletedTime) const;
    bool IsRoomUnlocked(int roomId) const;
    // Counts the share and answers its coins; the caller grants them.
    int ShareARoomResult(int roomId);
    int GetShareCoinReward(int roomId) const;
    bool CanGetRewardFromShare(int roomId) const;

    // ---- pricing ----
    int GetEnergyCost(int roomId) const;
    int GetTimeOutInSec(int roomId) const;
    int GetCompletedRoomCoinReward(int finishTimeSec, int roomId) const;
    // The energy rule of every room table: a row's own energy counts only when the remote value is exactly
    // DefaultRoomEnergyCost and the row asks for more than 0. rowEnergy is 0 when there is no row.
    static int EnergyCost(int roomId, int rowEnergy, int remoteValue);

    // ---- room types ----
    RoomTypeStatus GetStatusOfRoomType(int roomTypeId) const;
    const RoomTypeModel::RoomTypeData* GetRoomTypeData(int roomTypeId) const;
    bool IsCompleteRoomType(int roomTypeId) const;
    int GetCompletedRoomInType(int roomTypeId) const;
    int GetTotalRoomInType(int roomTypeId) const;
    void ClaimRoomTypeReward(int roomTypeId);
    int GetCanClaimRewardRoomTypeCount() const;
    int GetTotalRoomTypeCount() const;
    int GetLowestUnlockedRoomTypeIndex() const;

    // ---- room themes ----
    RoomThemeStatus GetStatusOfRoomTheme(int roomThemeId) const;
    const RoomThemeModel::RoomThemeData* GetRoomThemeData(int roomThemeId) const;
    bool IsCompleteRoomTheme(int roomThemeId) const;
    int GetCompletedRoomInTheme(int roomThemeId) const;
    int GetTotalRoomInTheme(int roomThemeId) const;
    float GetRoomThemeProcessRatio(int roomThemeId) const;
    void ClaimRoomThemeReward(int roomThemeId);
    int GetCanClaimRewardRoomThemeCount() const;
    bool CheckUnlockThisTheme(int themeID) const;
    int GetLowestUnlockedRoomThemeIndex() const;

private:
    // Derived from the records and the tables; dropped at every change of a record.
    struct Counts {
        int totalCompleted;  // zero: the counts are always value-initialised
        std::unordered_map<int, int> completedInType;
        std::unordered_map<int, int> completedInTheme;
        std::optional<int> claimableTypes;
        std::optional<int> claimableThemes;
        std::optional<int> lowestUnlockedType;
        std::optional<int> lowestInProcessTheme;
    };
    Counts& Derived() const;
    void Changed() { counts_.reset(); }

    const RoomModel::RoomData* FindRoom(int roomId) const;
    // Get or create; the record must be held.
    RoomModel::RoomData& RoomEntry(int roomId);
    RoomTypeModel::RoomTypeData& RoomTypeEntry(int roomTypeId);
    RoomThemeModel::RoomThemeData& RoomThemeEntry(int roomThemeId);

    // Each flag: its record was read from the store (or made new for a missing entry).
    RoomModel roomModel_;
    RoomTypeModel roomTypeModel_;
    RoomThemeModel roomThemeModel_;
    bool roomHeld_ = false;
    bool roomTypeHeld_ = false;
    bool roomThemeHeld_ = false;
    mutable std::optional<Counts> counts_;
};

}  // namespace velmo

#pragma once
// PlayerRoomChallenge: the daily room challenge in one saved record: a level, today's rooms drawn from the
// challenge pool by the level's row, their flags, and the milestone gifts claimed today.
//
//   for (const auto& room : database.Challenge().GetCurrentListRoomChallenge()) ShowCard(room);
//   database.Challenge().HandleCompletedRoom(room.ID);   // saved, then OnCompletedRoom
//
// The day changes only inside GetCurrentListRoomChallenge, when the stored UTC day number is older than
// today's: the level rises when the old list was all completed, and a new list is drawn. A record that
// failed to load is not held: the list is empty and changes are refused (PlayerPart).

#include <string_view>
#include <vector>

#include "game/Scripts/Configs/Room/DifficultyLevelType.h"
#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "game/Scripts/Network/Models/RoomChallengeModel.h"
#include "host/core/Event.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerRoomChallenge : public PlayerPart {
public:
    PlayerRoomChallenge() : PlayerPart("Challenge") {}

    using RoomChallengeData = RoomChallengeModel::RoomChallengeData;

    // What sharing a challenge room's result pays, every time.
    static constexpr int ShareCoinReward = 100;
    // Levels above this play this level's row.
    static constexpr int HighestLevelRow = 6;

    // After a room is recorded as completed and after a milestone is claimed.
    host::Event<> OnCompletedRoom;

    // Loads the record; draws nothing.
    host::Task<> Init() override;
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Starts the save; nobody waits for it.
    host::Task<> SaveRoomChallenge();

    // Runs the day change first when the stored day is older than today; today's rooms in draw order.
    std::vector<RoomChallengeData> GetCurrentListRoomChallenge();
    int GetCurrentLevel() const;
    int GetTotalRoomCompleted() const;
    // The milestones claimed today, in claim order.
    const std::vector<int>& GetListIndexRoomReceived() const;

    // Today's entry of a room, none when the room is not in today's list; valid until the list changes.
    virtual const RoomChallengeData* GetRoomData(int id) const;
    bool CheckRoomCompleted(int id) const;
    int GetCompletedTime(int id) const;
    bool GetSharedRoom(int roomID) const;

    void HandleCompletedRoom(int id);
    void HandleBonusRoom(int id);
    void HandleCompletedTime(int id, int time);
    // Marks the room shared and answers its coins (each share pays); 0 for a room not of today.
    int HandleSharedRoom(int id);
    void SaveMilestoneReceive(int mileStone);

    int GetEnergyCost(int roomId) const;
    bool CheckUnlockWonder() const;
    bool NoticeWonder() const;

    // Draws a new list for the level into today's rooms; called by the day change.
    std::vector<RoomChallengeData> GetListRoom(int level);
    // A uniform draw between the two integers of "<min>_<max>", both included; 0 with an error line for a
    // text that is not that, or has min above max.
    static int GetListReward(std::string_view minMax);

private:
    void HandleNextDay(int today);
    void DrawRooms(DifficultyLevelType difficulty, int count, int a, int b);
    RoomChallengeData* FindToday(int id);
    bool AllTodayCompleted() const;
    std::vector<RoomChallengeData> TodayList() const;

    RoomChallengeModel model_;
    bool held_ = false;  // model_ was read from the store (or made new for a missing entry)
};

}  // namespace velmo

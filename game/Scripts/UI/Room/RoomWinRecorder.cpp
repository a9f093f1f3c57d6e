/*
 * Sorts a win into a kind, copies what the player's data says about it, then writes the
 * completion, time and first payout that kind calls for. Record goes through Peek before its first
 * write and decides from that copy, because the hub's answers change once a completion is stored.
 * CoinReward prices first completions of main and challenge rooms, while a wonder pays the list in
 * its config row. Nothing is kept here between calls.
 */
#include "game/Scripts/UI/Room/RoomWinRecorder.h"

#include <algorithm>
#include <climits>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Network/Controllers/ItemGrantCheck.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "host/core/Debug.h"

namespace velmo {

// The order of the tests matters for an id found in several tables: in find-out mode the find-out
// row wins over the room row, and without such a row the id falls through to Main or Challenge.
RoomWinRecorder::RoomKind RoomWinRecorder::KindOf(int roomId, int wonderId, bool findoutMode) {
    if (roomId <= 0) return wonderId > 0 ? RoomKind::Wonder : RoomKind::None;
    if (findoutMode && ConfigManager::ConfigFindout().GetById(roomId)) return RoomKind::Findout;
    if (ConfigManager::ConfigRoom().GetById(roomId)) return RoomKind::Main;
    return RoomKind::Challenge;
}

RoomWinRecorder::Snapshot RoomWinRecorder::Peek(int roomId, int wonderId, bool findoutMode, int playTime,
                                                int totalTime) {
    Snapshot s;
    s.Kind = KindOf(roomId, wonderId, findoutMode);
    s.RoomId = roomId;
    s.WonderId = wonderId;
    s.PlayTime = playTime;
    s.TotalTime = totalTime;
    // Without a hub the record fields keep their defaults, so the win reads as never played.
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    if (!hub) return s;
    if (s.Kind == RoomKind::Main) {
        const PlayerRoom& rooms = hub->Room();
        s.WasCompleted = rooms.IsCompletedRoom(roomId);
        s.BestTimeBefore = rooms.GetCompletedTime(roomId);
        s.BonusTakenBefore = !rooms.IsNeverGetCompletedBonus(roomId);
        s.IsBetterTime = rooms.IsBetterTime(roomId, playTime);
    } else if (s.Kind == RoomKind::Wonder) {
        const auto saved = hub->Wonder().GetWonderClone(wonderId);
        s.WasCompleted = saved && saved->IsComplete;
    } else if (s.Kind == RoomKind::Challenge) {
        // Only rooms of today's list have a record; any other reads as never played.
        if (const auto* day = hub->Challenge().GetRoomData(roomId)) {
            s.WasCompleted = day->IsCompleted;
            s.BestTimeBefore = day->TimeCompleted;
            s.BonusTakenBefore = day->IsGetBonusCompleted;
        }
    }
    return s;
}

RoomWinRecorder::Snapshot RoomWinRecorder::Record(int roomId, int wonderId, bool findoutMode, int playTime,
                                                  int totalTime) {
    // Has to precede the writes below: once the completion is stored, WasCompleted would read true
    // and the first payout would be skipped.
    const Snapshot s = Peek(roomId, wonderId, findoutMode, playTime, totalTime);
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    if (!hub) return s;
    SaveScope one;
    Snapshot recorded = s;
    // CoinsGranted is set only when the hub accepts the coins, so 0 means that nothing was due or
    // that the grant was refused.
    const auto payFirstCompletion = [&] {
        const int coins = CoinReward(roomId, playTime);
        if (coins > 0 && hub->AddAResource(QLXItem(ItemType::Coin, "1", coins), "CompleteRoom"))
            recorded.CoinsGranted = coins;
    };
    switch (s.Kind) {
        case RoomKind::Main:
            if (!s.WasCompleted) {
                hub->Room().CompleteRoom(roomId, playTime, false, true);
                payFirstCompletion();
            } else if (s.IsBetterTime) {
                hub->Room().UpdateCompletedRoomTime(roomId, playTime);
            }
            break;
        case RoomKind::Challenge:
            hub->Challenge().HandleCompletedTime(roomId, playTime);
            if (!s.WasCompleted) {
                hub->Challenge().HandleCompletedRoom(roomId);
                payFirstCompletion();
            }
            break;
        case RoomKind::Wonder:
            // Runs on repeat wins too, and takes the clock's total rather than playTime.
            hub->Wonder().CompleteWonder(wonderId, totalTime);
            if (!s.WasCompleted) {
                // The completion's reward lands with it; the menu's reward popup only shows it.
                const ConfigWonderRecord* row = ConfigManager::ConfigWonder().GetById(wonderId);
                const QLXItemList reward =
                    row ? QLXItemUtils::ParseStringToListItem(row->RewardCompleted).value_or(QLXItemList{}) : QLXItemList{};
                // A refused reward is logged and leaves WonderRewardGranted false, but the
                // completion written above stays.
                if (ItemGrantCheck::CanGrantWhole(reward) && hub->AddListResources(reward, "WonderReward"))
                    recorded.WonderRewardGranted = true;
                else
                    host::Debug::LogError("Wonder " + std::to_string(wonderId) + " completion reward not granted");
            }
            break;
        case RoomKind::Findout:
        case RoomKind::None:
            break;
    }
    return recorded;
}

// The challenge table is asked first, whatever kind the room is. With a maximum of 100, a loss of
// 2 per second and a minimum of 20, 30 seconds pay 100 - 60 = 40, and 50 seconds leave 0, which is
// raised to 20. A negative time counts as 0.
int RoomWinRecorder::CoinReward(int roomId, int finishTimeSec) {
    if (const ConfigRoomChallengeRecord* row = ConfigManager::ConfigRoomChallenge().GetById(roomId)) {
        // In 64 bits: a long play times a table's rate must not wrap.
        const long long lost = static_cast<long long>(std::max(finishTimeSec, 0)) * row->LostCoinPerSecond;
        const long long left = static_cast<long long>(row->MaxCoinReward) - lost;
        return static_cast<int>(std::clamp<long long>(std::max<long long>(row->MinCoinReward, left), INT_MIN, INT_MAX));
    }
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    return hub ? hub->Room().GetCompletedRoomCoinReward(finishTimeSec, roomId) : 0;
}

}  // namespace velmo

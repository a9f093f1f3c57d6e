#include "game/Scripts/UI/Room/RoomWinRecorder.h"

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"

namespace velmo {

RoomWinRecorder::RoomKind RoomWinRecorder::KindOf(int roomId, int wonderId, bool findoutMode) {
    if (roomId <= 0) return wonderId > 0 ? RoomKind::Wonder : RoomKind::None;
    if (findoutMode && ConfigManager::ConfigFindout().GetById(roomId)) return RoomKind::Findout;
    if (ConfigManager::ConfigRoom().GetById(roomId)) return RoomKind::Main;
    return RoomKind::Challenge;
}

namespace {

// The before-play half of a snapshot, read from the data as it is now.
void ReadBefore(RoomWinRecorder::Snapshot& s, const PlayerDatabase& hub) {
    using K = RoomWinRecorder::RoomKind;
    if (s.Kind == K::Main) {
        const PlayerRoom& rooms = hub.Room();
        s.WasCompleted = rooms.IsCompletedRoom(s.RoomId);
        s.BestTimeBefore = rooms.GetCompletedTime(s.RoomId);
        s.BonusTakenBefore = !rooms.IsNeverGetCompletedBonus(s.RoomId);
        s.IsBetterTime = rooms.IsBetterTime(s.RoomId, s.PlayTime);
    } else if (s.Kind == K::Challenge) {
        // Only rooms of today's list have a record; any other reads as never played.
        if (const auto* day = hub.Challenge().GetRoomData(s.RoomId)) {
            s.WasCompleted = day->IsCompleted;
            s.BestTimeBefore = day->TimeCompleted;
            s.BonusTakenBefore = day->IsGetBonusCompleted;
        }
    }
}

}  // namespace

RoomWinRecorder::Snapshot RoomWinRecorder::Record(int roomId, int wonderId, bool findoutMode, int playTime,
                                                  int totalTime) {
    Snapshot s;
    s.Kind = KindOf(roomId, wonderId, findoutMode);
    s.RoomId = roomId;
    s.WonderId = wonderId;
    s.PlayTime = playTime;
    s.TotalTime = totalTime;
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    if (!hub) return s;
    ReadBefore(s, *hub);
    switch (s.Kind) {
        case RoomKind::Main:
            if (!s.WasCompleted)
                hub->Room().CompleteRoom(roomId, playTime, false, true);
            else if (s.IsBetterTime)
                hub->Room().UpdateCompletedRoomTime(roomId, playTime);
            break;
        case RoomKind::Challenge:
            hub->Challenge().HandleCompletedTime(roomId, playTime);
            if (!s.WasCompleted) hub->Challenge().HandleCompletedRoom(roomId);
            break;
        case RoomKind::Wonder:
            hub->Wonder().CompleteWonder(wonderId, totalTime);
            break;
        case RoomKind::Findout:
        case RoomKind::None:
            break;
    }
    return s;
}

RoomWinRecorder::Snapshot RoomWinRecorder::Current(int roomId) {
    Snapshot s;
    s.Kind = ConfigManager::ConfigRoom().GetById(roomId) ? RoomKind::Main : RoomKind::Challenge;
    s.RoomId = roomId;
    if (roomId <= 0) s.Kind = RoomKind::None;
    if (PlayerDatabase::IsInstanceValid()) ReadBefore(s, *PlayerDatabase::Instance());
    return s;
}

}  // namespace velmo

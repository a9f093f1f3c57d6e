#pragma once
// RoomWinRecorder: writes a won play into the player's data at once, at the win, and keeps what was true
// before it. The completion view and the result popup read the snapshot instead of the data, which the
// win has already changed, and never write the completion, the best time or the wonder again.
//
//   const RoomWinRecorder::Snapshot won = RoomWinRecorder::Record(roomId, wonderId, isFindout, play, total);
//   if (!won.WasCompleted) OpenResultPopup(won);
//
// A find-out room records nothing here: its card view records it.

namespace velmo {

class RoomWinRecorder {
public:
    enum class RoomKind { None = 0, Main = 1, Challenge = 2, Findout = 3, Wonder = 4 };

    // One won play: what it was and what the player's data held before it.
    struct Snapshot {
        RoomKind Kind = RoomKind::None;
        int RoomId = 0;
        int WonderId = 0;
        int PlayTime = 0;   // seconds of this play
        int TotalTime = 0;  // the clock's total (a wonder's finish time)
        bool WasCompleted = false;      // a main room completed, or a challenge room completed today
        int BestTimeBefore = -1;        // the stored best time; -1 or 0 for none
        bool BonusTakenBefore = false;  // the completion bonus was already paid
        bool IsBetterTime = false;      // this play beat the stored best time (main rooms)
        int CoinsGranted = 0;           // the first completion's coins, granted with the completion
        bool WonderRewardGranted = false;  // a wonder's first completion paid its reward list with it
    };

    // Wonder: no room id and a wonder id (completed before: already marked complete); find-out: a find-out row while the puzzle finds; main: a room
    // row; any other positive id is a challenge room.
    static RoomKind KindOf(int roomId, int wonderId, bool findoutMode);
    // Takes the snapshot, then writes: a main room's first completion or better time, a challenge room's
    // time and first completion, a wonder's completion. A first completion is paid here too (a wonder's
    // with its completion reward list), its coins in
    // the same save batch as the completion, so that no kill between the win and the result popup's claim
    // can keep one without the other; the claim only shows them (and adds a multiplier's difference).
    // Without the data hub only the snapshot is made.
    static Snapshot Record(int roomId, int wonderId, bool findoutMode, int playTime, int totalTime);
    // The coins a room's completion pays for a play of finishTimeSec seconds (a challenge room by its row).
    static int CoinReward(int roomId, int finishTimeSec);
    // The snapshot alone, from the data as it is now; nothing is written.
    static Snapshot Peek(int roomId, int wonderId, bool findoutMode, int playTime, int totalTime);
};

}  // namespace velmo

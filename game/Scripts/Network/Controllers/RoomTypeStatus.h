#pragma once
// RoomTypeStatus: where the player stands with a room type; derived at every ask, never saved.

namespace velmo {

enum class RoomTypeStatus {
    Locked = 0,
    Unlocked = 1,
    Completed = 2,
    GotReward = 3,
};

}  // namespace velmo

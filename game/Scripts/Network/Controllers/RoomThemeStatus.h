#pragma once
// RoomThemeStatus: where the player stands with a room theme; derived at every ask, never saved.

namespace velmo {

enum class RoomThemeStatus {
    InProcess = 0,
    Completed = 1,
    GotReward = 2,
};

}  // namespace velmo

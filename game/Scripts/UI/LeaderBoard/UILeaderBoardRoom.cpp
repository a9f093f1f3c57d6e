/*
 * Writes the room id to the log and keeps no state, so each Setup call logs again.
 */
#include "game/Scripts/UI/LeaderBoard/UILeaderBoardRoom.h"

#include <string>

#include "host/core/Debug.h"

namespace velmo {

void UILeaderBoardRoom::Setup(int roomId) { host::Debug::LogError("Setup leader board room " + std::to_string(roomId)); }

}  // namespace velmo

#pragma once
// UILeaderBoardRoom: the leader board of one room. Nothing is ranked yet: Setup only reports the room.

#include "host/core/Behaviour.h"

namespace velmo {

class UILeaderBoardRoom : public host::Behaviour {
public:
    // One error-level line naming the room, nothing else.
    void Setup(int roomId);
};

}  // namespace velmo

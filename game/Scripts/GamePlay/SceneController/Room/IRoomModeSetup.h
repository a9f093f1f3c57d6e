#pragma once
// IRoomModeSetup: what the room scene asks of the set-up of main and challenge rooms (RoomModeController).
// Init runs synchronously up to its first wait for an asset; its task answers true once the set-up has
// finished the scene load, false when it stopped (the scene then leaves by UISceneRoom::LeaveRoom).

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Task.h"

namespace velmo {

class IRoomModeSetup : public host::Behaviour {
public:
    virtual host::Task<bool> Init(int roomId, std::string json) = 0;
};

}  // namespace velmo

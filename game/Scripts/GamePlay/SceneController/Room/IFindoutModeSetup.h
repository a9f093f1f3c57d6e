#pragma once
// IFindoutModeSetup: what the room scene asks of the find-out set-up (FindoutModeController). Init runs
// synchronously up to its first wait; its task answers true once it has finished the scene load, false
// when it stopped.

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Task.h"

namespace velmo {

class IFindoutModeSetup : public host::Behaviour {
public:
    virtual host::Task<bool> Init(int roomId, std::string json) = 0;
};

}  // namespace velmo

#pragma once
// IWonderModeSetup: what the room scene and the puzzle ask of the wonder set-up (WonderModeController).
// Init runs synchronously up to its first wait; its task answers true once it has finished the scene
// load, false when it stopped. CompletedWonder is raised after the last turn; the puzzle wins on it.

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Task.h"

namespace velmo {

class IWonderModeSetup : public host::Behaviour {
public:
    virtual host::Task<bool> Init(int wonderId) = 0;

    host::Event<> CompletedWonder;
};

}  // namespace velmo

#pragma once
// IWonderModeSetup: what the room scene and the puzzle ask of the wonder set-up (WonderModeController).
// Init runs synchronously up to its first wait; its task answers true once it has finished the scene
// load, false when it stopped. CompletedWonder is raised after the last turn; the puzzle wins on it.
// The in-room view reads the current turn's group and saves the progress when the player leaves.

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Task.h"

namespace velmo {

class IWonderModeSetup : public host::Behaviour {
public:
    virtual host::Task<bool> Init(int wonderId) = 0;
    // The group number of the turn being played; 0 before the set-up chose one.
    virtual int CurrentGroup() const { return 0; }
    // Saves the wonder's progress: the room as it stands, the clocks and the view's hint count.
    virtual void Save() {}

    host::Event<> CompletedWonder;
};

}  // namespace velmo

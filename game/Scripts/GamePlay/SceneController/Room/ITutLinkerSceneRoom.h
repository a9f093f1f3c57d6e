#pragma once
// ITutLinkerSceneRoom: what the room scene asks of the tutorial's room linker (TutLinkerSceneRoom), which
// plays a tutorial room in place of the scene's own set-up. Init runs synchronously up to its first wait;
// its task answers true once it has finished the scene load, false when it stopped. RoomId is the
// tutorial room being played (0 before Init).

#include "game/Scripts/Tutorial/TutorialBigStepType.h"
#include "host/core/Behaviour.h"
#include "host/core/Task.h"

namespace velmo {

class ITutLinkerSceneRoom : public host::Behaviour {
public:
    virtual host::Task<bool> Init(TutorialBigStepType bigStep) = 0;
    virtual int RoomId() const = 0;
};

}  // namespace velmo

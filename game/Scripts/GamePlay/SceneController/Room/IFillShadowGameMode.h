#pragma once
// IFillShadowGameMode: what the puzzle reads of the room's mode dispatcher: the play mode (Normal reveals
// the children of each filled deco) and whether every turn of a turn mode has been dealt.

#include "game/Scripts/Configs/Room/FillShadowPlayMode.h"
#include "host/core/Behaviour.h"

namespace velmo {

class IFillShadowGameMode : public host::Behaviour {
public:
    virtual FillShadowPlayMode PlayMode() const = 0;
    virtual bool IsCompleteAllTurns() const = 0;
};

}  // namespace velmo

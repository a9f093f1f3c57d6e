#pragma once
// IFillShadowGameMode: what the puzzle reads of the room's mode dispatcher: the play mode (Normal reveals
// the children of each filled deco), whether every turn of a turn mode has been dealt, and the turn's
// silhouettes for the help booster.

#include <vector>

#include "game/Scripts/Configs/Room/FillShadowPlayMode.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "host/core/Behaviour.h"

namespace velmo {

class IFillShadowGameMode : public host::Behaviour {
public:
    virtual FillShadowPlayMode PlayMode() const = 0;
    virtual bool IsCompleteAllTurns() const = 0;
    // The silhouettes of the current turn of the limited-tray shadow turns; empty in any other mode.
    virtual std::vector<QLXDecoShadow> LstShadowNeedFill() const { return {}; }
};

}  // namespace velmo

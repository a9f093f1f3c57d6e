#pragma once
// IFindoutTurnModeController: the controller of a find-out room: it chooses the wanted items, deals them
// into the tray a few at a time and deals again after every find. Init answers false when the room's
// record asks for a choice it cannot make (already logged): there is then nothing to play.

#include <vector>

#include "game/Scripts/Configs/Findout/ConfigFindoutRecord.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "host/core/Behaviour.h"

namespace velmo {

class IFindoutTurnModeController : public host::Behaviour {
public:
    virtual bool Init(const ConfigFindoutRecord& record, const std::vector<QLXDecoShadow>& shadows) = 0;
    virtual void OnFindShadowSuccess() = 0;
};

}  // namespace velmo

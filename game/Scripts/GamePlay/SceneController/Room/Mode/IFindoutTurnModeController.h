#pragma once
// IFindoutTurnModeController: the controller of a find-out room: it chooses the wanted items, deals them
// into the tray a few at a time and deals again after every find.

#include <vector>

#include "game/Scripts/Configs/Findout/ConfigFindoutRecord.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "host/core/Behaviour.h"

namespace velmo {

class IFindoutTurnModeController : public host::Behaviour {
public:
    virtual void Init(const ConfigFindoutRecord& record, const std::vector<QLXDecoShadow>& shadows) = 0;
    virtual void OnFindShadowSuccess() = 0;
};

}  // namespace velmo

#pragma once
// IFillShadowGameHint: what the tray asks of the room's hint controller: whether an item (id, colour,
// direction in the tray) is the one being hinted, so its icon is tinted.

#include "host/core/Behaviour.h"

namespace velmo {

class IFillShadowGameHint : public host::Behaviour {
public:
    virtual bool IsUsingHint(int id, int color, int worldDirect) const = 0;
};

}  // namespace velmo

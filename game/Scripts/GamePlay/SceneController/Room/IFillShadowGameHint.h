#pragma once
// IFillShadowGameHint: what the tray and the puzzle ask of the room's hint controller: whether an item
// (id, colour, direction in the tray) is the one being hinted, so its icon is tinted; which silhouettes
// may be hinted; showing a hint on one and taking it away once it is filled.

#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "host/core/Behaviour.h"

namespace velmo {

class IFillShadowGameHint : public host::Behaviour {
public:
    virtual bool IsUsingHint(int id, int color, int worldDirect) const = 0;
    // Up to `count` silhouettes a hint may point at; none until hints exist.
    virtual std::vector<QLXDecoShadow> GetListCanHintShadow(int /*count*/) { return {}; }
    // Shows the silhouette's real item in place, highlighted.
    virtual void ShowHint(const QLXDecoShadow& /*shadow*/) {}
    // The silhouette was filled: its hint, if any, goes.
    virtual void HideHint(const QLXDecoShadow& /*shadow*/) {}
};

}  // namespace velmo

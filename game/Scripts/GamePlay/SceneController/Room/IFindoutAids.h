#pragma once
// IFindoutAids: what the in-room view asks of a find-out room for its aids: which wanted item a hint may
// still point at, pointing at it, and one automatic find of the help booster. Rooms without find-out
// have none.

#include <vector>

#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "host/core/Behaviour.h"
#include "host/core/Task.h"

namespace velmo {

class IFindoutAids : public host::Behaviour {
public:
    // Up to `count` tray entries neither found nor hinted yet.
    virtual std::vector<UIDecoScrollItem::InfoPtr> GetListCanHintFindout(int count) = 0;
    virtual void ShowHintFindout(const std::vector<UIDecoScrollItem::InfoPtr>& list) = 0;
    // Finds one wanted item; true when the find is over, whether or not one was found.
    virtual host::Task<bool> AutoFind() = 0;
};

}  // namespace velmo

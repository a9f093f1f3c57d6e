#pragma once
// IFindoutAids: what the in-room view asks of a find-out room for its aids: which wanted item a hint may
// still point at, pointing at it, and one automatic find of the help booster. Rooms without find-out
// have none.

#include <optional>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "host/core/Behaviour.h"
#include "host/core/Task.h"

namespace velmo {

class IFindoutAids : public host::Behaviour {
public:
    // Up to `count` tray entries neither found nor hinted yet.
    virtual std::vector<UIDecoScrollItem::InfoPtr> GetListCanHintFindout(int count) = 0;
    // Highlights a deco of each entry's item: what was pointed at, one per entry (none where no deco of
    // the item is left, or the entry was hinted before); empty for an empty list.
    virtual std::vector<std::optional<QLXDecoShadow>> ShowHintFindout(const std::vector<UIDecoScrollItem::InfoPtr>& list) = 0;
    // Finds one wanted item; true when the find is over, whether or not one was found.
    virtual host::Task<bool> AutoFind() = 0;
};

}  // namespace velmo

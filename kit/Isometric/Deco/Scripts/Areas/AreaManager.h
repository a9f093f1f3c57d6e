#pragma once
// AreaManager: the placement world of one scene. For now it only holds the rooms standing side by side,
// which characters walk among; filing pieces into areas and the placement search come with decorations.
//
// Rooms are Refs: a room destroyed without RemoveRoom drops out by itself.

#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"

namespace velmo {

class AreaManager : public host::Behaviour {
public:
    // Appends the room; nothing for no room.
    void AddRoom(DecoRoot* room);
    void RemoveRoom(DecoRoot* room);

    // The living rooms, in the order added.
    std::vector<DecoRoot*> ListRooms() const;

private:
    std::vector<host::Ref<DecoRoot>> lstRooms_;
};

}  // namespace velmo

#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"

#include <algorithm>

namespace velmo {

void AreaManager::AddRoom(DecoRoot* room) {
    if (!room) return;
    lstRooms_.emplace_back(room);
}

void AreaManager::RemoveRoom(DecoRoot* room) {
    if (!room) return;
    const auto it = std::find(lstRooms_.begin(), lstRooms_.end(), host::Ref<DecoRoot>(room));
    if (it != lstRooms_.end()) lstRooms_.erase(it);
}

std::vector<DecoRoot*> AreaManager::ListRooms() const {
    std::vector<DecoRoot*> rooms;
    for (const auto& room : lstRooms_)
        if (DecoRoot* r = room.Get()) rooms.push_back(r);
    return rooms;
}

}  // namespace velmo

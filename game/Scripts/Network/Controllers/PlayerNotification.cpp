#include "game/Scripts/Network/Controllers/PlayerNotification.h"

namespace velmo {

host::Task<> PlayerNotification::Init() {
    co_return;
}

void PlayerNotification::UpdateCachedNoti(LocalNotiType type, const host::DateTime& deliveryTime) {
    CachedNotis[type] = deliveryTime.ToString();
}

}  // namespace velmo

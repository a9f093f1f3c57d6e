/*
 * Turns each delivery time into text before storing it under its kind, so readers get a string and
 * not a time.
 */
#include "game/Scripts/Network/Controllers/PlayerNotification.h"

namespace velmo {

host::Task<> PlayerNotification::Init() {
    co_return;
}

void PlayerNotification::UpdateCachedNoti(LocalNotiType type, const host::DateTime& deliveryTime) {
    CachedNotis[type] = TimeText(deliveryTime);
}

std::string PlayerNotification::TimeText(const host::DateTime& time) {
    return time.ToString("M/d/yyyy h:mm:ss tt");
}

}  // namespace velmo

#pragma once
// PlayerNotification: the player data hub's part that remembers, for this launch only, when each kind of
// local notification was last scheduled to be delivered (PlayerDatabase::Notification). Nothing is saved:
// its Init completes at once and it has no reload.

#include <map>
#include <string>

#include "game/Scripts/LocalNotification/LocalNotiType.h"
#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "host/core/Task.h"
#include "host/text/DateTime.h"

namespace velmo {

class PlayerNotification : public PlayerPart {
public:
    PlayerNotification() : PlayerPart("Notification") {}

    host::Task<> Init() override;

    // Remembers the delivery time of the kind as text, replacing an earlier one.
    void UpdateCachedNoti(LocalNotiType type, const host::DateTime& deliveryTime);
    // A delivery time as the device writes a date by default ("1/5/2027 3:04:05 PM").
    static std::string TimeText(const host::DateTime& time);

    // The text of the last scheduled delivery time of each kind.
    std::map<LocalNotiType, std::string> CachedNotis;
};

}  // namespace velmo

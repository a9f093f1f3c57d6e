#pragma once
// LocalNotification: the game's local notifications. The device scheduler is not wired on this platform,
// so Init only starts following the energy, and every change is recorded in place of the full-energy
// reminder it would schedule. While the player has switched notifications off in the settings
// ("Tarn_Notice" = 1) nothing is scheduled: the pending reminder is still cancelled, and no new one is
// recorded. The login scene calls Init when it opens, before the player data loads.
//
//   if (LocalNotification::IsInstanceValid()) LocalNotification::Instance()->Init();

#include <optional>
#include <utility>

#include "host/core/Event.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class LocalNotification : public tarn::ManualSingletonActor<LocalNotification> {
public:
    // Counted; follows the player data hub's energy from the first call on.
    void Init();
    void OnEnergyChange(int oldEnergy, int newEnergy);
    // False while the player has switched notifications off.
    static bool IsScheduling();

    int InitCount() const { return initCount_; }
    // (old, new) of the last energy change a reminder was scheduled for; none before one, and none again
    // once a change came while notifications were off (the reminder is cancelled then).
    const std::optional<std::pair<int, int>>& LastEnergyChange() const { return lastEnergyChange_; }

private:
    int initCount_ = 0;
    host::SubscriptionId energySubscription_ = 0;
    std::optional<std::pair<int, int>> lastEnergyChange_;
};

}  // namespace velmo

#include "game/Scripts/LocalNotification/LocalNotification.h"

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"

namespace velmo {

void LocalNotification::Init() {
    ++initCount_;
    if (energySubscription_ || !PlayerDatabase::IsInstanceValid()) return;
    // Made before the player data loads, so every later change arrives.
    energySubscription_ = PlayerDatabase::Instance()->Energy().EventChangeEnergy.Subscribe(
        this, [this](int oldEnergy, int newEnergy) { OnEnergyChange(oldEnergy, newEnergy); });
}

void LocalNotification::OnEnergyChange(int oldEnergy, int newEnergy) { lastEnergyChange_ = {oldEnergy, newEnergy}; }

}  // namespace velmo

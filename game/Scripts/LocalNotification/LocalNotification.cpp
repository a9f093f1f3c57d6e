#include "game/Scripts/LocalNotification/LocalNotification.h"

#include "game/Scripts/Common/KeyPlayerPrefSetting.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/storage/PlayerPrefs.h"

namespace velmo {

void LocalNotification::Init() {
    ++initCount_;
    if (energySubscription_ || !PlayerDatabase::IsInstanceValid()) return;
    // Made before the player data loads, so every later change arrives.
    energySubscription_ = PlayerDatabase::Instance()->Energy().EventChangeEnergy.Subscribe(
        this, [this](int oldEnergy, int newEnergy) { OnEnergyChange(oldEnergy, newEnergy); });
}

bool LocalNotification::IsScheduling() {
    return host::PlayerPrefs::GetInt(KeyPlayerPrefSetting::NOTICE_KEY, 0) != 1;
}

void LocalNotification::OnEnergyChange(int oldEnergy, int newEnergy) {
    lastEnergyChange_.reset();  // the pending reminder goes first, switched off or not
    if (!IsScheduling()) return;
    lastEnergyChange_ = std::pair{oldEnergy, newEnergy};
}

}  // namespace velmo

#pragma once
// CofferSetting: makes the game's save preset the save store's default when the first scene creates it;
// every later save and load uses it. The save loader names the same preset through GamePreset.

#include "host/core/Behaviour.h"
#include "host/storage/SaveSettings.h"

namespace velmo {

class CofferSetting : public host::Behaviour {
public:
    // The game's one preset.
    static host::SaveSettings GamePreset();

    // Scene data.
    host::SaveSettings preset = GamePreset();

protected:
    void Awake() override;
};

}  // namespace velmo

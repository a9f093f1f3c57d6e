/*
 * Hands the preset to the engine's save store on waking, as the settings used when none are named.
 */
#include "game/Scripts/Utils/CofferSetting.h"

#include "host/core/Engine.h"
#include "host/storage/StorageService.h"

namespace velmo {

host::SaveSettings CofferSetting::GamePreset() { return host::SaveSettings{"player"}; }

void CofferSetting::Awake() {
    host::Engine::Current().Service<host::StorageService>().saveStore().SetDefaultSettings(preset);
}

}  // namespace velmo

/*
 * Fills the configuration tables from the bundle's text assets. Init claims the single run, waits
 * for the atlas and passes LoadTables a lookup into it; LoadTables gives each table the text under
 * its asset name. Init sets the loaded flag last, so an exception on the way leaves it false.
 */
#include "game/Scripts/Configs/ConfigManager.h"

#include "game/Scripts/Common/QLXDefine.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

namespace velmo {

ConfigManager& ConfigManager::Current() {
    return host::Engine::Current().Service<ConfigManager>();
}

host::Task<> ConfigManager::Init() {
    if (Current().initStarted_) {
        // The loader appends: a second fill would double every row.
        host::Debug::LogError("ConfigManager.Init has already run; the tables are not loaded again");
        co_return;
    }
    // Set before the wait, so a second call made while the bundle loads is turned away too; a
    // failed load does not clear it.
    Current().initStarted_ = true;
    host::Ref<VelmoAtlas> atlas =
        co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(QLXDefine::BundleConfigName);
    if (!atlas) {
        host::Debug::LogError("Error atlas config");
        co_return;
    }
    // LoadTables runs to its end before atlas goes out of scope, so the lookup can hold it by
    // reference.
    Current().LoadTables([&atlas](std::string_view name) { return atlas->GetText(name); });
    Current().loaded_ = true;
}

void ConfigManager::LoadTables(const TextSource& textOf) {
    const auto load = [&textOf](IOxConfigDataTable& table, std::string_view name) {
        table.LoadFromString(textOf(name));
    };
    load(configRoom_, "ConfigRoom");
    // Works on the rows just loaded, so it must follow the load.
    configRoom_.SetUpIndex();
    load(configRoomType_, "ConfigRoomType");
    load(configRoomTheme_, "ConfigRoomTheme");
    load(configDeco_, "ConfigDeco");
    load(configDecoColor_, "ConfigDecoColor");
    load(configDecoTheme_, "ConfigDecoTheme");
    load(configDecoArea_, "ConfigDecoArea");
    load(configHiveShop_, "ConfigHiveShop");
    load(configHiveThemeUnlock_, "ConfigHiveThemeUnlock");
    load(configHiveDecoGroup_, "ConfigHiveDecoGroup");
    load(configHiveRoom_, "ConfigHiveRoom");
    load(configShop_, "ConfigShop");
    load(configGacha_, "ConfigGacha");
    // The asset name differs from the table's here, and for ConfigGachaFindout below.
    load(configDecoGacha_, "ConfigGachaRate");
    load(configWonder_, "ConfigWonder");
    load(configRoomChallenge_, "ConfigRoomChallenge");
    load(configLevelChallenge_, "ConfigLevelChallenge");
    load(configDecoGachaFindout_, "ConfigGachaFindout");
    load(configFindout_, "ConfigFindout");
    load(configFindoutReward_, "ConfigFindoutReward");
    load(configRateDecoCard_, "ConfigRateDecoCard");
}

}  // namespace velmo

#pragma once
// ConfigManager: the game's 21 configuration tables, filled once at launch from the text assets of the
// "configs" bundle and read everywhere through the static accessors:
//
//   co_await ConfigManager::Init();                                   // the login scene, once
//   const ConfigRoomRecord* room = ConfigManager::ConfigRoom().GetById(100000);
//
// The tables belong to the current engine (made when first touched), so every engine, and every test,
// starts with empty ones. After Init nothing writes them, except ConfigShop::SetRewards.

#include <functional>
#include <string>
#include <string_view>

#include "game/Scripts/Configs/Decos/ConfigDeco.h"
#include "game/Scripts/Configs/Decos/ConfigDecoArea.h"
#include "game/Scripts/Configs/Decos/ConfigDecoColor.h"
#include "game/Scripts/Configs/Decos/ConfigDecoTheme.h"
#include "game/Scripts/Configs/Findout/ConfigDecoGachaFindout.h"
#include "game/Scripts/Configs/Findout/ConfigFindout.h"
#include "game/Scripts/Configs/Findout/ConfigFindoutReward.h"
#include "game/Scripts/Configs/Findout/ConfigRateDecoCard.h"
#include "game/Scripts/Configs/Gacha/ConfigDecoGacha.h"
#include "game/Scripts/Configs/Gacha/ConfigGacha.h"
#include "game/Scripts/Configs/Hive/ConfigHiveDecoGroup.h"
#include "game/Scripts/Configs/Hive/ConfigHiveRoom.h"
#include "game/Scripts/Configs/Hive/ConfigHiveShop.h"
#include "game/Scripts/Configs/Hive/ConfigHiveThemeUnlock.h"
#include "game/Scripts/Configs/Room/ConfigLevelChallenge.h"
#include "game/Scripts/Configs/Room/ConfigRoom.h"
#include "game/Scripts/Configs/Room/ConfigRoomChallenge.h"
#include "game/Scripts/Configs/Room/ConfigRoomTheme.h"
#include "game/Scripts/Configs/Room/ConfigRoomType.h"
#include "game/Scripts/Configs/Shop/ConfigShop.h"
#include "game/Scripts/Configs/Wonder/ConfigWonder.h"
#include "host/core/EngineService.h"
#include "host/core/Task.h"

namespace velmo {

class ConfigManager : public host::EngineService {
public:
    // The text asset of a name, empty when there is none.
    using TextSource = std::function<std::string(std::string_view name)>;

    // Waits for the "configs" bundle and fills every table from it ("Error atlas config" and nothing filled
    // without it). Runs once: a later call writes an error line and changes nothing, since loading appends.
    // An exception from a load ends the task; the tables filled before it keep their rows.
    static host::Task<> Init();
    // Init has filled the tables from the bundle (false before, and after "Error atlas config").
    static bool IsLoaded() { return Current().loaded_; }

    // The manager of the current engine.
    static ConfigManager& Current();

    // Fills the tables in load order from the texts of `textOf`, then numbers the road.
    void LoadTables(const TextSource& textOf);

    // In declaration order.
    static velmo::ConfigRoom& ConfigRoom() { return Current().configRoom_; }
    static velmo::ConfigRoomType& ConfigRoomType() { return Current().configRoomType_; }
    static velmo::ConfigRoomTheme& ConfigRoomTheme() { return Current().configRoomTheme_; }
    static velmo::ConfigDeco& ConfigDeco() { return Current().configDeco_; }
    static velmo::ConfigDecoColor& ConfigDecoColor() { return Current().configDecoColor_; }
    static velmo::ConfigDecoTheme& ConfigDecoTheme() { return Current().configDecoTheme_; }
    static velmo::ConfigDecoArea& ConfigDecoArea() { return Current().configDecoArea_; }
    static velmo::ConfigHiveShop& ConfigHiveShop() { return Current().configHiveShop_; }
    static velmo::ConfigHiveThemeUnlock& ConfigHiveThemeUnlock() { return Current().configHiveThemeUnlock_; }
    static velmo::ConfigHiveDecoGroup& ConfigHiveDecoGroup() { return Current().configHiveDecoGroup_; }
    static velmo::ConfigHiveRoom& ConfigHiveRoom() { return Current().configHiveRoom_; }
    static velmo::ConfigShop& ConfigShop() { return Current().configShop_; }
    static velmo::ConfigGacha& ConfigGacha() { return Current().configGacha_; }
    static velmo::ConfigDecoGacha& ConfigDecoGacha() { return Current().configDecoGacha_; }
    static velmo::ConfigWonder& ConfigWonder() { return Current().configWonder_; }
    static velmo::ConfigRoomChallenge& ConfigRoomChallenge() { return Current().configRoomChallenge_; }
    static velmo::ConfigLevelChallenge& ConfigLevelChallenge() { return Current().configLevelChallenge_; }
    static velmo::ConfigFindout& ConfigFindout() { return Current().configFindout_; }
    static velmo::ConfigFindoutReward& ConfigFindoutReward() { return Current().configFindoutReward_; }
    static velmo::ConfigDecoGachaFindout& ConfigDecoGachaFindout() {
        return Current().configDecoGachaFindout_;
    }
    static velmo::ConfigRateDecoCard& ConfigRateDecoCard() { return Current().configRateDecoCard_; }

private:
    bool initStarted_ = false;
    bool loaded_ = false;

    velmo::ConfigRoom configRoom_;
    velmo::ConfigRoomType configRoomType_;
    velmo::ConfigRoomTheme configRoomTheme_;
    velmo::ConfigDeco configDeco_;
    velmo::ConfigDecoColor configDecoColor_;
    velmo::ConfigDecoTheme configDecoTheme_;
    velmo::ConfigDecoArea configDecoArea_;
    velmo::ConfigHiveShop configHiveShop_;
    velmo::ConfigHiveThemeUnlock configHiveThemeUnlock_;
    velmo::ConfigHiveDecoGroup configHiveDecoGroup_;
    velmo::ConfigHiveRoom configHiveRoom_;
    velmo::ConfigShop configShop_;
    velmo::ConfigGacha configGacha_;
    velmo::ConfigDecoGacha configDecoGacha_;
    velmo::ConfigWonder configWonder_;
    velmo::ConfigRoomChallenge configRoomChallenge_;
    velmo::ConfigLevelChallenge configLevelChallenge_;
    velmo::ConfigFindout configFindout_;
    velmo::ConfigFindoutReward configFindoutReward_;
    velmo::ConfigDecoGachaFindout configDecoGachaFindout_;
    velmo::ConfigRateDecoCard configRateDecoCard_;
};

}  // namespace velmo

#include "game/Scripts/Hive/HiveUtils.h"

#include "game/Scripts/Configs/ConfigManager.h"

namespace velmo {

FilterDecoThemeResult HiveUtils::FilterDecoTheme(int decoThemeId) {
    const ConfigHiveThemeUnlockRecord* row = ConfigManager::ConfigHiveThemeUnlock().GetThemeById(decoThemeId);
    if (!row) return FilterDecoThemeResult::Disable;
    switch (row->UnlockType) {
        case HiveThemeUnlockType::ComingSoon:
            return FilterDecoThemeResult::Lock;
        case HiveThemeUnlockType::Event:
            return FilterDecoThemeResult::Disable;
        case HiveThemeUnlockType::None:
        case HiveThemeUnlockType::RoomTheme:
        case HiveThemeUnlockType::Findout:
        case HiveThemeUnlockType::Gacha:
            break;
    }
    return FilterDecoThemeResult::Enable;
}

}  // namespace velmo

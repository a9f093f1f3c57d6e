/*
 * Maps a theme's unlock row to how the catalogue treats it, and builds text keys for grid
 * positions.
 */
#include "game/Scripts/Hive/HiveUtils.h"

#include "game/Scripts/Configs/ConfigManager.h"
#include "host/text/Format.h"

namespace velmo {

FilterDecoThemeResult HiveUtils::FilterDecoTheme(int decoThemeId) {
    const ConfigHiveThemeUnlockRecord* row = ConfigManager::ConfigHiveThemeUnlock().GetThemeById(decoThemeId);
    if (!row) return FilterDecoThemeResult::Disable;
    // The enabled types are listed without a default, so a compiler that warns about unhandled
    // enum values can point out a new one.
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

std::string HiveUtils::NumberText(float value) {
    return host::Format("{0}", value + 0.0f);  // adding zero turns -0 into 0
}

// Both coordinates go through NumberText, so (-0, 5) and (0, 5) share the key "0_5".
std::string HiveUtils::GridKey(host::Vector2 position) {
    return NumberText(position.x) + "_" + NumberText(position.y);
}

}  // namespace velmo

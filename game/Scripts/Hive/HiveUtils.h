#pragma once
// HiveUtils: the home editor's rules on the tables.
//
//   if (HiveUtils::FilterDecoTheme(theme) == FilterDecoThemeResult::Enable) ShowTheme(theme);

#include "game/Scripts/Hive/FilterDecoThemeResult.h"

namespace velmo {

class HiveUtils {
public:
    // By the theme's ConfigHiveThemeUnlock row: none or an Event theme is left out, a ComingSoon theme is
    // shown locked, every other theme is shown.
    static FilterDecoThemeResult FilterDecoTheme(int decoThemeId);
};

}  // namespace velmo

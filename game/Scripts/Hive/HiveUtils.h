#pragma once
// HiveUtils: the home editor's rules on the tables.
//
//   if (HiveUtils::FilterDecoTheme(theme) == FilterDecoThemeResult::Enable) ShowTheme(theme);
//   shadows[HiveUtils::GridKey({-30, -30})];   // "-30_-30"

#include <string>

#include "game/Scripts/Hive/FilterDecoThemeResult.h"
#include "host/math/Vector2.h"

namespace velmo {

class HiveUtils {
public:
    // By the theme's ConfigHiveThemeUnlock row: none or an Event theme is left out, a ComingSoon theme is
    // shown locked, every other theme is shown.
    static FilterDecoThemeResult FilterDecoTheme(int decoThemeId);

    // A number as the home writes it into keys and signatures: its shortest en-US text, so 19 is "19" and
    // -30.5 is "-30.5" (never "19.000000"); minus zero is "0".
    static std::string NumberText(float value);
    // The key of a grid position: x, "_", y ("0_0", "19_49").
    static std::string GridKey(host::Vector2 position);
};

}  // namespace velmo

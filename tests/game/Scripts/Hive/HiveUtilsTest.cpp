/*
 * Loads a small unlock table into the shared ConfigManager and checks which result HiveUtils gives
 * for each theme id. The rows are tab-separated text under a header, and the answer follows from
 * the UnlockType column.
 */
#include "game/Scripts/Hive/HiveUtils.h"

#include <gtest/gtest.h>

#include "game/Scripts/Configs/ConfigManager.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using testing::TableText;

class HiveUtilsTest : public host::testing::EngineTest {};

TEST_F(HiveUtilsTest, AThemeIsOfferedByItsUnlockKindAndLeftOutWithoutARow) {
    ConfigManager::ConfigHiveThemeUnlock().LoadFromString(TableText(
        "Id\tDecoPriceFactor\tEnable\tUnlockType\tUnlockRequire",
        {"1\t1\ttrue\tNone\t", "2\t1\ttrue\tRoomTheme\t520010", "3\t1\ttrue\tFindout\t", "4\t1\ttrue\tEvent\t",
         "5\t1\ttrue\tComingSoon\t", "6\t1\tfalse\tGacha\t"}));
    struct Case {
        int theme;
        FilterDecoThemeResult result;
    };
    // Theme 6 is offered although its Enable column is false, so that column does not decide the
    // result. Themes 7 and 0 have no row and come out as Disable, the same as an Event theme.
    const Case cases[] = {
        {1, FilterDecoThemeResult::Enable}, {2, FilterDecoThemeResult::Enable},  {3, FilterDecoThemeResult::Enable},
        {4, FilterDecoThemeResult::Disable}, {5, FilterDecoThemeResult::Lock},    {6, FilterDecoThemeResult::Enable},
        {7, FilterDecoThemeResult::Disable}, {0, FilterDecoThemeResult::Disable},
    };
    for (const Case& c : cases) EXPECT_EQ(HiveUtils::FilterDecoTheme(c.theme), c.result) << c.theme;
}

}  // namespace
}  // namespace velmo

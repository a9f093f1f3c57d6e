// The names and values of the table enumerations: cells name the members, so a misspelt name or a wrong
// value would silently drop rows or change their meaning.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Configs/Gacha/GachaType.h"
#include "game/Scripts/Configs/Hive/HiveShopPriceType.h"
#include "game/Scripts/Configs/Hive/HiveThemeUnlockType.h"
#include "game/Scripts/Configs/Room/DifficultyLevelType.h"
#include "game/Scripts/Configs/Room/FillShadowPlayMode.h"
#include "game/Scripts/Configs/Room/IconType.h"
#include "game/Scripts/Configs/Room/MainColorType.h"
#include "game/Scripts/Configs/Room/RoomThemeStickerType.h"
#include "game/Scripts/Configs/Room/RoomTypeUnlockType.h"
#include "game/Scripts/Configs/Shop/PackageType.h"
#include "game/Scripts/Configs/Shop/PowerType.h"
#include "kit/ConfigSystem/CellConverter.h"

namespace velmo {
namespace {

using Members = std::vector<std::pair<std::string, int>>;

// The type of the argument selects the name list. Its entries are copied in list order, so a
// comparison fails on an added, missing or reordered member as well as on a changed name or value.
// Values become ints so that enums of different types fit one Members type and print as numbers.
template <class E>
Members NamesOf() {
    Members members;
    for (const auto& entry : ConfigEnumNames(E{}))
        members.emplace_back(std::string(entry.name), static_cast<int>(entry.value));
    return members;
}

// The member an empty cell reads as.
template <class E>
int EmptyCell() {
    // Value-initialisation sets this to 0 even when the enum has no such member. For PowerType a
    // result of 1 therefore shows that Convert wrote the value itself.
    E value{};
    // An empty cell counts as a successful conversion, not as an error.
    EXPECT_TRUE(CellConverter::Convert("", value));
    return static_cast<int>(value);
}

TEST(ConfigEnums, MembersHaveTheirNamesAndValues) {
    EXPECT_EQ(NamesOf<DifficultyLevelType>(), (Members{{"Easy", 0}, {"Medium", 1}, {"Hard", 2}}));
    EXPECT_EQ(
        NamesOf<FillShadowPlayMode>(),
        (Members{
            {"Normal", 0}, {"DecoTurn", 1}, {"ShadowTurn", 2}, {"ShadowTurnLimitDeco", 3}, {"Findout", 4}}));
    EXPECT_EQ(NamesOf<RoomTypeUnlockType>(),
              (Members{{"None", 0}, {"PreviousType", 1}, {"TotalCompletedRoom", 2}}));
    // The values run from 0 to 15 without a gap. The spelling matters as much as the number: a
    // cell has to say "Bathtube" exactly as here to be matched.
    EXPECT_EQ(NamesOf<IconType>(), (Members{{"Chandelier", 0},
                                            {"Salon", 1},
                                            {"Plant", 2},
                                            {"Bathtube", 3},
                                            {"Lavabo", 4},
                                            {"Desk", 5},
                                            {"Bat", 6},
                                            {"Bench", 7},
                                            {"Fence", 8},
                                            {"Stove", 9},
                                            {"Bed", 10},
                                            {"Door", 11},
                                            {"Table", 12},
                                            {"Cover", 13},
                                            {"Bookshelf", 14},
                                            {"Swing", 15}}));
    EXPECT_EQ(NamesOf<MainColorType>(), (Members{{"Grey", 0},
                                                 {"DarkGreen", 1},
                                                 {"Yellow", 2},
                                                 {"LimeGreen", 3},
                                                 {"Violet", 4},
                                                 {"Cyan", 5},
                                                 {"Pink", 6}}));
    EXPECT_EQ(NamesOf<RoomThemeStickerType>(), (Members{{"None", 0}, {"Special", 1}, {"Event", 2}}));
    // The values start at 1 and skip 6, so Help is 7. They can't be worked out from a member's
    // position in the list.
    EXPECT_EQ(NamesOf<PowerType>(),
              (Members{{"Coin", 1}, {"Gem", 2}, {"Energy", 3}, {"Hint", 4}, {"Package", 5}, {"Help", 7}}));
    // There is no member with value 4: SpecialEnergyPack follows NovicePack with 5. "BeingerPack"
    // is the spelling that the shop fixture uses in its PackType column, so renaming the member
    // means changing the table texts too.
    EXPECT_EQ(NamesOf<PackageType>(), (Members{{"None", 0},
                                               {"BeingerPack", 1},
                                               {"LimitedPack", 2},
                                               {"NovicePack", 3},
                                               {"SpecialEnergyPack", 5},
                                               {"ReturnPack", 6},
                                               {"HintPack1", 7},
                                               {"HintPack2", 8},
                                               {"HintPack3", 9},
                                               {"HivePack1", 10},
                                               {"HivePack2", 11},
                                               {"HivePack3", 12}}));
    EXPECT_EQ(NamesOf<GachaType>(), (Members{{"AllInOne", 0}, {"AdorableBox", 1}, {"EventGacha", 2}}));
    // The same name has different values in different enums: Coin is 0 here but 1 in PowerType,
    // and Gacha is 2 here but 5 in HiveThemeUnlockType. Converting between them by number would
    // pick the wrong member.
    EXPECT_EQ(NamesOf<HiveShopPriceType>(), (Members{{"Coin", 0}, {"Gem", 1}, {"Gacha", 2}, {"Findout", 3}}));
    EXPECT_EQ(
        NamesOf<HiveThemeUnlockType>(),
        (Members{
            {"None", 0}, {"RoomTheme", 1}, {"Findout", 2}, {"Event", 3}, {"ComingSoon", 4}, {"Gacha", 5}}));
}

// The rule is the lowest member rather than zero, and the two differ only for an enum that starts
// above zero.
TEST(ConfigEnums, AnEmptyCellReadsTheLowestMember) {
    EXPECT_EQ(EmptyCell<PowerType>(), 1);  // no member is 0: Coin
    // These enums have a member with value 0, which is also what EmptyCell starts from, so here
    // the check on Convert's return value carries most of the weight.
    EXPECT_EQ(EmptyCell<PackageType>(), 0);
    EXPECT_EQ(EmptyCell<FillShadowPlayMode>(), 0);
    EXPECT_EQ(EmptyCell<HiveThemeUnlockType>(), 0);
}

}  // namespace
}  // namespace velmo

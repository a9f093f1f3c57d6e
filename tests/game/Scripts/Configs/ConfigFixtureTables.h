/*
 * Supplies a small, consistent set of tab-separated config tables, which tests put in a bundle or
 * load straight from a string. TableText builds each text and FixtureTables hands them all out in
 * one map. Rows refer to each other by id across tables: room 100000 names type 510010, theme
 * 520010 and deco themes 200010 and 200011, which all have rows of their own, and decos 1000000 to
 * 1000002 return in the colour, shop and gacha tables. Tests assert row counts and single cells,
 * so a change to a row here usually needs a matching change there.
 */
#pragma once
// Small fixture texts of all 21 tables, keyed by the text asset each loads from, and helpers to write more.

#include <initializer_list>
#include <map>
#include <string>

namespace velmo::testing {

// A table text: the header line, then one line per row (cells joined by tabs already).
inline std::string TableText(const std::string& header, std::initializer_list<std::string> rows) {
    // Every line ends with a newline, the last row included. With no rows the result is the header
    // line alone. The cells are not checked against the header, so each row must bring the right
    // number of tabs itself.
    std::string text = header + "\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// The map is built on the first call and shared by all later ones, and the returned reference
// stays valid because the map is static. It is const, so a test that needs a missing or broken
// text copies the map and edits the copy. Two keys differ from the name of the table they fill:
// ConfigGachaRate fills ConfigDecoGacha, and ConfigGachaFindout fills ConfigDecoGachaFindout.
inline const std::map<std::string, std::string>& FixtureTables() {
    // Some literals are split in the middle of a cell and the compiler joins them: "1." followed
    // by "5" is the cell 1.5, and "pack." followed by "starter" is pack.starter. An empty cell
    // still needs its tab, also at the end of a row, as in the Findout row of
    // ConfigHiveThemeUnlock, or the row would be one cell short. Semicolons separate the values
    // inside a list cell. The Json cell is a raw string, so its backslashes are part of the text.
    // The gacha theme id "01" is looked up as text, so its leading zero counts.
    static const std::map<std::string, std::string> tables = {
        {"ConfigRoom",
         TableText(
             "Id\tName\tTypeId\tThemeId\tShadowHexColor\tAllThemes\tDifficultyLevel\tEnergy\tTimeoutInSec\t"
             "MinCoinReward\tMaxCoinReward\tLostCoinPerSecond\tPlayMode\tDecoEachTurn\tShadowEachTurn\t"
             "BackgroundID",
             {"100000\tHall\t510010\t520010\t#8090A0\t200010;200011\tEasy\t5\t120\t50\t200\t1."
              "5\tNormal\t0\t0\t1",
              "100001\tStudy\t510010\t520010\t\t200010\tMedium\t6\t0\t60\t220\t2\tDecoTurn\t3\t0\t2",
              "100002\tAttic\t510011\t520011\t\t200012\tHard\t5\t180\t70\t300\t0.25\tShadowTurn\t0\t4\t3"})},
        {"ConfigRoomType",
         TableText("Id\tName\tUnlockType\tUnlockRequire\tCompletedReward\tIconType\tMainColor",
                   {"510010\tHomes\tNone\t0\t1_100;\tChandelier\tGrey",
                    "510011\tGardens\tPreviousType\t3\t2_5;\tPlant\tLimeGreen"})},
        {"ConfigRoomTheme", TableText("Id\tName\tCompletedReward\tStickerType\tMainColor\tAllThemes",
                                      {"520010\tCosy\t1_500;\tNone\tPink\t200010;200011",
                                       "520011\tBright\t2_10;\tSpecial\tCyan\t200012"})},
        {"ConfigDeco",
         TableText("Id\tName\tThemeId\tIsWallHang\tSortingLayerName\tSizeX\tSizeY\tSizeZ\tSymmetric\tBackLike"
                   "Front\t"
                   "CanInAreaFaces\tColliderLayer\tFLColliderRects",
                   {"1000000\tSofa\t200010\tfalse\tIndoor\t2\t1\t1\tfalse\ttrue\t10\tIndoor\t0_0_2_1",
                    "1000001\tClock\t200010\ttrue\tIndoor\t1\t1\t1\ttrue\tfalse\t32\tWallpaper\t",
                    "1000002\tRug\t200011\tfalse\tCarpet\t3\t2\t0\ttrue\ttrue\t2\tCarpet\t0_0_3_2;1_1_1_1"})},
        {"ConfigDecoColor",
         TableText("Id\tDecoId\tColorId",
                   {"1000000_1\t1000000\t1", "1000000_2\t1000000\t2", "1000002_1\t1000002\t1"})},
        {"ConfigDecoTheme", TableText("Id\tName", {"200010\tLiving", "200011\tFloors", "200012\tLofts"})},
        {"ConfigDecoArea",
         TableText(
             "DecoId\tIsWall\tFace\tSortingLayerName\tFLLocalPosX\tFLLocalPosY\tFLLocalPosZ\tPieceSizeX\t"
             "PieceSizeY\tUseRootSorting\tAlone",
             {"1000000\tfalse\tAboveIndoor\tIndoor\t0\t0\t1\t2\t1\tfalse\tfalse",
              "1000000\ttrue\tWallHang\tIndoor\t0\t0\t1\t2\t1\ttrue\ttrue"})},
        {"ConfigHiveShop", TableText("Id\tCoin\tGem\tPriceType\tEnable",
                                     {"1000000\t299\t0\tCoin\ttrue", "1000001\t0\t20\tGem\ttrue",
                                      "1000002\t0\t0\tGacha\tfalse"})},
        {"ConfigHiveThemeUnlock",
         TableText("Id\tDecoPriceFactor\tEnable\tUnlockType\tUnlockRequire",
                   {"200010\t1\ttrue\tRoomTheme\t520010", "200011\t1.5\ttrue\tRoomTheme\t520010;520011",
                    "200012\t1\tfalse\tFindout\t"})},
        {"ConfigHiveDecoGroup",
         TableText("Id\tDecoId\tColorId\tJson", {"1000000_1\t1000000\t1\t"
                                                 R"({"1":[{"Info":"{\"Id\":1000000}"}]})"})},
        {"ConfigHiveRoom", TableText("Index\tCoin\tWood", {"1\t0\t0", "2\t1000\t50"})},
        {"ConfigShop",
         TableText("Id\tName\tType\tAmount\tPrice\tHasAds\tRewards\tProductId\tProductType\tDiscount\tIdIcon"
                   "\tPackType",
                   {"1\tCoins\tCoin\t1000\t0\ttrue\t1_1000;\t\t\t0\t1\tNone",
                    "2\tStarter\tPackage\t0\t1.99\tfalse\t1_5000;2_50;\tpack."
                    "starter\tconsumable\t50\t7\tBeingerPack",
                    "3\tHome\tPackage\t0\t4.99\tfalse\t5_100;\tpack.home\tconsumable\t30\t8\tHivePack1"})},
        {"ConfigGacha",
         TableText(
             "Id\tName\tType\tThemeId\tHasAds\tGemPriceOnce\tGemPriceTen\tTicketPriceOnce\tTicketPriceTen\t"
             "CoinPriceOnce\tCoinPriceTen\tItemType\tPriority\tbgColor",
             {"1\tAll\tAllInOne\t01\ttrue\t20\t180\t1\t9\t100\t2000\tGem\t0\tViolet",
              "2\tCute\tAdorableBox\t2\tfalse\t30\t270\t2\t18\t200\t4000\tCoin\t1\tYellow"})},
        {"ConfigGachaRate",
         TableText("Id\tName\tThemeId\tRate\tStar",
                   {"1000000\tSofa\t01\t10\t1", "1000001\tClock\t01\t5\t2", "1000002\tRug\t2\t1\t3"})},
        {"ConfigWonder",
         TableText("Id\tName\tInsprieName\tMainColor\tShadowHexColor\tAllThemes\tTurnTime\tMinCoin\tMaxCoin\t"
                   "SubCoinPerSecond\tRewardCompleted\tBackgroundID",
                   {"300000\tTower\tThe old tower\tCyan\t#334455\t200010;200012\t60\t10\t100\t1\t2_20;\t4"})},
        {"ConfigRoomChallenge",
         TableText(
             "Id\tName\tShadowHexColor\tAllThemes\tDifficultyLevel\tEnergy\tTimeoutInSec\tMinCoinReward\t"
             "MaxCoinReward\tLostCoinPerSecond\tBackgroundID",
             {"110000\tC1\t\t200010\tEasy\t5\t120\t50\t200\t2\t1",
              "110001\tC2\t\t200011\tEasy\t5\t120\t50\t200\t2\t1",
              "110002\tC3\t\t200012\tHard\t5\t150\t70\t300\t3\t2"})},
        {"ConfigLevelChallenge",
         TableText(
             "Level\tEasyRoom\tMediumRoom\tHardRoom\tEventRoom\tLimitDecorMinMaxDecor\tLimitDecorMinMaxShadow"
             "\t"
             "LimitShadowMinMaxDecor\tLimitShadowMinMaxShadow\tNormal\tMilestones",
             {"1\t2\t1\t0\t0\t3_5\t2_4\t1_2\t1_3\t1\t1;3;5", "6\t1\t2\t2\t1\t4_6\t3_5\t2_3\t2_4\t0\t"})},
        {"ConfigGachaFindout",
         TableText("Id\tName\tThemeId\tRate\tStar", {"1000000\tSofa\t7\t2.5\t1", "1000002\tRug\t7\t1\t2"})},
        {"ConfigFindout",
         TableText(
             "Id\tName\tShadowHexColor\tAllThemes\tDifficultyLevel\tEnergy\tTimeoutInSec\tMinCoinReward\t"
             "MaxCoinReward\tItemNeeded\tTotalItems\tDifficulty\tBackgroundID",
             {"120000\tF1\t\t200010\tEasy\t3\t90\t0\t0\t5\t12\t0.5\t1",
              "120001\tF2\t\t200011;200012\tMedium\t4\t100\t0\t0\t6\t14\t0.75\t2"})},
        {"ConfigFindoutReward", TableText("Id\tName\tMinNumber\tMaxNum\tRate",
                                          {"1\tCoin\t50\t100\t1", "2\tGem\t1\t3\t1", "10\tCard\t1\t2\t2"})},
        {"ConfigRateDecoCard", TableText("Id\tRate", {"1\t0.5", "2\t0.25", "3\t0.1"})},
    };
    // Rows share keys unevenly on purpose of the lookups: two of the three rooms have type 510010
    // and two of the three decos have theme 200010, so a list lookup that returned every row would
    // give 3 instead of 2.
    return tables;
}

}  // namespace velmo::testing

/*
 * Turns short row lists into the tab-separated text that the config tables load, so tests run
 * through the real table parsing. Each fill function writes a header line, adds one line per row
 * with constants for the columns the tests don't vary, clears the table and loads the text. An
 * empty list skips the load and leaves the table empty. In every row the cells must follow the
 * header's order and count, so a new column needs a change in both places.
 */
#pragma once
// Fills the current engine's room, type, theme, challenge, find-out and wonder tables with small rows of
// the tests' own, replacing what they held.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"

namespace velmo::testing {

// Tests fill this by position, as in {100000, 510010, 520010, 8, 120} for energy 8 and a limit of
// 120 seconds, so new fields belong at the end. Trailing values left out take the defaults.
struct RoomRow {
    int id = 0;
    int typeId = 0;
    int themeId = 0;
    int energy = 5;
    int timeoutInSec = 120;
    int minCoin = 100;
    int maxCoin = 500;
    // Kept as text and copied into the cell as written, which lets a test pass something like
    // "-1e30" unchanged.
    std::string lostCoinPerSecond = "2.5";
};

struct RoomTypeRow {
    int id = 0;
    // Number of completed rooms, of any type, needed to open this type. With 0 it is open from the
    // start.
    int unlockRequire = 0;
};

// (id, difficulty name, energy)
struct PoolRow {
    int id = 0;
    std::string difficulty = "Easy";
    int energy = 5;
};

// How many rooms of each difficulty a challenge level asks for: {1, 2, 1, 0} is level 1 with two
// easy, one medium and no hard rooms.
struct LevelRow {
    int level = 1;
    int easy = 0;
    int medium = 0;
    int hard = 0;
    std::string limitDeco = "0_0";    // LimitDecorMinMaxDecor
    std::string limitShadow = "0_0";  // LimitDecorMinMaxShadow
};

// Writes 16 cells per room. The two tabs in a row after the theme id leave ShadowHexColor empty on
// purpose; dropping one would shift the later cells a column to the left.
inline void FillRooms(const std::vector<RoomRow>& rows) {
    std::string text =
        "Id\tName\tTypeId\tThemeId\tShadowHexColor\tAllThemes\tDifficultyLevel\tEnergy\tTimeoutInSec\t"
        "MinCoinReward\tMaxCoinReward\tLostCoinPerSecond\tPlayMode\tDecoEachTurn\tShadowEachTurn\tBackgroundID\n";
    for (const RoomRow& r : rows)
        text += std::to_string(r.id) + "\tRoom\t" + std::to_string(r.typeId) + "\t" + std::to_string(r.themeId) +
                "\t\t200010\tEasy\t" + std::to_string(r.energy) + "\t" + std::to_string(r.timeoutInSec) + "\t" +
                std::to_string(r.minCoin) + "\t" + std::to_string(r.maxCoin) + "\t" + r.lostCoinPerSecond +
                "\tNormal\t0\t0\t1\n";
    ConfigManager::ConfigRoom().Clear();
    if (!rows.empty()) ConfigManager::ConfigRoom().LoadFromString(text);
    // Comes after the load so that the index is built from the new rows, and runs for an empty
    // list too, so none of the former rows stay indexed.
    ConfigManager::ConfigRoom().SetUpIndex();
}

inline void FillRoomTypes(const std::vector<RoomTypeRow>& rows) {
    std::string text = "Id\tName\tUnlockType\tUnlockRequire\tCompletedReward\tIconType\tMainColor\n";
    for (const RoomTypeRow& r : rows)
        text += std::to_string(r.id) + "\tType\tNone\t" + std::to_string(r.unlockRequire) + "\t1_100;\tChandelier\tGrey\n";
    ConfigManager::ConfigRoomType().Clear();
    if (!rows.empty()) ConfigManager::ConfigRoomType().LoadFromString(text);
}

// The order of the ids becomes the table order, which decides the theme that must be finished
// before the next one opens.
inline void FillRoomThemes(const std::vector<int>& ids) {
    std::string text = "Id\tName\tCompletedReward\tStickerType\tMainColor\tAllThemes\n";
    for (int id : ids) text += std::to_string(id) + "\tTheme\t1_500;\tNone\tPink\t200010\n";
    ConfigManager::ConfigRoomTheme().Clear();
    if (!ids.empty()) ConfigManager::ConfigRoomTheme().LoadFromString(text);
}

// Time limit and coin values are the same for each pool room; difficulty and energy are what the
// rows can vary.
inline void FillChallengePool(const std::vector<PoolRow>& rows) {
    std::string text =
        "Id\tName\tShadowHexColor\tAllThemes\tDifficultyLevel\tEnergy\tTimeoutInSec\tMinCoinReward\t"
        "MaxCoinReward\tLostCoinPerSecond\tBackgroundID\n";
    for (const PoolRow& r : rows)
        text += std::to_string(r.id) + "\tC\t\t200010\t" + r.difficulty + "\t" + std::to_string(r.energy) +
                "\t120\t50\t200\t2\t1\n";
    ConfigManager::ConfigRoomChallenge().Clear();
    if (!rows.empty()) ConfigManager::ConfigRoomChallenge().LoadFromString(text);
}

// Each level gets the milestones 1, 3 and 5, and no event rooms. The two limit texts from the row
// go into the decor columns, while the shadow limits stay fixed at 1_2 and 1_3.
inline void FillChallengeLevels(const std::vector<LevelRow>& rows) {
    std::string text =
        "Level\tEasyRoom\tMediumRoom\tHardRoom\tEventRoom\tLimitDecorMinMaxDecor\tLimitDecorMinMaxShadow\t"
        "LimitShadowMinMaxDecor\tLimitShadowMinMaxShadow\tNormal\tMilestones\n";
    for (const LevelRow& r : rows)
        text += std::to_string(r.level) + "\t" + std::to_string(r.easy) + "\t" + std::to_string(r.medium) + "\t" +
                std::to_string(r.hard) + "\t0\t" + r.limitDeco + "\t" + r.limitShadow + "\t1_2\t1_3\t1\t1;3;5\n";
    ConfigManager::ConfigLevelChallenge().Clear();
    if (!rows.empty()) ConfigManager::ConfigLevelChallenge().LoadFromString(text);
}

// (id, energy) in table order.
inline void FillFindouts(const std::vector<std::pair<int, int>>& rows) {
    std::string text =
        "Id\tName\tShadowHexColor\tAllThemes\tDifficultyLevel\tEnergy\tTimeoutInSec\tMinCoinReward\t"
        "MaxCoinReward\tItemNeeded\tTotalItems\tDifficulty\tBackgroundID\n";
    // With {120000, 3} the line starts with 120000, F, an empty colour, 200010, Easy and 3; the
    // remaining cells are constants.
    for (const auto& [id, energy] : rows)
        text += std::to_string(id) + "\tF\t\t200010\tEasy\t" + std::to_string(energy) + "\t90\t0\t0\t5\t12\t0.5\t1\n";
    ConfigManager::ConfigFindout().Clear();
    if (!rows.empty()) ConfigManager::ConfigFindout().LoadFromString(text);
}

// The rows differ in their id alone. The number of ids also sets how many records the wonder part
// holds after a load.
inline void FillWonders(const std::vector<int>& ids) {
    std::string text =
        "Id\tName\tInsprieName\tMainColor\tShadowHexColor\tAllThemes\tTurnTime\tMinCoin\tMaxCoin\t"
        "SubCoinPerSecond\tRewardCompleted\tBackgroundID\n";
    for (int id : ids) text += std::to_string(id) + "\tW\tWonder\tCyan\t#334455\t200010\t60\t10\t100\t1\t2_20;\t4\n";
    ConfigManager::ConfigWonder().Clear();
    if (!ids.empty()) ConfigManager::ConfigWonder().LoadFromString(text);
}

}  // namespace velmo::testing

// The game's authored tables and texts, loaded as the game loads them, checked against each other: every
// id a row names exists, every item list grants something real, and every name and listed text has both
// languages (the texts the code asks for by key are checked in GameTextsTest). A failure names the table,
// the row and the column.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/UI/MainMenu/UIChallengeGift.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "tests/game/Content/ContentReport.h"
#include "tests/game/Content/GameContentFixture.h"
#include "tests/game/Scripts/Configs/ConfigRowCounts.h"

namespace velmo {
namespace {

using M = ConfigManager;
using testing::ContentReport;

// The home catalogue's deco types (a decoration's id divided by 10000).
const std::set<int> kDecoTypes = {
    100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118,
    119, 123, 124, 125, 126, 127, 128, 129, 131, 133, 135, 136, 137, 138, 139, 140, 141, 142, 143,
    144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162,
    163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181,
    182, 183, 184, 185, 186, 187, 188, 189, 190, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202,
    203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221,
    222, 230, 231, 232, 233, 240, 241, 242, 243, 250, 251, 252, 253};

using C = LocalizationCategory;

// The helpers add to a report and never stop a test, so one run shows all the faults of its
// tables. Each test that fills a report must end by expecting it empty, or the faults go unseen.
// ASSERT is kept for conditions that later lines need, such as a row about to be indexed.
class GameContent : public testing::GameContentFixture {
protected:
    // Every id of a ";"-list is a decoration theme.
    static void CheckDecoThemes(ContentReport& report, const char* table, int row,
                                const std::vector<int>& themes) {
        // An empty list is a fault of its own: the loop below would pass it without checking
        // anything.
        report.Check(!themes.empty(), table, row, "AllThemes", "names no decoration theme");
        for (int theme : themes) {
            report.Check(M::ConfigDecoTheme().GetDecoThemeById(theme) != nullptr, table, row, "AllThemes",
                         std::to_string(theme) + " is no ConfigDecoTheme row");
        }
    }
    // An item-list text of at least one item, each of a known kind, a positive count, and naming a row
    // that exists where the kind is a row of a table.
    static void CheckItemList(ContentReport& report, const char* table, const std::string& row,
                              const char* column, const std::string& text) {
        // A text that does not parse and one that parses to no items are reported alike, and the
        // helper ends there because there is no item to look at.
        const std::optional<QLXItemList> items = QLXItemUtils::ParseStringToListItem(text);
        if (!items || items->empty())
            return report.Fault(table, row, column, "\"" + text + "\" grants nothing");
        for (const QLXItem& item : *items) {
            const std::string what = "item \"" + item.Id + "\" ";
            // The checks on an item do not exclude each other, so an item of no kind with a count
            // of 0 gives two faults.
            report.Check(item.Type != ItemType::None, table, row, column, what + "is of no kind");
            report.Check(item.Count > 0, table, row, column, what + "has no positive count");
            // Of the kinds, Deco alone is looked up by its number; the other kinds pass on kind
            // and count.
            if (item.Type == ItemType::Deco)
                report.Check(M::ConfigDeco().GetDecoById(item.IntId) != nullptr, table, row, column,
                             what + "is no ConfigDeco row");
        }
    }
    // A room-like row plays: it costs energy, has a clock, pays coins and has a background.
    template <class Row>
    static void CheckPlayable(ContentReport& report, const char* table, const Row& row) {
        // A template because road, challenge and find-out rows are different types that share
        // these field names. Wonder rows are checked in their own test.
        report.Check(row.Energy > 0, table, row.Id, "Energy", "must be positive");
        report.Check(row.TimeoutInSec > 0, table, row.Id, "TimeoutInSec", "must be positive");
        report.Check(row.MinCoinReward > 0, table, row.Id, "MinCoinReward", "must be positive");
        // Equal amounts are allowed: a room paying 20 to 20 passes.
        report.Check(row.MaxCoinReward >= row.MinCoinReward, table, row.Id, "MaxCoinReward",
                     "must be at least MinCoinReward");
        // Background 0 is valid; a negative number is the fault.
        report.Check(row.BackgroundID >= 0, table, row.Id, "BackgroundID", "must name a background");
        // The id goes through the same text classification as reward items, so a room numbered
        // outside the Room range would be taken for another kind of item.
        report.Check(QLXItemUtils::GetItemType(std::to_string(row.Id)) == ItemType::Room, table, row.Id, "Id",
                     "lies outside the Room range");
    }
    // The row is whatever text the term is built from: an id for most tables, the theme id for a
    // gacha box and the Name for a shop row. The column is left empty because the fault lies in
    // the texts, not in a cell.
    static void CheckName(ContentReport& report, const char* table, const std::string& row, C category) {
        const std::string term = LingoLocalizationManager::Term(row, category);
        report.Check(HasBothTexts(term), table, row, "", "\"" + term + "\" has not both texts");
    }
};

TEST_F(GameContent, LoadsEveryTableWithoutALoaderLine) {
    // gtest evaluates the streamed part only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(loadLines().empty()) << loadLines().front();
    for (const auto& [table, rows] : testing::RowCounts()) EXPECT_GT(rows, 0u) << table << " is empty";
}

TEST_F(GameContent, TheRoadStartsWithTheTutorialRoomsAndItsTypesAndThemesExist) {
    ContentReport report;
    const auto& rooms = M::ConfigRoom().Records();
    // The two rows read by index below need this to hold, hence ASSERT.
    ASSERT_GE(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].Id, 101000);
    EXPECT_EQ(rooms[1].Id, 101001);
    // The first road room has a find-out row under the same id. Challenge rooms must not share ids
    // with the road in this way; the next test checks that.
    EXPECT_NE(M::ConfigFindout().GetById(101000), nullptr);
    for (const ConfigRoomRecord& room : rooms) {
        CheckPlayable(report, "ConfigRoom", room);
        report.Check(M::ConfigRoomType().GetById(room.TypeId) != nullptr, "ConfigRoom", room.Id, "TypeId",
                     "names no ConfigRoomType row");
        report.Check(M::ConfigRoomTheme().GetById(room.ThemeId) != nullptr, "ConfigRoom", room.Id, "ThemeId",
                     "names no ConfigRoomTheme row");
        CheckDecoThemes(report, "ConfigRoom", room.Id, room.GetAllThemeUseInRoom());
        // Only Normal rooms play in full so far, and those are the first theme's.
        if (room.ThemeId == QLXDefine::FirstThemeID)
            report.Check(room.PlayMode == FillShadowPlayMode::Normal, "ConfigRoom", room.Id, "PlayMode",
                         "the first theme plays Normal");
        // ShadowTurnLimitDeco counts as dealing both decorations and shadows, so such a room needs
        // both turn sizes, while DecoTurn and ShadowTurn need one each.
        const bool dealsDecos = room.PlayMode == FillShadowPlayMode::DecoTurn ||
                                room.PlayMode == FillShadowPlayMode::ShadowTurnLimitDeco;
        const bool dealsShadows = room.PlayMode == FillShadowPlayMode::ShadowTurn ||
                                  room.PlayMode == FillShadowPlayMode::ShadowTurnLimitDeco;
        if (dealsDecos)
            report.Check(room.DecoEachTurn > 0, "ConfigRoom", room.Id, "DecoEachTurn", "needs a turn size");
        if (dealsShadows)
            report.Check(room.ShadowEachTurn > 0, "ConfigRoom", room.Id, "ShadowEachTurn",
                         "needs a turn size");
    }
    // Each mode must be used by at least one road room. The count is exact, so rooms using a fifth
    // mode would fail here too.
    std::set<FillShadowPlayMode> modes;
    for (const ConfigRoomRecord& room : rooms) modes.insert(room.PlayMode);
    EXPECT_EQ(modes.size(), 4u) << "Normal and the three turn modes";

    const auto& types = M::ConfigRoomType().Records();
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types[0].Id, QLXDefine::TheFirstRoomTypeId);
    // The first type needs nothing, so there is something to play from the start.
    EXPECT_EQ(types[0].UnlockRequire, 0);
    EXPECT_NE(M::ConfigRoomType().GetById(QLXDefine::RoomTypeWonderUnlock), nullptr);
    // Starts at 1 because each type is compared with the one before it. The rise is strict:
    // requirements of 0, 5, 5 fail at the third type.
    for (std::size_t i = 1; i < types.size(); ++i) {
        report.Check(types[i].UnlockType == RoomTypeUnlockType::TotalCompletedRoom &&
                         types[i].UnlockRequire > types[i - 1].UnlockRequire,
                     "ConfigRoomType", types[i].Id, "UnlockRequire",
                     "later types unlock by more completed rooms");
        // A type asking for 40 rooms on a road of 30 could not be unlocked by completing the road.
        report.Check(types[i].UnlockRequire <= static_cast<int>(rooms.size()), "ConfigRoomType", types[i].Id,
                     "UnlockRequire", "asks for more rooms than the road has");
    }
    for (const ConfigRoomTypeRecord& type : types)
        CheckItemList(report, "ConfigRoomType", std::to_string(type.Id), "CompletedReward",
                      type.CompletedReward);

    const auto& themes = M::ConfigRoomTheme().Records();
    ASSERT_GE(themes.size(), 2u);
    EXPECT_EQ(themes[0].Id, QLXDefine::FirstThemeID);
    EXPECT_EQ(themes[1].Id, QLXDefine::SecondThemeID);
    for (const ConfigRoomThemeRecord& theme : themes) {
        const auto* list = M::ConfigRoom().GetListByThemeId(theme.Id);
        // A theme without rooms may have no list at all; it then counts as 0 and is reported
        // instead of being dereferenced.
        const std::size_t count = list ? list->size() : 0;
        report.Check(count >= 3 && count <= 5, "ConfigRoomTheme", theme.Id, "Id", "holds 3 to 5 rooms");
        CheckDecoThemes(report, "ConfigRoomTheme", theme.Id, theme.GetAllDecoThemeUsed());
        CheckItemList(report, "ConfigRoomTheme", std::to_string(theme.Id), "CompletedReward",
                      theme.CompletedReward);
    }
    EXPECT_TRUE(report.Empty()) << report;
}

TEST_F(GameContent, ChallengesCoverEveryLevelAndFindOutRoomsPlay) {
    ContentReport report;
    // Counts the rooms of each difficulty. Reading a difficulty with no rooms through [] gives 0,
    // so the comparisons below also work for an empty pool.
    std::map<DifficultyLevelType, int> pool;
    for (const ConfigRoomChallengeRecord& room : M::ConfigRoomChallenge().Records()) {
        CheckPlayable(report, "ConfigRoomChallenge", room);
        CheckDecoThemes(report, "ConfigRoomChallenge", room.Id, room.GetAllThemeUseInRoom());
        report.Check(M::ConfigRoom().GetById(room.Id) == nullptr, "ConfigRoomChallenge", room.Id, "Id",
                     "is also a road room; challenge rooms have ids of their own");
        ++pool[room.DifficultyLevel];
    }
    // Reported on its own because a level asking for no room of a difficulty would pass the pool
    // checks even with that pool empty.
    for (DifficultyLevelType d :
         {DifficultyLevelType::Easy, DifficultyLevelType::Medium, DifficultyLevelType::Hard})
        EXPECT_GT(pool[d], 0) << "no challenge room of difficulty " << CellConverter::KeyText(d);

    // A day's set draws distinct rooms, so no level asks for more than the pool holds.
    const auto range = [](const std::string& text) {
        // Accepts just the plain form. "2_4" gives 2 and 4 and is written back as "2_4"; "4_2" and
        // "0_3" fail on their order or their zero.
        const std::size_t cut = text.find('_');
        if (cut == std::string::npos) return false;
        const int low = std::atoi(text.substr(0, cut).c_str()),
                  high = std::atoi(text.substr(cut + 1).c_str());
        // Writing the two numbers back and comparing catches what atoi lets through: "02_4" and
        // "2_4_5" both come back as "2_4", which is not the text they started from.
        return low > 0 && low <= high && text == std::to_string(low) + "_" + std::to_string(high);
    };
    // The levels are counted here rather than taken from the table, so a missing row shows. It is
    // reported and skipped, since the checks below read through the pointer.
    for (int level = 1; level <= 6; ++level) {
        const ConfigLevelChallengeRecord* row = M::ConfigLevelChallenge().GetById(level);
        if (!row) {
            report.Fault("ConfigLevelChallenge", std::to_string(level), "Level", "is missing");
            continue;
        }
        report.Check(row->EasyRoom <= pool[DifficultyLevelType::Easy], "ConfigLevelChallenge", level,
                     "EasyRoom", "more than the Easy pool");
        report.Check(row->MediumRoom <= pool[DifficultyLevelType::Medium], "ConfigLevelChallenge", level,
                     "MediumRoom", "more than the Medium pool");
        report.Check(row->HardRoom <= pool[DifficultyLevelType::Hard], "ConfigLevelChallenge", level,
                     "HardRoom", "more than the Hard pool");
        // The pool checks accept zeros, so a day of 0, 0 and 0 rooms needs a check of its own.
        report.Check(row->EasyRoom + row->MediumRoom + row->HardRoom > 0, "ConfigLevelChallenge", level,
                     "EasyRoom", "the day has no room");
        report.Check(range(row->LimitDecorMinMaxDecor), "ConfigLevelChallenge", level,
                     "LimitDecorMinMaxDecor", "is no \"min_max\" range");
        report.Check(range(row->LimitDecorMinMaxShadow), "ConfigLevelChallenge", level,
                     "LimitDecorMinMaxShadow", "is no \"min_max\" range");
        // A gift for every two rooms of the day, each with a reward of the level's gift row.
        const int gifts = (row->EasyRoom + row->MediumRoom + row->HardRoom) / 2;
        // The halving drops an odd room: a day of 2, 1 and 0 rooms has 3 in all and so 1 gift, and
        // 5 rooms give 2. The parsed gift row must hold exactly that many rewards, so adding rooms
        // to a level can mean changing its gifts.
        report.Check(gifts == static_cast<int>(UIChallengeGift::ParseRewardByLevel(level).size()),
                     "ConfigLevelChallenge", level, "EasyRoom",
                     "deals " + std::to_string(gifts) + " milestone gifts, the level's gift row holds another count");
    }

    ASSERT_FALSE(M::ConfigFindout().Records().empty());
    for (const ConfigFindoutRecord& room : M::ConfigFindout().Records()) {
        CheckPlayable(report, "ConfigFindout", room);
        CheckDecoThemes(report, "ConfigFindout", room.Id, room.GetAllThemeUseInRoom());
        // Needing more items than the room holds would make it impossible to finish.
        report.Check(room.ItemNeeded > 0 && room.ItemNeeded <= room.TotalItems, "ConfigFindout", room.Id,
                     "ItemNeeded", "must be positive and at most TotalItems");
    }
    std::set<int> kinds;
    for (const ConfigFindoutRewardRecord& reward : M::ConfigFindoutReward().Records()) {
        kinds.insert(reward.Id);
        report.Check(reward.Rate > 0, "ConfigFindoutReward", reward.Id, "Rate", "must be positive");
        // Strictly greater, unlike the coin rewards of a room: an amount from 3 to 3 is a fault
        // here.
        report.Check(reward.MinNumber > 0 && reward.MaxNum > reward.MinNumber, "ConfigFindoutReward",
                     reward.Id, "MaxNum", "the amount is drawn from MinNumber up to MaxNum");
    }
    // These five ids must each have a row. The check after it takes 5, 6 or anything above 7 as a
    // decoration card and is content with one of them.
    for (int currency : {1, 2, 3, 4, 7})
        EXPECT_TRUE(kinds.count(currency)) << "no find-out reward " << currency;
    EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(), [](int id) { return id > 7 || id == 5 || id == 6; }))
        << "no decoration card among the find-out rewards";
    // Asks for the rate of each pick from 1 to 3 rather than walking the rows, so a pick without a
    // usable rate fails. Zero fails and 1 passes.
    for (int pick = 1; pick <= 3; ++pick) {
        const double rate = M::ConfigRateDecoCard().GetRate(pick);
        EXPECT_TRUE(rate > 0 && rate <= 1) << "ConfigRateDecoCard row " << pick << " column Rate: " << rate;
    }
    EXPECT_TRUE(report.Empty()) << report;
}

TEST_F(GameContent, WondersFollowEachOtherFromTheFirstId) {
    ContentReport report;
    const auto& wonders = M::ConfigWonder().Records();
    ASSERT_GE(wonders.size(), 3u) << "the daily pair must be able to wrap";
    for (std::size_t i = 0; i < wonders.size(); ++i) {
        const ConfigWonderRecord& wonder = wonders[i];
        // The position fixes the id: the third row must be 600003. A gap or a changed order is
        // reported at each row that no longer fits, not just at the first.
        report.Check(wonder.Id == 600001 + static_cast<int>(i), "ConfigWonder", wonder.Id, "Id",
                     "the ids follow each other from 600001");
        CheckDecoThemes(report, "ConfigWonder", wonder.Id, wonder.GetAllThemes());
        CheckItemList(report, "ConfigWonder", std::to_string(wonder.Id), "RewardCompleted",
                      wonder.RewardCompleted);
        // Three conditions share one fault under MinCoin, so look at TurnTime and MaxCoin as well
        // when it appears.
        report.Check(wonder.TurnTime > 0 && wonder.MaxCoin >= wonder.MinCoin && wonder.MinCoin > 0,
                     "ConfigWonder", wonder.Id, "MinCoin", "a turn pays coins within its time");
    }
    EXPECT_TRUE(report.Empty()) << report;
}

TEST_F(GameContent, DecorationsAreOfKnownTypesInKnownThemesAndTheirRowsNameThem) {
    ContentReport report;
    for (const ConfigDecoRecord& deco : M::ConfigDeco().Records()) {
        report.Check(QLXItemUtils::GetItemType(std::to_string(deco.Id)) == ItemType::Deco, "ConfigDeco",
                     deco.Id, "Id", "lies outside the Deco range");
        // The division drops the last four digits: 2201001 / 10000 is 220, which is in the set. A
        // decoration of a new type needs its number added to kDecoTypes first.
        report.Check(kDecoTypes.count(deco.Id / 10000) > 0, "ConfigDeco", deco.Id, "Id",
                     "is of no deco type");
        report.Check(M::ConfigDecoTheme().GetDecoThemeById(deco.ThemeId) != nullptr, "ConfigDeco", deco.Id,
                     "ThemeId", "names no ConfigDecoTheme row");
        report.Check(deco.CanInAreaFaces != 0, "ConfigDeco", deco.Id, "CanInAreaFaces", "fits on no face");
        // Wall-hung decorations are exempt; any other one with an empty rectangle list is a fault.
        report.Check(deco.IsWallHang || !deco.GetListFLLocalColliderRect().empty(), "ConfigDeco", deco.Id,
                     "FLColliderRects", "a floor decoration needs its footprint");
    }
    for (const ConfigDecoThemeRecord& theme : M::ConfigDecoTheme().Records()) {
        report.Check(QLXItemUtils::GetItemType(std::to_string(theme.Id)) == ItemType::DecoTheme,
                     "ConfigDecoTheme", theme.Id, "Id", "lies outside the DecoTheme range");
        // This id is set aside for the silhouettes, so no ordinary theme may take it.
        report.Check(theme.Id != QLXDefine::DecoShadowThemeId, "ConfigDecoTheme", theme.Id, "Id",
                     "is the silhouettes' atlas");
    }
    for (const ConfigDecoAreaRecord& area : M::ConfigDecoArea().Records()) {
        report.Check(M::ConfigDeco().GetDecoById(area.DecoId) != nullptr, "ConfigDecoArea", area.DecoId,
                     "DecoId", "names no decoration");
        report.Check(area.PieceSizeX > 0 && area.PieceSizeY > 0, "ConfigDecoArea", area.DecoId, "PieceSizeX",
                     "an area needs a size");
        // Compares two booleans, so it fails both ways: a wall area with another face, and a
        // WallHang face on an area that is not a wall.
        report.Check(area.IsWall == (area.Face == DemoAreaFace::WallHang), "ConfigDecoArea", area.DecoId,
                     "Face", "wall areas take wall-hung decorations");
    }
    for (const ConfigDecoColorRecord& colour : M::ConfigDecoColor().Records()) {
        report.Check(M::ConfigDeco().GetDecoById(colour.DecoId) != nullptr, "ConfigDecoColor", colour.Id,
                     "DecoId", "names no decoration");
        // The id must be exactly the text built from its two numbers, for example "2201001_3" for
        // decoration 2201001 and colour 3. The home groups below look colours up by a text built
        // in the same way, so another spelling would not be found.
        report.Check(colour.Id == std::to_string(colour.DecoId) + "_" + std::to_string(colour.ColorId) &&
                         colour.ColorId >= 0,
                     "ConfigDecoColor", colour.Id, "Id", "is \"<decoId>_<colorId>\" of a colour 0 or above");
    }
    // Wall-hung decorations need a wall to hang on, and small ones a top to stand on.
    const auto offers = [](DemoAreaFace face) {
        // One area with the face is enough.
        return std::any_of(M::ConfigDecoArea().Records().begin(), M::ConfigDecoArea().Records().end(),
                           [face](const ConfigDecoAreaRecord& area) { return area.Face == face; });
    };
    EXPECT_TRUE(offers(DemoAreaFace::WallHang));
    EXPECT_TRUE(offers(DemoAreaFace::AboveIndoor));
    EXPECT_TRUE(report.Empty()) << report;
}

TEST_F(GameContent, GachaBoxesDrawDecorationsOfAllThreeStars) {
    ContentReport report;
    // The type is read through this pointer on the next lines, so a missing row has to end the
    // test here.
    const ConfigGachaRecord* first = M::ConfigGacha().GetById(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Type, GachaType::AllInOne);
    EXPECT_NE(M::ConfigGacha().GetListByType(GachaType::AdorableBox), nullptr);
    for (const ConfigGachaRecord& box : M::ConfigGacha().Records()) {
        report.Check(box.GetCoinPriceTen() > 0, "ConfigGacha", box.Id, "CoinPriceTen",
                     "ten draws would cost nothing");
        // The theme id is a text key, so its spelling matters: "012" comes back as "12" and is
        // refused, as are letters, which come back as "0". The lookup below uses the text as it
        // stands.
        report.Check(!box.ThemeId.empty() && box.ThemeId == std::to_string(std::atoi(box.ThemeId.c_str())),
                     "ConfigGacha", box.Id, "ThemeId", "keys are plain digits");
        // Collects the different stars of the box's pool. A theme with no cards leaves the set
        // empty, which the comparison reports like any other lack.
        std::set<int> stars;
        if (const auto* cards = M::ConfigDecoGacha().GetListByThemeId(box.ThemeId))
            for (const ConfigDecoGachaRecord* card : *cards) stars.insert(card->Star);
        // The sets must be equal, so a card of 4 stars fails this as surely as a missing star
        // does.
        report.Check(stars == std::set<int>{1, 2, 3}, "ConfigGacha", box.Id, "ThemeId",
                     "its pool lacks one-, two- or three-star cards");
        // A box is named after its decoration theme, so the term is built from ThemeId and not
        // from the box's own id.
        CheckName(report, "ConfigGacha", box.ThemeId, C::ConfigDecoThemeName);
    }
    // A generic lambda, since the two tables have different record types with the same Id, Star
    // and Rate fields. The table name is passed in for the fault text.
    const auto checkCards = [&report](const char* table, const auto& records) {
        for (const auto& card : records) {
            report.Check(M::ConfigDeco().GetDecoById(card.Id) != nullptr, table, card.Id, "Id",
                         "is no decoration");
            report.Check(card.Star >= 1 && card.Star <= 3, table, card.Id, "Star", "is 1, 2 or 3");
            report.Check(card.Rate > 0, table, card.Id, "Rate", "must be positive");
        }
    };
    checkCards("ConfigGachaRate", M::ConfigDecoGacha().Records());
    checkCards("ConfigGachaFindout", M::ConfigDecoGachaFindout().Records());
    EXPECT_TRUE(report.Empty()) << report;
}

TEST_F(GameContent, TheShopHoldsEveryPackAndCurrencyRow) {
    ContentReport report;
    // Each pack is looked up by its type, as a row count alone would not show which one is
    // missing.
    for (PackageType pack : {PackageType::SpecialEnergyPack, PackageType::ReturnPack, PackageType::HintPack1,
                             PackageType::HintPack2, PackageType::HintPack3, PackageType::HivePack1,
                             PackageType::HivePack2, PackageType::HivePack3})
        EXPECT_NE(M::ConfigShop().GetByPackType(pack), nullptr) << CellConverter::KeyText(pack);
    for (PowerType type : {PowerType::Gem, PowerType::Energy, PowerType::Coin, PowerType::Hint})
        EXPECT_NE(M::ConfigShop().GetListByType(type), nullptr) << CellConverter::KeyText(type);
    // The special energy offer may take 25 hint points off each hint item.
    if (const ConfigShopRecord* energy = M::ConfigShop().GetByPackType(PackageType::SpecialEnergyPack)) {
        // A list that does not parse counts as empty here; CheckItemList reports it in the loop
        // over all rows below. A hint item of exactly 25 fails, as taking 25 off would leave
        // nothing.
        for (const QLXItem& item :
             QLXItemUtils::ParseStringToListItem(energy->Rewards).value_or(QLXItemList{}))
            if (item.Type == ItemType::HintPoint)
                report.Check(item.Count > 25, "ConfigShop", energy->Id, "Rewards",
                             "hint items need more than 25");
    }
    std::set<int> icons;
    std::set<std::string> products;
    for (const ConfigShopRecord& row : M::ConfigShop().Records()) {
        icons.insert(row.IdIcon);
        CheckItemList(report, "ConfigShop", std::to_string(row.Id), "Rewards", row.Rewards);
        CheckName(report, "ConfigShop", row.Name, C::Shop);
        if (row.Type == PowerType::Package) {
            // The insert is part of the condition: it runs for a non-empty product id and answers
            // false when an earlier pack already used the same one. The first pack with the id
            // passes and the second is reported.
            report.Check(!row.ProductId.empty() && products.insert(row.ProductId).second, "ConfigShop",
                         row.Id, "ProductId", "a pack needs a product id of its own");
            report.Check(row.Price > 0, "ConfigShop", row.Id, "Price", "a pack has a price");
        } else {
            // Currency rows are judged by their amount; price and product id are checked for packs
            // alone.
            report.Check(row.Amount > 0, "ConfigShop", row.Id, "Amount", "must be positive");
        }
    }
    for (int icon : {14, 22, 24}) EXPECT_TRUE(icons.count(icon)) << "no shop row shows icon " << icon;
    EXPECT_TRUE(report.Empty()) << report;
}

TEST_F(GameContent, HomeTablesNameDecorationsThemesAndRooms) {
    ContentReport report;
    for (const ConfigHiveShopRecord& row : M::ConfigHiveShop().Records())
        report.Check(M::ConfigDeco().GetDecoById(row.Id) != nullptr, "ConfigHiveShop", row.Id, "Id",
                     "is no decoration");
    for (const ConfigHiveThemeUnlockRecord& row : M::ConfigHiveThemeUnlock().Records()) {
        report.Check(M::ConfigDecoTheme().GetDecoThemeById(row.Id) != nullptr, "ConfigHiveThemeUnlock",
                     row.Id, "Id", "is no decoration theme");
        // The requirement is read as a list of room themes for this unlock kind alone, so rows of
        // other kinds stop here.
        if (row.UnlockType != HiveThemeUnlockType::RoomTheme) continue;
        report.Check(!row.ListRoomThemeUnlockRequires().empty(), "ConfigHiveThemeUnlock", row.Id,
                     "UnlockRequire", "names no room theme");
        for (int theme : row.ListRoomThemeUnlockRequires())
            report.Check(M::ConfigRoomTheme().GetById(theme) != nullptr, "ConfigHiveThemeUnlock", row.Id,
                         "UnlockRequire", std::to_string(theme) + " is no room theme");
    }
    for (const ConfigHiveDecoGroupRecord& group : M::ConfigHiveDecoGroup().Records()) {
        // No data means the Json text could not be read; the group is reported once and its
        // entries are skipped.
        const DecoDataLevels* levels = group.Data();
        if (!levels) {
            report.Fault("ConfigHiveDecoGroup", group.Id, "Json", "does not parse");
            continue;
        }
        report.Check(M::ConfigDeco().GetDecoById(group.DecoId) != nullptr, "ConfigHiveDecoGroup", group.Id,
                     "DecoId", "is no decoration");
        for (const auto& [level, records] : *levels) {
            // Every record on every level is checked, so a group with several bad entries gives a
            // fault for each of them.
            for (const DecoDataArray& record : records) {
                const std::optional<DecoInfo> info =
                    record.Info ? DecoInfo::FromJson(*record.Info) : std::nullopt;
                // A record with no Info, an Info that does not parse and an unknown decoration all
                // end in this one fault.
                report.Check(info && M::ConfigDeco().GetDecoById(info->Id) != nullptr, "ConfigHiveDecoGroup",
                             group.Id, "Json", "an entry names no decoration");
                // Colour 0 needs no row. For decoration 2201001 in colour 3 the row looked up is
                // "2201001_3".
                if (info && info->Color > 0)
                    report.Check(M::ConfigDecoColor().GetDecoColorById(
                                     std::to_string(info->Id) + "_" + std::to_string(info->Color)) != nullptr,
                                 "ConfigHiveDecoGroup", group.Id, "Json",
                                 "an entry names no colour of its decoration");
            }
        }
    }
    const auto& rooms = M::ConfigHiveRoom().Records();
    ASSERT_FALSE(rooms.empty());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        // Rows must stand in order without a gap: the row at position 0 has Index 1, the next has
        // 2.
        report.Check(rooms[i].Index == static_cast<int>(i) + 1, "ConfigHiveRoom", rooms[i].Index, "Index",
                     "home rooms are numbered from 1");
        report.Check(rooms[i].Wood > 0, "ConfigHiveRoom", rooms[i].Index, "Wood", "needs a wood price");
    }
    EXPECT_TRUE(report.Empty()) << report;
}

// Wood only buys home rooms, and the packs that sell it cost real money: what the road pays must cover them.
TEST_F(GameContent, EveryHomeRoomPriceIsReachableWithoutRealMoney) {
    long long earned = 0;
    // Adds up the wood in one reward list and passes over other items. A list that does not parse
    // adds nothing, which can only make the test stricter.
    const auto woodOf = [](const std::string& list) {
        long long wood = 0;
        for (const QLXItem& item : QLXItemUtils::ParseStringToListItem(list).value_or(QLXItemList{}))
            if (item.Type == ItemType::Wood) wood += item.Count;
        return wood;
    };
    // Each reward for completing a type or a theme is counted once. No other source is added, so
    // wood paid elsewhere does not help a price pass.
    for (const ConfigRoomTypeRecord& type : M::ConfigRoomType().Records()) earned += woodOf(type.CompletedReward);
    for (const ConfigRoomThemeRecord& theme : M::ConfigRoomTheme().Records()) earned += woodOf(theme.CompletedReward);
    long long price = 0;
    // The prices are summed as the rooms go, since a player pays for all the earlier ones too.
    // With 50 wood earned and rooms at 10, 20 and 30, the totals are 10, 30 and 60, and the third
    // room fails although its own price is below 50.
    for (const ConfigHiveRoomRecord& room : M::ConfigHiveRoom().Records()) {
        price += room.Wood;
        EXPECT_LE(price, earned) << "home room " << room.Index << " needs " << price
                                 << " wood in all, the road pays " << earned;
    }
}

// These ids are written into the code, so renumbering a row in the tables has to be matched there;
// this test shows which id went missing. The numbers given as literals must be kept in step by
// hand.
TEST_F(GameContent, EveryIdTheCodeNamesExists) {
    EXPECT_NE(M::ConfigRoom().GetById(QLXDefine::DefaulRoomId), nullptr);
    EXPECT_NE(M::ConfigRoom().GetById(101000), nullptr);
    EXPECT_NE(M::ConfigRoom().GetById(101001), nullptr);
    EXPECT_NE(M::ConfigRoomType().GetById(QLXDefine::TheFirstRoomTypeId), nullptr);
    EXPECT_NE(M::ConfigRoomType().GetById(QLXDefine::RoomTypeWonderUnlock), nullptr);
    EXPECT_NE(M::ConfigRoomTheme().GetById(QLXDefine::FirstThemeID), nullptr);
    EXPECT_NE(M::ConfigRoomTheme().GetById(QLXDefine::SecondThemeID), nullptr);
    EXPECT_NE(M::ConfigDecoTheme().GetDecoThemeById(QLXDefine::DecoDefaultThemeId), nullptr);
    EXPECT_NE(M::ConfigWonder().GetById(600001), nullptr);
    EXPECT_NE(M::ConfigWonder().GetById(600002), nullptr);
    // The home shell: floor tiles, wallpaper and its corner piece, sized for a 30 x 30 room.
    const ConfigDecoRecord* tile = M::ConfigDeco().GetDecoById(2201001);
    // The rows for the paper and the corner have ids of types 230 and 240, next to the tile's 220.
    const ConfigDecoRecord* paper = M::ConfigDeco().GetDecoById(2301001);
    const ConfigDecoRecord* corner = M::ConfigDeco().GetDecoById(2401001);
    // All three are read through below, so one missing row ends the test before its size is asked
    // for.
    ASSERT_TRUE(tile && paper && corner);
    // Six goes into 30 five times, so 5 by 5 tiles cover the floor without cutting one.
    EXPECT_EQ(std::make_pair(tile->SizeX, tile->SizeY), std::make_pair(6, 6));
    // The paper's SizeY of 6 also divides 30 evenly, into five strips. Its SizeZ of 18 must equal
    // the corner's, or the two would not end at the same height.
    EXPECT_EQ(std::make_pair(paper->SizeY, paper->SizeZ), std::make_pair(6, 18));
    EXPECT_EQ(std::make_pair(corner->SizeY, corner->SizeZ), std::make_pair(5, 18));
    EXPECT_EQ(tile->SortingLayerName, DemoSortingLayerName::Tile);
}

// Walks each table whose rows are shown by name and asks for both languages. Gacha boxes and shop
// rows are left out because their own tests check them.
TEST_F(GameContent, EveryNamedRowHasBothTexts) {
    ContentReport report;
    for (const ConfigRoomRecord& row : M::ConfigRoom().Records())
        CheckName(report, "ConfigRoom", std::to_string(row.Id), C::ConfigRoomName);
    // Challenge and find-out rooms use the same name category as road rooms. A room id that stands
    // in two of these tables, such as 101000 in ConfigRoom and ConfigFindout, therefore shares one
    // term, and a missing text is reported once for each table.
    for (const ConfigRoomChallengeRecord& row : M::ConfigRoomChallenge().Records())
        CheckName(report, "ConfigRoomChallenge", std::to_string(row.Id), C::ConfigRoomName);
    for (const ConfigFindoutRecord& row : M::ConfigFindout().Records())
        CheckName(report, "ConfigFindout", std::to_string(row.Id), C::ConfigRoomName);
    for (const ConfigRoomThemeRecord& row : M::ConfigRoomTheme().Records())
        CheckName(report, "ConfigRoomTheme", std::to_string(row.Id), C::ConfigRoomThemeName);
    for (const ConfigRoomTypeRecord& row : M::ConfigRoomType().Records())
        CheckName(report, "ConfigRoomType", std::to_string(row.Id), C::ConfigRoomTypeName);
    for (const ConfigWonderRecord& row : M::ConfigWonder().Records())
        CheckName(report, "ConfigWonder", std::to_string(row.Id), C::ConfigWonderName);
    for (const ConfigDecoRecord& row : M::ConfigDeco().Records())
        CheckName(report, "ConfigDeco", std::to_string(row.Id), C::ConfigDecoName);
    for (const ConfigDecoThemeRecord& row : M::ConfigDecoTheme().Records())
        CheckName(report, "ConfigDecoTheme", std::to_string(row.Id), C::ConfigDecoThemeName);
    EXPECT_TRUE(report.Empty()) << report;
}

}  // namespace
}  // namespace velmo

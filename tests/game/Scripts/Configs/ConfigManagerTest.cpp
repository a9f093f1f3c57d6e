/*
 * Follows ConfigManager from the bundle to single lookups, and checks what remains when the bundle
 * or a text is missing, when a load throws and when Init runs twice. Most tests write a bundle
 * named "configs", drive Init through RunInit and then look at row counts, lookups and logged
 * errors. The bundle has to be written before Init starts. Two tests go round the bundle, one
 * through LoadTables and one through LoadFromString. The tables are reached through static
 * accessors but belong to the current engine.
 */
#include "game/Scripts/Configs/ConfigManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/game/Scripts/Configs/ConfigRowCounts.h"
#include "tests/kit/AtlasSystem/AtlasFixture.h"

namespace velmo {
namespace {

using host::LogType;
using M = ConfigManager;

class ConfigManagerTest : public testing::AtlasFixture {
protected:
    // Runs Init for a few frames, long enough for the bundle to open.
    host::Task<> RunInit() {
        // Init finishes over later frames, so the frames have to be run here. The limit of five
        // turns an Init that never ends into a failed check instead of an endless loop.
        host::Task<> init = M::Init();
        for (int i = 0; i < 5 && !init.IsCompleted(); ++i) Frame();
        // This can't be an ASSERT, which returns without a value and so does not compile in a
        // function that returns a task. A faulted task counts as completed too, so callers check
        // IsFaulted themselves.
        EXPECT_TRUE(init.IsCompleted());
        return init;
    }
    std::vector<std::string> Errors() { return log->Texts(LogType::Error); }
};

using testing::RowCounts;

TEST_F(ConfigManagerTest, InitFillsAllTablesFromTheConfigsBundleWithTheirIndexes) {
    WriteTextBundle("configs", testing::FixtureTables());
    host::Task<> init = RunInit();
    EXPECT_FALSE(init.IsFaulted());
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    // The order must be that of RowCounts, since the vectors are compared whole.
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"ConfigRoom", 3},          {"ConfigRoomType", 2},         {"ConfigRoomTheme", 2},
        {"ConfigDeco", 3},          {"ConfigDecoColor", 3},        {"ConfigDecoTheme", 3},
        {"ConfigDecoArea", 2},      {"ConfigHiveShop", 3},         {"ConfigHiveThemeUnlock", 3},
        {"ConfigHiveDecoGroup", 1}, {"ConfigHiveRoom", 2},         {"ConfigShop", 3},
        {"ConfigGacha", 2},         {"ConfigDecoGacha", 3},        {"ConfigWonder", 1},
        {"ConfigRoomChallenge", 3}, {"ConfigLevelChallenge", 2},   {"ConfigFindout", 2},
        {"ConfigFindoutReward", 3}, {"ConfigDecoGachaFindout", 2}, {"ConfigRateDecoCard", 3}};
    EXPECT_EQ(RowCounts(), expected);

    // One lookup through each table's indexes.
    EXPECT_EQ(M::ConfigRoom().GetIdByIndex(2), 100001);
    EXPECT_EQ(M::ConfigRoom().GetListByTypeId(510010)->size(), 2u);
    EXPECT_EQ(M::ConfigRoomType().GetListByUnlockType(RoomTypeUnlockType::PreviousType)->front()->Id, 510011);
    EXPECT_EQ(M::ConfigRoomTheme().GetById(520011)->StickerType, RoomThemeStickerType::Special);
    EXPECT_EQ(M::ConfigDeco().GetListDecoByThemeId(200010)->size(), 2u);
    EXPECT_EQ(M::ConfigDecoColor().GetDecoColorById("1000000_2")->ColorId, 2);
    EXPECT_EQ(M::ConfigDecoTheme().GetDecoThemeById(200012)->Name, "Lofts");
    EXPECT_EQ(M::ConfigDecoArea().GetListDecoAreaByDecoId(1000000)->size(), 2u);
    // The argument is the Enable value to match, so false returns the one disabled deco, 1000002.
    EXPECT_EQ(M::ConfigHiveShop().GetEnableDecos(false)->front()->Id, 1000002);
    EXPECT_EQ(M::ConfigHiveThemeUnlock().GetEnableThemes(true)->size(), 2u);
    EXPECT_EQ(M::ConfigHiveDecoGroup().GetListDecoGroupsByDecoId(1000000)->front()->Id, "1000000_1");
    EXPECT_EQ(M::ConfigHiveRoom().GetRoomByIndex(2)->Wood, 50);
    EXPECT_EQ(M::ConfigShop().GetByPackType(PackageType::HivePack1)->ProductId, "pack.home");
    EXPECT_EQ(M::ConfigGacha().GetListByType(GachaType::AdorableBox)->front()->ItemType, ItemType::Coin);
    EXPECT_EQ(M::ConfigDecoGacha().GetListByThemeId("01")->size(), 2u);
    EXPECT_EQ(M::ConfigWonder().GetById(300000)->GetAllThemes(), (std::vector<int>{200010, 200012}));
    EXPECT_EQ(M::ConfigRoomChallenge().GetListRoomByType(DifficultyLevelType::Easy)->size(), 2u);
    EXPECT_EQ(M::ConfigLevelChallenge().GetById(6)->HardRoom, 2);
    // This index counts from 0, so 1 is the second row. ConfigRoom's GetIdByIndex counts from 1:
    // there 2 is the second row, 100001.
    EXPECT_EQ(M::ConfigFindout().GetFindoutByIndex(1)->Id, 120001);
    EXPECT_EQ(M::ConfigFindoutReward().GetById(10)->Rate, 2.0);
    EXPECT_EQ(M::ConfigDecoGachaFindout().GetListByStar(2)->front()->Id, 1000002);
    EXPECT_EQ(M::ConfigRateDecoCard().GetRate(2), 0.25);
}

// A missing bundle is reported through the log alone: the task completes without a fault, and
// lookups in the empty tables return nullptr.
TEST_F(ConfigManagerTest, WithoutTheBundleInitLogsAndEveryTableStaysEmpty) {
    host::Task<> init = RunInit();
    EXPECT_FALSE(init.IsFaulted());
    // The next line calls back(), which needs at least one element, so the test has to stop here
    // if there is none.
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors().back(), "Error atlas config");
    EXPECT_TRUE(log->Contains("Error At configs"));
    for (const auto& [name, rows] : RowCounts()) EXPECT_EQ(rows, 0u) << name;
    EXPECT_EQ(M::ConfigRoom().GetById(100000), nullptr);
}

TEST_F(ConfigManagerTest, AMissingTextLeavesItsTableEmptyAndTwoTablesReadTextsOfOtherNames) {
    std::map<std::string, std::string> texts = testing::FixtureTables();
    texts.erase("ConfigShop");
    texts.erase("ConfigGachaRate");
    // Texts named after the tables themselves are not what those tables read.
    texts["ConfigDecoGacha"] = testing::FixtureTables().at("ConfigGachaRate");
    // If this name were read, the table would get the three rows of ConfigGachaRate, so the
    // HasData check below would fail.
    texts["ConfigDecoGachaFindout"] = testing::FixtureTables().at("ConfigGachaRate");
    texts.erase("ConfigGachaFindout");
    WriteTextBundle("configs", texts);
    RunInit();

    EXPECT_FALSE(M::ConfigShop().HasData());
    EXPECT_EQ(M::ConfigShop().GetById(1), nullptr);
    // For a table without rows the list lookup gives nullptr as well, not an empty list, so
    // callers need a null check before they loop.
    EXPECT_EQ(M::ConfigShop().GetListByType(PowerType::Coin), nullptr);
    EXPECT_FALSE(M::ConfigDecoGacha().HasData());
    EXPECT_FALSE(M::ConfigDecoGachaFindout().HasData());
    // Both of these load after ConfigShop, which shows that a missing text does not stop the
    // tables behind it.
    EXPECT_EQ(M::ConfigGacha().Records().size(), 2u);
    EXPECT_EQ(M::ConfigRateDecoCard().Records().size(), 3u);
}

TEST_F(ConfigManagerTest, TablesFillInLoadOrder) {
    // A one-cell row is short in every table, so each load writes its line in turn.
    M::Current().LoadTables([](std::string_view) { return std::string("header\nx\n"); });
    std::vector<std::string> order;
    for (const std::string& line : Errors()) {
        const std::string prefix = "Load config velmo.";
        // Searching backwards from position 0 matches only at the start of the line. The name then
        // runs up to the next space: "Load config velmo.ConfigRoomRecord ..." gives
        // "ConfigRoomRecord".
        if (line.rfind(prefix, 0) == 0)
            order.push_back(line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size()));
    }
    // This is not quite the order of RowCounts: ConfigDecoGachaFindout loads before ConfigFindout,
    // but is listed after ConfigFindoutReward there.
    const std::vector<std::string> expected = {
        "ConfigRoomRecord",          "ConfigRoomTypeRecord",       "ConfigRoomThemeRecord",
        "ConfigDecoRecord",          "ConfigDecoColorRecord",      "ConfigDecoThemeRecord",
        "ConfigDecoAreaRecord",      "ConfigHiveShopRecord",       "ConfigHiveThemeUnlockRecord",
        "ConfigHiveDecoGroupRecord", "ConfigHiveRoomRecord",       "ConfigShopRecord",
        "ConfigGachaRecord",         "ConfigDecoGachaRecord",      "ConfigWonderRecord",
        "ConfigRoomChallengeRecord", "ConfigLevelChallengeRecord", "ConfigDecoGachaFindoutRecord",
        "ConfigFindoutRecord",       "ConfigFindoutRewardRecord",  "ConfigRateDecoCardRecord"};
    EXPECT_EQ(order, expected);
}

// Throws from the first error line that holds a text, as a failing load would.
class ThrowingSink : public host::LogSink {
public:
    explicit ThrowingSink(std::string trigger) : trigger_(std::move(trigger)) {}
    void Write(host::LogType, std::string_view text) override {
        // Once it has thrown, the sink stays quiet, so error lines written while the failure is
        // being handled do not throw again.
        if (thrown_ || text.find(trigger_) == std::string_view::npos) return;
        // Set before the throw, as nothing after the throw runs.
        thrown_ = true;
        throw std::runtime_error("load failed");
    }

private:
    std::string trigger_;
    bool thrown_ = false;
};

TEST_F(ConfigManagerTest, AnExceptionFromALoadEndsInitAndTheTablesBeforeKeepTheirRows) {
    std::map<std::string, std::string> texts = testing::FixtureTables();
    // "bad" is not a number, so loading this row logs an error that names ConfigDecoThemeRecord,
    // and that line triggers the sink. Five tables load before this one.
    texts["ConfigDecoTheme"] = testing::TableText("Id\tName", {"200010\tLiving", "bad\tRow"});
    WriteTextBundle("configs", texts);
    auto sink = std::make_shared<ThrowingSink>("ConfigDecoThemeRecord");
    host::Debug::AddSink(sink);
    host::Task<> init = RunInit();
    // The sink is taken out by the same pointer that was added, before the checks, so later log
    // lines no longer reach it.
    host::Debug::RemoveSink(sink);

    EXPECT_TRUE(init.IsFaulted());
    EXPECT_EQ(M::ConfigRoom().Records().size(), 3u);
    // The index lookup works as well, so a table that loaded before the exception is complete and
    // not just a set of rows.
    EXPECT_EQ(M::ConfigRoom().GetIdByIndex(3), 100002);
    EXPECT_EQ(M::ConfigDecoColor().Records().size(), 3u);
    // ConfigDecoArea is next in load order and ConfigRateDecoCard is last; neither was reached.
    EXPECT_FALSE(M::ConfigDecoArea().HasData());
    EXPECT_FALSE(M::ConfigRateDecoCard().HasData());
}

TEST_F(ConfigManagerTest, ASecondInitIsRefusedAndAddsNoRows) {
    WriteTextBundle("configs", testing::FixtureTables());
    RunInit();
    // Drops what the first run logged, so that the comparison below sees only the lines of the
    // second run.
    log->Clear();
    RunInit();
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{"ConfigManager.Init has already run; the tables are not loaded again"}));
    // A repeated load that appended its rows would give 6 here.
    EXPECT_EQ(M::ConfigRoom().Records().size(), 3u);
}

TEST_F(ConfigManagerTest, EachEngineHasTablesOfItsOwn) {
    M::ConfigRoom().LoadFromString(testing::FixtureTables().at("ConfigRoom"));
    {
        // A new engine becomes the current one, so the same accessor now leads to its own empty
        // table. When it is destroyed at the end of the block, the outer engine is current again
        // with its three rows.
        host::Engine other;
        EXPECT_FALSE(M::ConfigRoom().HasData());
    }
    EXPECT_EQ(M::ConfigRoom().Records().size(), 3u);
}

}  // namespace
}  // namespace velmo

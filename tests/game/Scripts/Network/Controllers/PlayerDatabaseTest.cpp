#include "game/Scripts/Network/Controllers/PlayerDatabase.h"

#include <gtest/gtest.h>

#include "game/Scripts/Common/QLXDefine.h"
#include "host/storage/PlayerPrefs.h"
#include "tests/game/Scripts/Network/Controllers/PlayerDatabaseFixture.h"

namespace velmo {
namespace {

using testing::InitOutcome;
using testing::InitPlan;

class PlayerDatabaseTest : public testing::PlayerDatabaseFixture {};

TEST_F(PlayerDatabaseTest, RegistersItselfKeepsItsPartsAndWiresTheSaveLoader) {
    PlayerDatabase& db = MakeFakeHub();
    EXPECT_EQ(PlayerDatabase::Instance(), &db);
    EXPECT_FALSE(db.IsLoadedData());
    ASSERT_TRUE(db.CofferLocalSaveLoader);
    EXPECT_EQ(BaseModel::SaveLoader(), db.CofferLocalSaveLoader.Get());
    EXPECT_TRUE(db.gameObject()->IsDontDestroyOnLoad());
    const std::vector<std::string> names{
        db.Properties().Name(), db.Energy().Name(),       db.Inventory().Name(), db.Room().Name(),
        db.Hive().Name(),       db.Wonder().Name(),       db.Social().Name(),    db.Tutorial().Name(),
        db.IAP().Name(),        db.Notification().Name(), db.Challenge().Name(), db.Findout().Name()};
    EXPECT_EQ(names, (std::vector<std::string>{"Properties", "Energy", "Inventory", "Room", "Hive", "Wonder",
                                               "Social", "Tutorial", "IAP", "Notification", "Challenge",
                                               "Findout"}));
}

TEST_F(PlayerDatabaseTest, InitWaitsThenStartsTheTwelvePartsInOrderWithoutWaitingForAny) {
    MakeFakeHub({{"Room", {InitOutcome::Succeed, 300}}});
    auto init = StartInit();
    Run(140);
    EXPECT_TRUE(journal->empty());
    Run(20);
    std::vector<std::string> started;
    for (const std::string& line : *journal)
        if (line.starts_with("Init ")) started.push_back(line);
    EXPECT_EQ(started,
              (std::vector<std::string>{"Init Room", "Init Properties", "Init Energy", "Init Inventory",
                                        "Init Hive", "Init Wonder", "Init Social", "Init Tutorial",
                                        "Init IAP", "Init Notification", "Init Challenge", "Init Findout"}));
    EXPECT_EQ(journal->back(), "Loaded Findout");  // Room is still loading
    EXPECT_EQ(doneCount, 0);
    Run(400);
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_EQ(doneCount, 1);
    EXPECT_TRUE(hub->IsLoadedData());
}

TEST_F(PlayerDatabaseTest, PartsFinishingWithinTheFirstTenthReportNoProgress) {
    MakeFakeHub({{"Hive", {InitOutcome::Succeed, 60}}});
    StartInit();
    Run(600);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(doneCount, 1);
}

TEST_F(PlayerDatabaseTest, SlowPartsReportTheFinishedShareEveryTenthButNeverTheEnd) {
    MakeFakeHub({{"Room", {InitOutcome::Succeed, 250}}, {"Wonder", {InitOutcome::Succeed, 250}}});
    StartInit();
    Run(1000, 5);
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress[0], 10.0f / 12.0f);
    EXPECT_FLOAT_EQ(progress[1], 10.0f / 12.0f);
    EXPECT_EQ(doneCount, 1);
}

TEST_F(PlayerDatabaseTest, AFailedPartStopsTheStartUpAndIsNamed) {
    struct Case {
        const char* part;
        InitOutcome outcome;
    };
    for (const Case& c : {Case{"Inventory", InitOutcome::Unreadable}, Case{"Room", InitOutcome::Throw}}) {
        SCOPED_TRACE(c.part);
        Restart();
        MakeFakeHub({{c.part, {c.outcome, 0}}});
        StartInit();
        Run(600);
        EXPECT_EQ(doneCount, 0);
        EXPECT_FALSE(hub->IsLoadedData());
        EXPECT_EQ(failed, (std::vector<std::vector<std::string>>{{c.part}}));
        EXPECT_TRUE(Logged(std::string("the part ") + c.part + " did not load"));
        EXPECT_EQ(hub->ActionUpdateSecondTimer.Count(), 0u);
    }
}

TEST_F(PlayerDatabaseTest, APartThatNeverFinishesHoldsTheStartUpAndKeepsReporting) {
    MakeFakeHub({{"Findout", {InitOutcome::Never, 0}}});
    StartInit();
    Run(1000);
    EXPECT_EQ(doneCount, 0);
    EXPECT_TRUE(failed.empty());
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 11.0f / 12.0f);
}

TEST_F(PlayerDatabaseTest, ASecondInitIsRefusedWithALogLine) {
    MakeFakeHub();
    StartInit();
    Run(300);
    auto again = StartInit();
    Run(300);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(doneCount, 1);
    EXPECT_TRUE(Logged("Init was called again"));
    EXPECT_EQ(hub->ActionUpdateSecondTimer.Count(), 1u);
}

TEST_F(PlayerDatabaseTest, TheTickRunsAtOnceThenEverySecondOfGameTimeAndCountsPlay) {
    MakeFakeHub();
    std::vector<std::string> heard;
    StartInit();
    Run(200);
    ASSERT_EQ(doneCount, 1);
    EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyCountMinutePass), 1);
    hub->ActionUpdateSecondTimer.Subscribe([&] { heard.push_back("second"); });
    Run(3000, 50);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyCountMinutePass), 4);
}

TEST_F(PlayerDatabaseTest, NullOrEmptyItemsAreRefused) {
    PlayerDatabase& db = MakeFakeHub();
    EXPECT_FALSE(db.AddAResource(nullptr, "Shop"));
    EXPECT_FALSE(db.SubtractAResource(nullptr, "Shop"));
    EXPECT_FALSE(db.AddListResources(nullptr, "Shop"));
    EXPECT_FALSE(db.AddListResources(QLXItemList{}, "Shop"));
    EXPECT_FALSE(db.SubtractListResources(nullptr, 0, "Shop"));
}

}  // namespace
}  // namespace velmo

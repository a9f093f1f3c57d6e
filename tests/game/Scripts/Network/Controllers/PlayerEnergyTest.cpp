/*
 * Checks the energy part against its stored record "EnergyModel": loading, spending, granting,
 * refilling over time and reloading. A test usually writes a record with PutEnergy, loads it with
 * Start, changes energy and compares the answers, the change events and the stored entry. Writes
 * reach the store later, so Settle comes before a stored entry is read. A new player has 50
 * energy, which is also the cap, and one point comes back every 180 seconds.
 */
#include "game/Scripts/Network/Controllers/PlayerEnergy.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/Scripts/Network/Controllers/PlayerPartFixture.h"

namespace velmo {
namespace {

using Change = std::pair<int, int>;

class PlayerEnergyTest : public testing::PlayerPartFixture {
protected:
    PlayerEnergy& energy() { return hub->Energy(); }
    // Listens only after Init has finished, so the changes list holds what the test does and
    // nothing from the load.
    void Start() {
        AwaitDone(energy().Init());
        energy().EventChangeEnergy.Subscribe([this](int from, int to) { changes.emplace_back(from, to); });
    }
    // LastTime is set to now, so no time away is credited on load. Extra members are pasted before
    // the closing brace and must therefore begin with a comma.
    void PutEnergy(const std::string& energyText, const std::string& members = "") {
        PutRecordFile("EnergyModel", R"({"Version":2,"RunVersion":2,"Energy":)" + energyText + R"(,"LastTime":)" +
                                         std::to_string(Now()) + R"(,"PacingCountDown":100)" + members + "}");
    }

    std::vector<Change> changes;
};

TEST_F(PlayerEnergyTest, ANewPlayerHasFullEnergyAndIsSavedOnlyAtTheFirstSpend) {
    Start();
    EXPECT_EQ(energy().Energy(), 50);
    EXPECT_EQ(energy().EnergyPacingCountDown(), 180);
    // A tick at full energy alters nothing, so there is still nothing to save; the countdown is
    // still at 180 after the spend.
    Tick();
    Settle();
    EXPECT_FALSE(Stored("EnergyModel"));
    ASSERT_TRUE(energy().SubtractEnergy(6, "PlayRoom"));
    Settle();
    const auto stored = Stored("EnergyModel");
    EXPECT_EQ(stored->at("Energy"), 44);
    EXPECT_EQ(stored->at("PacingCountDown"), 180);
    EXPECT_EQ(stored->at("LastTime"), Now());
    EXPECT_EQ(changes, (std::vector<Change>{{50, 44}}));
}

TEST_F(PlayerEnergyTest, TheQueriesFollowTheCapAndIgnoreTheRunningCountdown) {
    // Time to full is the missing energy times 180: at 47, three points give 540. Counting the
    // stored countdown of 100 would give 460 instead. Above the cap the remainder turns negative,
    // -25 at 75, but the time stays at 0.
    const struct {
        int energy;
        bool full;
        int remain;
        float secondsToFull;
    } cases[] = {{0, false, 50, 9000}, {47, false, 3, 540}, {50, true, 0, 0}, {75, true, -25, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy);
        PutEnergy(std::to_string(c.energy));
        AwaitDone(energy().Init());
        EXPECT_EQ(energy().CappingEnergy, 50);
        EXPECT_EQ(energy().IsFullEnergy(), c.full);
        EXPECT_EQ(energy().GetFullRemainEnergy(), c.remain);
        EXPECT_EQ(energy().GetHowMuchTimeToFullEnergy(), c.secondsToFull);
        EXPECT_TRUE(energy().IsEnoughEnergy(c.energy));
        EXPECT_FALSE(energy().IsEnoughEnergy(c.energy + 1));
        EXPECT_TRUE(energy().IsEnoughEnergy(0));
    }
}

// From 45, a grant of 30 gives 75, past the cap of 50. Taking 76 is refused whole rather than cut
// to 75, and taking 71 leaves 4. Refused calls raise no event.
TEST_F(PlayerEnergyTest, GrantsPassTheCapAndTakesNeverGoBelowZero) {
    PutEnergy("45");
    Start();
    EXPECT_FALSE(energy().AddEnergy(0, "Shop"));
    EXPECT_FALSE(energy().AddEnergy(-3, "Shop"));
    EXPECT_TRUE(energy().AddEnergy(30, "Shop"));
    EXPECT_EQ(energy().Energy(), 75);
    EXPECT_FALSE(energy().SubtractEnergy(0, "PlayRoom"));
    EXPECT_FALSE(energy().SubtractEnergy(76, "PlayRoom"));
    EXPECT_TRUE(energy().SubtractEnergy(71, "PlayRoom"));
    EXPECT_FALSE(energy().SubtractEnergy(5, "PlayRoom"));  // 4 left
    EXPECT_EQ(energy().Energy(), 4);
    EXPECT_EQ(changes, (std::vector<Change>{{45, 75}, {75, 4}}));
    Settle();
    // The record was written with version 2 and each save adds one, so 4 proves two saves: none
    // for the refused calls.
    EXPECT_EQ(Stored("EnergyModel")->at("Version"), 4);
}

TEST_F(PlayerEnergyTest, AGrantIsSavedBeforeItsEventIsRaised) {
    PutEnergy("10");
    Start();
    std::string storedAtEvent;
    // Reads the file from inside the event. Waiting for the store is enough to find 15 there, so
    // the save was already queued when listeners were called.
    energy().EventChangeEnergy.Subscribe([&](int, int) {
        store().WaitUntilIdle();
        storedAtEvent = RecordFileText("EnergyModel");
    });
    ASSERT_TRUE(energy().AddEnergy(5, "Shop"));
    EXPECT_NE(storedAtEvent.find(R"("Energy":15)"), std::string::npos) << storedAtEvent;
}

TEST_F(PlayerEnergyTest, AGrantPastTheLargestCountIsRefusedAndLogged) {
    PutEnergy("2147483000");
    Start();
    // 2147483000 plus 1000 would pass the largest int, 2147483647. The grant is refused whole,
    // while the 647 that still fit are accepted below.
    EXPECT_FALSE(energy().AddEnergy(1000, "RedemptionCode"));
    EXPECT_EQ(energy().Energy(), 2147483000);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Logged("Energy: AddEnergy of 1000 refused"));
    EXPECT_TRUE(energy().AddEnergy(INT_MAX - 2147483000, "RedemptionCode"));
}

TEST_F(PlayerEnergyTest, BeforeALoadTheReadsAreZeroAndNothingChanges) {
    EXPECT_EQ(energy().Energy(), 0);
    EXPECT_EQ(energy().EnergyPacingCountDown(), 0);
    EXPECT_FALSE(energy().AddEnergy(5, "Shop"));
    EXPECT_FALSE(energy().SubtractEnergy(5, "PlayRoom"));
    EXPECT_FALSE(energy().UpdateMissingTime());
    energy().UpdateSecondTimer();
    EXPECT_TRUE(Logged("Energy: AddEnergy refused"));
    Settle();
    EXPECT_FALSE(Stored("EnergyModel"));
}

TEST_F(PlayerEnergyTest, AnUnreadableEntryIsNeverWrittenOver) {
    // One record is cut off and the other is valid JSON with a list where the number belongs; both
    // count as a failed load.
    for (const char* record : {R"({"Energy":)", R"({"Energy":[1]})"}) {
        SCOPED_TRACE(record);
        PutRecordFile("EnergyModel", record);
        const std::string before = RecordFileText("EnergyModel");
        Start();
        EXPECT_TRUE(energy().IsLoadFailed());
        EXPECT_EQ(energy().Energy(), 0);
        EXPECT_FALSE(energy().AddEnergy(5, "Shop"));
        // Ticks and an explicit save are the two ways a part without data might still write over
        // the entry.
        Tick(600);
        AwaitDone(energy().Save());
        Settle();
        EXPECT_EQ(RecordFileText("EnergyModel"), before);
        EXPECT_TRUE(changes.empty());
    }
}

// The stored period of 0 is replaced by 180. The 400 seconds away hold two such periods and not
// three, so 10 becomes 12, and the missing 38 need 38 * 180 = 6840 seconds.
TEST_F(PlayerEnergyTest, ADamagedSaveWithoutAPeriodRegeneratesAtTheNewSavePeriod) {
    PutEnergy("10", R"(,"EnergyPacing":0)");
    RestartGame(400);
    Start();
    EXPECT_EQ(energy().Energy(), 12);
    EXPECT_EQ(energy().GetHowMuchTimeToFullEnergy(), 38 * 180);
}

TEST_F(PlayerEnergyTest, AReloadFollowsTheStoreAndDeletingStartsAtFullEnergy) {
    PutEnergy("12");
    Start();
    EXPECT_TRUE(Await(energy().Reload(false)));
    EXPECT_EQ(energy().Energy(), 12);
    // Deleting gives the values of a new player but saves them at once, unlike a first start,
    // which writes nothing until the first spend.
    EXPECT_TRUE(Await(energy().Reload(true)));
    EXPECT_EQ(energy().Energy(), 50);
    EXPECT_EQ(energy().EnergyPacingCountDown(), 180);
    Settle();
    EXPECT_EQ(Stored("EnergyModel")->at("Energy"), 50);
}

}  // namespace
}  // namespace velmo

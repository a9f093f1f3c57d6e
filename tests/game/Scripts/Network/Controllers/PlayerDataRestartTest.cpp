// The player data across a restart: the hub's whole start-up over the data folder the last run left.
#include <gtest/gtest.h>

#include "game/Scripts/Common/QLXItem.h"
#include "host/storage/StorageService.h"
#include "tests/game/Scripts/Network/Controllers/PlayerDatabaseFixture.h"
#include "tests/game/Scripts/Network/GachaTableFixture.h"

namespace velmo {
namespace {

class PlayerDataRestartTest : public testing::PlayerDatabaseFixture {
protected:
    void StartGame() { StartRealHub(); }
    void Flush() { engine->Service<host::StorageService>().saveStore().WaitUntilIdle(); }
};

TEST_F(PlayerDataRestartTest, CoinsAreKeptAndSpentEnergyIsCaughtUpTenMinutesLater) {
    StartGame();
    ASSERT_TRUE(hub->AddAResource(QLXItem("1", 250), "CompleteRoom"));
    ASSERT_TRUE(hub->SubtractAResource(QLXItem(ItemType::Energy, "3", 6), "PlayRoom"));
    EXPECT_EQ(hub->Energy().Energy(), 44);
    Flush();

    const std::int64_t closedAt = clock->UtcNowMs();
    Restart();
    clock->SetUtcNowMs(closedAt + 10 * 60 * 1000);
    StartGame();
    EXPECT_EQ(hub->Properties().Coin(), 250);
    EXPECT_EQ(hub->Energy().Energy(), 47);  // three whole periods of 180 s
    EXPECT_LE(hub->Energy().EnergyPacingCountDown(), 180);
    EXPECT_GT(hub->Energy().EnergyPacingCountDown(), 175);  // a full period, then the first ticks
}

}  // namespace
}  // namespace velmo

// The kept watcher that records the second tutorial room's big step when its completion is recorded,
// however the room was played; the first room's is the reward step's to record.
#include "game/Scripts/Tutorial/Linker/TutBigStepWatcher.h"

#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"

namespace velmo {
namespace {

using Big = TutorialBigStepType;
using TutBigStepWatcherTest = testing::LoginFlow;

TEST_F(TutBigStepWatcherTest, TheSecondTutorialRoomsCompletionRecordsItsBigStepAndSavesIt) {
    struct Case {
        int room;
        bool first;
        bool second;
    };
    const Case cases[] = {
        {100000, false, false},
        {101000, false, false},
        {101001, false, true},
    };
    LoadPlayer("{}");
    PlayerDatabase& hub = *PlayerDatabase::Instance();
    for (const Case& c : cases) {
        hub.Room().CompleteRoom(c.room, 40, false);
        Run(2);
        EXPECT_EQ(hub.Tutorial().IsFinishBigStep(Big::FirstRoom), c.first) << c.room;
        EXPECT_EQ(hub.Tutorial().IsFinishBigStep(Big::SecondRoom), c.second) << c.room;
    }
    EXPECT_NE(SaveText("TutorialModel").find("\"SecondRoom\":true"), std::string::npos);
    EXPECT_EQ(hub.Tutorial().GetNotCompletedBigStep(), Big::FirstRoom);
}

}  // namespace
}  // namespace velmo

// The kept watcher that records a tutorial room's big step when the room's completion is recorded,
// however the room was played.
#include "game/Scripts/Tutorial/Linker/TutBigStepWatcher.h"

#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"

namespace velmo {
namespace {

using Big = TutorialBigStepType;
using TutBigStepWatcherTest = testing::LoginFlow;

TEST_F(TutBigStepWatcherTest, ACompletedTutorialRoomRecordsItsBigStepAndSavesIt) {
    struct Case {
        int room;
        bool first;
        bool second;
    };
    const Case cases[] = {
        {100000, false, false},
        {101000, true, false},
        {101001, true, true},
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
    EXPECT_EQ(hub.Tutorial().GetNotCompletedBigStep(), Big::Complete);
}

}  // namespace
}  // namespace velmo

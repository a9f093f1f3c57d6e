/*
 * Checks which tutorial steps are recorded as finished, which step comes next, and when that
 * reaches the store. Steps arrive by enum value, by name or through the tutorial engine's event,
 * and all end up as names in one set saved as TutorialModel. The next step is found by walking a
 * fixed order from its start. A short test at the end covers the notification cache, which needs
 * no engine or load.
 */
#include "game/Scripts/Network/Controllers/PlayerTutorial.h"

#include <gtest/gtest.h>

#include "game/Scripts/Network/Controllers/PlayerNotification.h"
#include "host/core/GameObject.h"
#include "tests/game/Scripts/Network/SyncData/SaveLoaderFixture.h"

namespace velmo {
namespace {

using Step = TutorialBigStepType;

class PlayerTutorialTest : public testing::SaveLoaderFixture {
protected:
    void Start() { AwaitDone(tutorial.Init()); }
    // Gives -1 when nothing is stored, so a missing record can't be mistaken for a version. The
    // tests use the number to count saves.
    int StoredVersion() {
        const auto stored = Stored("TutorialModel");
        return stored ? stored->at("Version").get<int>() : -1;
    }
    // Creates the engine as a component on a new object. To be heard, it has to exist before
    // RegisterEventCallback() runs.
    TutorialManager* MakeEngine() {
        return host::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    }

    PlayerTutorial tutorial;
};

// The order is FirstRoom, SecondRoom, Complete, then None once all three are recorded. A step
// finished by name counts the same as one finished by enum value.
TEST_F(PlayerTutorialTest, ANewPlayerWalksTheOrderThenCompleteThenNone) {
    Start();
    EXPECT_EQ(tutorial.GetNotCompletedBigStep(), Step::FirstRoom);
    tutorial.FinishBigStep("FirstRoom");
    EXPECT_EQ(tutorial.GetNotCompletedBigStep(), Step::SecondRoom);
    tutorial.FinishBigStep(Step::SecondRoom);
    EXPECT_EQ(tutorial.GetNotCompletedBigStep(), Step::Complete);
    tutorial.FinishBigStep(Step::Complete);
    EXPECT_EQ(tutorial.GetNotCompletedBigStep(), Step::None);
    EXPECT_TRUE(tutorial.IsFinishBigStep(Step::SecondRoom));
    // The find-out step lies outside that order: the whole walk is done and it is still open.
    EXPECT_FALSE(tutorial.IsFindoutTutorialFinished());
    Settle();
    EXPECT_EQ(Stored("TutorialModel")->at("AllBigSteps"),
              nlohmann::ordered_json::parse(R"({"Complete":true,"FirstRoom":true,"SecondRoom":true})"));
}

// A later step already recorded does not move the player on: the first gap in the order is the
// answer.
TEST_F(PlayerTutorialTest, TheOrderIsWalkedFromItsStart) {
    PutRecordFile("TutorialModel", R"({"AllBigSteps":{"SecondRoom":true}})");
    Start();
    EXPECT_EQ(tutorial.GetNotCompletedBigStep(), Step::FirstRoom);
}

// A name that is no step of the walk, such as "Tour", is kept like the others. Repeating it
// changes nothing and so does not raise the version.
TEST_F(PlayerTutorialTest, NoneAndEmptyNamesAreIgnoredAndANameIsKeptAndSavedOnce) {
    Start();
    tutorial.FinishBigStep(Step::None);
    tutorial.FinishBigStep("");
    Settle();
    EXPECT_FALSE(Stored("TutorialModel"));
    tutorial.FinishBigStep("Tour");
    tutorial.FinishBigStep("Tour");
    Settle();
    EXPECT_EQ(Stored("TutorialModel")->at("AllBigSteps"), nlohmann::ordered_json::parse(R"({"Tour":true})"));
    EXPECT_EQ(StoredVersion(), 1) << "the second record saves nothing";
}

// Restarting without a record must not cause a save. Afterwards the finish and the restart save
// once each, which gives version 2.
TEST_F(PlayerTutorialTest, TheFindOutTutorialRestartsOnlyWhenRecorded) {
    Start();
    tutorial.RestartFindoutTutData();
    Settle();
    EXPECT_FALSE(Stored("TutorialModel"));
    tutorial.FinishBigStep(Step::FindoutRoom);
    EXPECT_TRUE(tutorial.IsFindoutTutorialFinished());
    tutorial.RestartFindoutTutData();
    EXPECT_FALSE(tutorial.IsFindoutTutorialFinished());
    Settle();
    EXPECT_EQ(StoredVersion(), 2);
}

// Asking works before Init() and answers as for a new player, without creating a record as a side
// effect.
TEST_F(PlayerTutorialTest, TheNextStepAskedBeforeTheLoadRecordsNothingAndSavesNothing) {
    EXPECT_FALSE(tutorial.IsFinishBigStep(Step::FirstRoom));
    EXPECT_EQ(tutorial.GetNotCompletedBigStep(), Step::FirstRoom);
    Settle();
    EXPECT_FALSE(Stored("TutorialModel"));
}

TEST_F(PlayerTutorialTest, AnUnreadableEntryIsRefusedAndKept) {
    // A list stands where an object of names is expected, so the load fails. Finishing a step is
    // then refused with a log entry, and an explicit Save() leaves the file text unchanged.
    PutRecordFile("TutorialModel", R"({"AllBigSteps":["FirstRoom"]})");
    const std::string before = RecordFileText("TutorialModel");
    Start();
    EXPECT_TRUE(tutorial.IsLoadFailed());
    EXPECT_EQ(tutorial.GetNotCompletedBigStep(), Step::FirstRoom);
    tutorial.FinishBigStep(Step::FirstRoom);
    AwaitDone(tutorial.Save());
    Settle();
    EXPECT_EQ(RecordFileText("TutorialModel"), before);
    EXPECT_TRUE(Logged("Tutorial: FinishBigStep refused"));
}

// One event is sent before registering, one while registered and one after unregistering. Just the
// middle one, SecondRoom, may be recorded.
TEST_F(PlayerTutorialTest, EngineEventsArriveOnlyBetweenRegisterAndUnregister) {
    Start();
    TutorialManager* engine = MakeEngine();
    engine->OnFinishBigStep.Invoke("FirstRoom");
    tutorial.RegisterEventCallback();
    engine->OnFinishBigStep.Invoke("SecondRoom");
    tutorial.UnregisterEventCallback();
    engine->OnFinishBigStep.Invoke("Complete");
    EXPECT_FALSE(tutorial.IsFinishBigStep(Step::FirstRoom));
    EXPECT_TRUE(tutorial.IsFinishBigStep(Step::SecondRoom));
    EXPECT_FALSE(tutorial.IsFinishBigStep(Step::Complete));
}

// Registering attaches to the engine present at that moment and does not wait for a later one.
// Unregistering afterwards must cope with never having been attached.
TEST_F(PlayerTutorialTest, AnEngineMadeAfterRegisteringIsNotHeard) {
    Start();
    tutorial.RegisterEventCallback();
    TutorialManager* engine = MakeEngine();
    engine->OnFinishBigStep.Invoke("FirstRoom");
    EXPECT_FALSE(tutorial.IsFinishBigStep(Step::FirstRoom));
    tutorial.UnregisterEventCallback();
}

// The cache holds one entry per kind, so the second FullEnergy time replaces the first. The entry
// is the time's text form, not the DateTime itself.
TEST(PlayerNotification, KeepsTheLastDeliveryOfEachKindAndLoadsAtOnce) {
    PlayerNotification notification;
    EXPECT_TRUE(notification.Init().IsCompleted());
    EXPECT_TRUE(notification.CachedNotis.empty());
    notification.UpdateCachedNoti(LocalNotiType::FullEnergy, host::DateTime(2026, 1, 1, 10, 0, 0));
    notification.UpdateCachedNoti(LocalNotiType::FullEnergy, host::DateTime(2026, 1, 2, 11, 30, 0));
    ASSERT_EQ(notification.CachedNotis.size(), 1u);
    EXPECT_EQ(notification.CachedNotis.at(LocalNotiType::FullEnergy),
              host::DateTime(2026, 1, 2, 11, 30, 0).ToString());
    EXPECT_FALSE(notification.IsLoadFailed());
}

}  // namespace
}  // namespace velmo

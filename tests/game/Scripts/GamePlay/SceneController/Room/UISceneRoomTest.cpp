// The room scene opened through the scene manager: its parameter, the one set-up it starts, the pause at
// start with the clock rule, and the way back to the menu.
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/Scripts/Configs/Wonder/ConfigWonderRecord.h"
#include "host/core/GameObject.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"

namespace velmo {
namespace {

using Param = UISceneRoom::Param;
using Big = TutorialBigStepType;
using Strings = std::vector<std::string>;
using testing::SetupEnd;

// The parameter is checked on its own as a plain value; the other tests drive the scene through
// the fixture. There, end chooses how the set-up ends, OpenRoom starts it, OpenGate lets a late
// one go on, and RunChange carries the scene change through. Results are read from shared state:
// calls for what was started, the log and AlertTexts for failures, timer and pauseOverlay for the
// pause. That state outlives a single OpenRoom, so the tests that open a table of rooms reset what
// they compare before each row.
TEST(UISceneRoomParam, EachConstructorSetsOnlyItsFields) {
    ConfigWonderRecord wonder;
    wonder.Id = 4;
    struct Case {
        Param param;
        int roomId;
        std::string json;
        Big bigStep;
        int wonderId;
        bool findout;
    };
    // Fields a constructor does not take must keep their defaults. The wonder row passes a whole
    // record, yet only its Id of 4 shows up, in WonderId, while RoomId stays 0.
    const Case cases[] = {
        {Param(), 0, "", Big::None, 0, false},
        {Param(101, "map"), 101, "map", Big::None, 0, false},
        {Param(Big::SecondRoom), 0, "", Big::SecondRoom, 0, false},
        {Param(wonder), 0, "", Big::None, 4, false},
        {Param(202, "map", true), 202, "map", Big::None, 0, true},
        {Param(Big::FindoutRoom, 303, "map", true), 303, "map", Big::FindoutRoom, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.param.RoomId, c.roomId);
        EXPECT_EQ(c.param.Json, c.json);
        EXPECT_EQ(c.param.TutBigStepType, c.bigStep);
        EXPECT_EQ(c.param.WonderId, c.wonderId);
        EXPECT_EQ(c.param.FindoutActive, c.findout);
    }
}

class UISceneRoomTest : public testing::RoomSceneFixture {
protected:
    // Answers false as well while there is no overlay object yet.
    bool OverlayShown() const { return pauseOverlay && pauseOverlay->activeSelf(); }
};

// The component is added by hand with no scene change, so it never receives a parameter. The clock
// is really playing when PauseGame is called, which makes an unwanted stop visible.
TEST_F(UISceneRoomTest, BeforeOpeningItAnswersNothingAndLeavesTheClockAlone) {
    auto* room = host::GameObject::Create("Scene Room")->AddComponent<UISceneRoom>();
    auto* clock = host::GameObject::Create("Clock")->AddComponent<FillShadowGameTimer>();
    room->SetTimer(clock);
    clock->Setup(60, true, false);
    clock->Play();
    EXPECT_EQ(room->RoomId(), 0);
    EXPECT_EQ(room->WonderId(), 0);
    EXPECT_FALSE(room->isFindout());
    room->PauseGame();
    EXPECT_TRUE(clock->IsPlaying());
}

// Every kind of parameter goes to exactly one set-up, which runs up to its first wait before the pause;
// the tutorial's parameter has no pause and its other fields are never read.
TEST_F(UISceneRoomTest, EachParameterStartsExactlyOneSetUp) {
    ConfigWonderRecord wonder;
    wonder.Id = 7;
    struct Case {
        std::any param;
        std::string call;
        bool paused;
        int roomId;
        int wonderId;
        bool findout;
    };
    // A room id of 0 or -5 leads to the wonder set-up even with the find-out flag on, while RoomId
    // and isFindout still report what the parameter held. In the last row the tutorial ignores
    // 303, and the room ends up with the id 111000.
    const Case cases[] = {
        {Param(101, "map"), "room 101 map", true, 101, 0, false},
        {Param(202, "map", true), "findout 202 map", true, 202, 0, true},
        {Param(wonder), "wonder 7", true, 0, 7, false},
        {Param(), "wonder 0", true, 0, 0, false},
        {Param(-5, "map", true), "wonder 0", true, -5, 0, true},
        {Param(Big::FirstRoom), "tutorial 1", false, 101001, 0, false},
        {Param(Big::FindoutRoom, 303, "map", true), "tutorial 10000", false, 111000, 0, true},
    };
    // Each row runs with a set-up that finishes during opening and with one that waits at the
    // gate, as the pause falls at a different point of the set-up in the two.
    for (SetupEnd ending : {SetupEnd::Early, SetupEnd::Late}) {
        for (const Case& c : cases) {
            end = ending;
            calls.clear();
            // A new gate for each row, so that one opened in an earlier row cannot let this set-up
            // straight through.
            gate = host::TaskCompletionSource<>();
            OpenRoom(c.param);
            ASSERT_TRUE(scene);
            ASSERT_FALSE(calls.empty());
            // Only the first entry is compared here, because an early set-up may already have
            // added its finished line.
            EXPECT_EQ(calls[0], c.call);
            EXPECT_EQ(OverlayShown(), c.paused) << c.call;
            // The late set-up has recorded its start and nothing more, and the loading overlay,
            // which is not the pause overlay, stays up until the gate opens.
            if (ending == SetupEnd::Late) {
                EXPECT_EQ(calls, Strings{c.call}) << "it waits for its asset";
                EXPECT_TRUE(overlay->IsShowing());
                OpenGate();
            }
            RunChange();
            // The exact list also proves that no second set-up was started.
            EXPECT_EQ(calls, (Strings{c.call, c.call + " finished"}));
            EXPECT_FALSE(overlay->IsShowing()) << c.call;
            EXPECT_EQ(scene->RoomId(), c.roomId) << c.call;
            EXPECT_EQ(scene->WonderId(), c.wonderId) << c.call;
            EXPECT_EQ(scene->isFindout(), c.findout) << c.call;
            EXPECT_FALSE(scene->HasLeft());
        }
    }
    EXPECT_TRUE(AlertTexts().empty());
}

// Loaded at once, the room's clock is already running when the pause at start stops it; with assets
// still to load the pause finds no clock yet and the set-up starts it later, behind the overlay.
TEST_F(UISceneRoomTest, TheClockRuleInBothOrdersOfSetUpAndPause) {
    totalTime = 120;
    OpenRoom(Param(101, "map"));
    // The early set-up has already given the clock its 120, so the stopped clock below is the work
    // of the pause and not of a missing time.
    EXPECT_EQ(timer->TotalTime(), 120);
    EXPECT_FALSE(timer->IsPlaying());
    EXPECT_TRUE(OverlayShown());
    scene->OnClickResumeGame();
    EXPECT_TRUE(timer->IsPlaying());
    EXPECT_FALSE(OverlayShown());

    end = SetupEnd::Late;
    OpenRoom(Param(101, "map"));
    // totalTime is still 120, but the waiting set-up has not handed it to the clock, so the pause
    // has nothing to stop.
    EXPECT_EQ(timer->TotalTime(), 0);
    EXPECT_TRUE(OverlayShown());
    OpenGate();
    RunChange();
    EXPECT_TRUE(timer->IsPlaying()) << "the clock runs behind the overlay";
    EXPECT_TRUE(OverlayShown());
    // Now that the clock has its time, the same pause stops it.
    scene->PauseGame();
    EXPECT_FALSE(timer->IsPlaying());
    scene->ResumeGame();
    EXPECT_TRUE(timer->IsPlaying());
    EXPECT_FALSE(OverlayShown());
}

TEST_F(UISceneRoomTest, AWonderRoomPausesOnlyItsWonderClock) {
    wonderClock = true;
    ConfigWonderRecord wonder;
    wonder.Id = 3;
    OpenRoom(Param(wonder));
    EXPECT_TRUE(timer->IsPausedWonder());
    EXPECT_TRUE(OverlayShown());
    // Raises the playing flag by hand, so that the last check can tell whether pausing the wonder
    // clock also cleared it.
    timer->SetIsPlaying(true);
    scene->OnClickResumeGame();
    EXPECT_FALSE(timer->IsPausedWonder());
    EXPECT_FALSE(OverlayShown());
    scene->PauseGame();
    EXPECT_TRUE(timer->IsPausedWonder());
    EXPECT_TRUE(timer->IsPlaying()) << "the playing flag is not the wonder's";
}

// totalTime is left alone here, so the clock has a total of 0 and resuming must not start it.
TEST_F(UISceneRoomTest, ResumingAnUntimedRoomOnlyHidesTheOverlay) {
    OpenRoom(Param(101, "map"));
    EXPECT_EQ(timer->TotalTime(), 0);
    scene->OnClickResumeGame();
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(timer->IsPlaying());
}

// No parameter, a missing set-up, and a set-up that ends without finishing the load all leave the same
// way, while the room's own change still waits for its Finish.
TEST_F(UISceneRoomTest, ARoomThatCannotOpenGoesBackToTheMenuWithItsAlert) {
    struct Case {
        std::any param;
        bool setups;
        SetupEnd end;
        std::string line;
    };
    // A value of the wrong type, such as 42, is treated like no parameter at all. The rows without
    // set-ups each name the one they lack, and the last three have a set-up that returns false or
    // throws.
    const Case cases[] = {
        {std::any(), true, SetupEnd::Early, "Scene manager param not exist !!!"},
        {std::any(42), true, SetupEnd::Early, "Scene manager param not exist !!!"},
        {Param(101, "map"), false, SetupEnd::Early, "Room scene has no room set-up"},
        {Param(101, "map", true), false, SetupEnd::Early, "Room scene has no find-out set-up"},
        {Param(), false, SetupEnd::Early, "Room scene has no wonder set-up"},
        {Param(Big::SecondRoom), false, SetupEnd::Early, "Room scene has no tutorial linker"},
        {Param(101, "map"), true, SetupEnd::False, "The room set-up stopped before the room was ready"},
        {Param(101, "map"), true, SetupEnd::Throw, "The room set-up stopped before the room was ready"},
        {Param(Big::FirstRoom), true, SetupEnd::False, "The tutorial linker stopped before the room was ready"},
    };
    for (const Case& c : cases) {
        withSetups = c.setups;
        end = c.end;
        calls.clear();
        log->Clear();
        OpenRoom(c.param);
        EXPECT_TRUE(log->Contains(c.line)) << c.line;
        // The alert is already there before the change is run, with the same text for each cause;
        // only the log line tells the causes apart.
        EXPECT_EQ(AlertTexts(), Strings{UISceneRoom::kInvalidRoomData}) << c.line;
        RunChange();
        EXPECT_EQ(sceneManager->CurrentScene(), "scene_menu") << c.line;
        EXPECT_FALSE(sceneManager->Param().has_value());
        EXPECT_FALSE(overlay->IsShowing()) << c.line;
        // Only the last entry is compared, since rows whose set-up ran have its call recorded
        // before the menu.
        EXPECT_EQ(calls.back(), "menu");
        // The next row expects exactly one alert, so this one has to be gone by then.
        Frames(200);  // the alert goes
    }
}

TEST_F(UISceneRoomTest, TheWayOutActsOncePerScene) {
    // The set-up never ends by itself, so LeaveRoom is the only thing that can end this opening.
    end = SetupEnd::Never;
    OpenRoom(Param(101, "map"));
    // The first argument goes to the log and the second becomes the alert. The second call finds
    // the scene already left and adds neither.
    scene->LeaveRoom("Room id invalid: 0", "Error! ConfigRoomRecord null 0");
    scene->LeaveRoom("again");
    EXPECT_TRUE(scene->HasLeft());
    EXPECT_FALSE(log->Contains("again"));
    EXPECT_EQ(AlertTexts(), Strings{"Error! ConfigRoomRecord null 0"});
    RunChange();
    EXPECT_EQ(calls, (Strings{"room 101 map", "menu"}));
}

// A set-up still waiting when the scene is left finds its scene gone and touches nothing of it.
TEST_F(UISceneRoomTest, ASetUpThatEndsAfterTheSceneWasLeftLeavesNothingBehind) {
    end = SetupEnd::Late;
    OpenRoom(Param(101, "map"));
    sceneManager->ChangeScene("scene_menu", "tip");
    RunChange();
    // The reference to the scene is empty once the menu has replaced it.
    EXPECT_FALSE(scene);
    OpenGate();
    // Gives the resumed set-up a few frames in which a stray call or alert would show; the missing
    // finished entry below proves it stopped.
    Frames(3);
    EXPECT_EQ(calls, (Strings{"room 101 map", "menu"}));
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_EQ(sceneManager->CurrentScene(), "scene_menu");
}

}  // namespace
}  // namespace velmo

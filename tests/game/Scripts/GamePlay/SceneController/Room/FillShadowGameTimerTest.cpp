/*
 * Drives the room clock by hand and checks what the player would see and what the puzzle is told.
 * The fixture builds a small scene around one timer. Its countdown moves only when Ticks raises
 * the hub's second timer, while the wonder count-up moves with frames. The hub has to exist before
 * a timer is made, because the timer looks for it on creation and leaves it on destruction. Setup
 * comes first in each run, and the countdown then waits for Play.
 */
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/Scripts/Network/Controllers/PlayerDatabaseFixture.h"

namespace velmo {
namespace {

// The puzzle's side of the clock: counts its time-ups.
class RecordingPuzzle : public host::Behaviour, public IFillShadowTimesUp {
public:
    // Counted rather than flagged, so that a second report for the same expiry would fail a test.
    void SetupTimesUp() override { ++timesUp; }
    int timesUp = 0;
};

class FillShadowGameTimerTest : public testing::PlayerDatabaseFixture {
protected:
    // The hub comes first: a timer created without one logs an error and gets no ticks.
    FillShadowGameTimerTest() {
        MakeFakeHub();
        timer = MakeTimer();
    }

    // Builds a complete scene and points the fixture's fields at the new objects, so a test can
    // call it again after destroying the old timer. The puzzle is new as well, which puts its
    // time-up count back to zero.
    FillShadowGameTimer* MakeTimer() {
        auto* root = host::GameObject::Create("Timer");
        auto* clock = host::GameObject::Create("Clock", root->transform());
        text = host::GameObject::Create("TimeLeft", clock->transform())->AddComponent<host::Text>();
        blink = text->gameObject()->AddComponent<UIGlyphBlinkEffect>();
        sign = host::GameObject::Create("TimesUp", root->transform());
        turns = host::GameObject::Create("TurnWonder", root->transform());
        turnText = turns->AddComponent<host::Text>();
        sign->SetActive(false);  // as the scene holds them
        turns->SetActive(false);
        icon = host::GameObject::Create("Icon", clock->transform())->AddComponent<host::Image>();
        puzzle = host::GameObject::Create("Puzzle")->AddComponent<RecordingPuzzle>();
        auto* made = root->AddComponent<FillShadowGameTimer>();
        made->SetDisplay({clock, text, sign, blink, turns, turnText, icon, &wonderIcon});
        made->SetFillShadowGame(puzzle);
        clockObject = clock;
        return made;
    }
    // Raises the hub's second timer directly, with no frame run, so n ticks are n seconds of
    // countdown whatever the frame time.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) hub->UpdateSecondTimer();
    }

    FillShadowGameTimer* timer = nullptr;
    host::GameObject* clockObject = nullptr;
    host::Text* text = nullptr;
    UIGlyphBlinkEffect* blink = nullptr;
    host::GameObject* sign = nullptr;
    host::GameObject* turns = nullptr;
    host::Text* turnText = nullptr;
    host::Image* icon = nullptr;
    RecordingPuzzle* puzzle = nullptr;
    host::Texture2D sheet{"sheet", "sheet.png", 8, 8};
    // Declared after the sheet because it keeps the sheet's address, and members are built in the
    // order of declaration.
    host::Sprite wonderIcon{"clock_wonder", &sheet, host::Sprite::Settings{host::Rect(0, 0, 8, 8), {}, 100, {}}};
};

TEST_F(FillShadowGameTimerTest, CountdownOnTheHubsTicks) {
    struct Case {
        const char* name;
        int total;
        bool showClock;
        // Runs after Setup and decides whether the clock is playing when the ticks arrive.
        std::function<void(FillShadowGameTimer&)> start;
        int ticks;
        int left;
        bool clockShown, signShown, blinking;
        int timesUp;
        const char* text;
    };
    const auto play = [](FillShadowGameTimer& t) { t.Play(); };
    const auto idle = [](FillShadowGameTimer&) {};
    // Blinking begins below ten seconds, so 110 ticks of 120 leave the text steady and 111 start
    // it. At zero the sign replaces the blinking, and ten more ticks report nothing further. A
    // total of 0 means untimed: the clock stays hidden even when asked for. The text gains an
    // hours part for long totals: 86300 is 23 hours (82800), 58 minutes (3480) and 20 seconds.
    const Case cases[] = {
        {"set up", 120, true, play, 0, 120, true, false, false, 0, "02:00"},
        {"not started", 120, true, idle, 5, 120, true, false, false, 0, "02:00"},
        {"paused", 120, true, [](FillShadowGameTimer& t) { t.Play(); t.Pause(); }, 5, 120, true, false, false, 0, "02:00"},
        {"ten left", 120, true, play, 110, 10, true, false, false, 0, "00:10"},
        {"nine left", 120, true, play, 111, 9, true, false, true, 0, "00:09"},
        {"time up", 120, true, play, 120, 0, true, true, false, 1, "00:00"},
        {"past the end", 120, true, play, 130, 0, true, true, false, 1, "00:00"},
        {"untimed", 0, true, play, 5, 0, false, false, false, 0, ""},
        {"a main room", 86400, false, play, 100, 86300, false, false, false, 0, "23:58:20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        timer->Setup(c.total, c.showClock, false);
        c.start(*timer);
        Ticks(c.ticks);
        EXPECT_EQ(timer->TimeLeft(), c.left);
        EXPECT_EQ(clockObject->activeSelf(), c.clockShown);
        EXPECT_EQ(sign->activeSelf(), c.signShown);
        EXPECT_EQ(blink->IsShowing(), c.blinking);
        EXPECT_EQ(puzzle->timesUp, c.timesUp);
        EXPECT_EQ(text->text(), c.text);
        // Destroyed at once so that the old timer has left the hub before the next case ticks it.
        host::Object::DestroyImmediate(timer->gameObject());
        timer = MakeTimer();
    }
}

TEST_F(FillShadowGameTimerTest, APenaltyInTheLastSecondsEndsTheTimeAndAContinueAddsToTheTotal) {
    timer->Setup(20, true, false);
    timer->Play();
    Ticks(17);
    // The penalty counts as time played: 17 becomes 22, already past the total of 20, but the
    // time-up waits for the next tick.
    timer->ReduceTimeLeft(5);
    EXPECT_EQ(text->text(), "00:03");  // shown at the next tick
    Ticks(1);
    EXPECT_EQ(puzzle->timesUp, 1);
    EXPECT_FALSE(timer->IsPlaying());
    EXPECT_TRUE(sign->activeSelf());

    // A negative bonus is ignored, so the total stays at 20 and the sign stays up.
    timer->AddBonusTime(-1);
    EXPECT_EQ(timer->TotalTime(), 20);
    EXPECT_TRUE(sign->activeSelf());
    timer->AddBonusTime(30);
    // The bonus raises the total to 50, and 23 seconds count as played (17 ticks, the penalty of 5
    // and one more tick), which leaves 27.
    EXPECT_EQ(timer->TimeLeft(), 27);
    EXPECT_EQ(text->text(), "00:27");
    EXPECT_FALSE(sign->activeSelf());
    // Time-up stopped the clock, so the test plays it again before the next tick.
    timer->Play();
    Ticks(1);
    EXPECT_EQ(timer->TimeLeft(), 26);
    EXPECT_EQ(timer->PlayTime(), 24);
    EXPECT_FALSE(blink->IsShowing());
}

TEST_F(FillShadowGameTimerTest, AWinStopsAndHidesTheClock) {
    timer->Setup(60, true, false);
    timer->Play();
    // Five seconds are left here, so the blinking is on and the win has something to switch off.
    Ticks(55);
    ASSERT_TRUE(blink->IsShowing());
    timer->SetupWinGame();
    EXPECT_FALSE(timer->IsPlaying());
    EXPECT_FALSE(clockObject->activeSelf());
    EXPECT_FALSE(blink->IsShowing());
    // Ticks after a win must neither add play time nor reach the time-up, although ten of them
    // would pass the total.
    Ticks(10);
    EXPECT_EQ(timer->PlayTime(), 55);
    EXPECT_EQ(puzzle->timesUp, 0);

    timer->ShowClock();
    EXPECT_TRUE(clockObject->activeSelf());
    timer->UpdateTime(75);
    EXPECT_EQ(text->text(), "01:15");
    timer->CheatTimeLeft(3);
    EXPECT_EQ(timer->TimeLeft(), 5);
}

TEST_F(FillShadowGameTimerTest, TheWonderCountUpStepsEachSecondOfGameTimeUnlessPaused) {
    timer->Setup(40, true, true);
    EXPECT_EQ(text->text(), "00:40");
    EXPECT_TRUE(turns->activeSelf());
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_EQ(icon->sprite(), &wonderIcon);
    // The wonder clock does not count as playing: its steps come from frames and not from the
    // hub's ticks.
    EXPECT_FALSE(timer->IsPlaying());

    // Three quarter-second frames make 0.75 seconds, short of a step; the fourth completes the
    // second. Each step adds one to both the turn time and the total, and the text changes from
    // the total to the turn time.
    Frames(3, 0.25);
    EXPECT_EQ(timer->TimePerTurn, 0);
    Frames(1, 0.25);
    EXPECT_EQ(timer->TimePerTurn, 1);
    EXPECT_EQ(timer->TotalTime(), 41);
    EXPECT_EQ(text->text(), "00:01");

    timer->PauseTimeWonder();
    // Three seconds pass while paused and none of them is made up after resuming: the next eight
    // frames add just two steps.
    Frames(12, 0.25);
    EXPECT_EQ(timer->TimePerTurn, 1);
    EXPECT_EQ(timer->TotalTime(), 41);
    timer->PlayTimeWonder();
    Frames(8, 0.25);
    EXPECT_EQ(timer->TimePerTurn, 3);
    EXPECT_EQ(timer->TotalTime(), 43);

    // A second set-up restarts the count-up rather than running two.
    timer->Setup(100, true, true);
    // Two seconds add two steps: the total goes from 100 to 102 and the turn time from 3 to 5, as
    // Setup does not reset it. With two count-ups running these would be 104 and 7.
    Frames(8, 0.25);
    EXPECT_EQ(timer->TotalTime(), 102);
    EXPECT_EQ(timer->TimePerTurn, 5);

    timer->SetTurnWonder(3, 7);
    EXPECT_EQ(turnText->text(), "3/7");
    timer->SetTotalTimeWonder(9);
    EXPECT_EQ(timer->TotalTime(), 9);
}

TEST_F(FillShadowGameTimerTest, TheTickIsFollowedFromCreationToDestruction) {
    timer->Setup(30, true, false);
    timer->Play();
    Ticks(1);
    EXPECT_EQ(timer->PlayTime(), 1);
    host::Object::DestroyImmediate(timer->gameObject());
    timer = nullptr;
    Ticks(1);  // nothing is left subscribed for the gone clock

    FillShadowGameTimer* second = MakeTimer();
    // The hub goes before the timer here, so the timer's destruction has to cope with a hub that
    // no longer exists.
    host::Object::DestroyImmediate(hub->gameObject());
    hub = nullptr;
    host::Object::DestroyImmediate(second->gameObject());  // no hub to leave: nothing to do
    // Cleared so that the comparison below sees only what creating the next timer logs.
    log->Clear();
    FillShadowGameTimer* alone = MakeTimer();
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"Cannot find Object with type velmo.PlayerDatabase"}));
    alone->Setup(30, true, false);
    alone->Play();
    // With no hub to raise the tick it is called by hand, which shows that the countdown itself
    // works without one.
    alone->UpdateTimerPerSecond();
    EXPECT_EQ(alone->TimeLeft(), 29);
}

}  // namespace
}  // namespace velmo

#pragma once
// FillShadowGameTimer: the clock of a room play. A countdown (every room but a wonder) moves one second
// on each tick of the player data hub while playing, blinks under 10 s and at 0 shows the time-up sign and
// hands over to the puzzle; a count-up (wonder rooms) adds a second of game time to the turn and to the
// total every second of its own.
//
//   timer->Setup(120, true, false);   // a challenge of two minutes, clock shown
//   timer->Play();
//   timer->AddBonusTime(30);          // a continue after the time ran out
//
// It follows the hub's tick from its creation to its destruction.

#include <concepts>

#include "game/Scripts/Effect/UIGlyphBlinkEffect.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowTimesUp.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace velmo {

class FillShadowGameTimer : public host::Behaviour {
public:
    // The scene objects it shows; any may be absent.
    struct Display {
        host::Ref<host::GameObject> objTimer;         // the clock
        host::Ref<host::Text> glyTimeLeft;            // the clock text
        host::Ref<host::GameObject> objTimesUp;       // the time-up sign
        host::Ref<UIGlyphBlinkEffect> effectBlinkTimeLeft;
        host::Ref<host::GameObject> objTurnWonder;    // the wonder turn display
        host::Ref<host::Text> glyTurnNumber;
        host::Ref<host::Image> imgClock;
        host::Ref<host::Sprite> spriteClockWonder;    // the clock icon of wonder rooms
    };

    // ---- scene data ----
    void SetDisplay(Display display) { display_ = std::move(display); }
    const Display& display() const { return display_; }
    // The puzzle that takes over when the time runs out.
    template <class T>
        requires std::derived_from<T, host::Object> && std::derived_from<T, IFillShadowTimesUp>
    void SetFillShadowGame(T* game) {
        gameObject_ = game;
        game_ = game;
    }

    // ---- a play ----
    // Wonder mode starts the count-up (again from its start when called twice). Otherwise a total of 0
    // or less hides the clock (untimed); above it the clock shows when showClock does, with the time left.
    void Setup(int totalTime, bool showClock, bool wonderMode);
    // Start and stop the countdown; both only for a total above 0.
    void Play();
    void Pause();
    void ShowClock();
    // Adds to the total (a negative is ignored), hides the time-up sign and shows the time left.
    void AddBonusTime(int bonusTime);
    // The wrong-tap penalty: counts as played time; shown at the next tick.
    void ReduceTimeLeft(int time);
    // The time-up sign, no blinking.
    void SetupTimesUp();
    // Stopped and hidden for good.
    void SetupWinGame();
    // One second of the countdown.
    void UpdateTimerPerSecond();
    // Shows the clock text of that many seconds.
    void UpdateTime(int time);
    void CheatTimeLeft(int timeLeft);

    // ---- wonder rooms ----
    void SetTurnWonder(int currentTurn, int totalTurn);
    void PauseTimeWonder() { pauseWonder_ = true; }
    void PlayTimeWonder() { pauseWonder_ = false; }
    bool IsPausedWonder() const { return pauseWonder_; }
    void SetTotalTimeWonder(int totalTime) { totalTime_ = totalTime; }
    // Seconds of the current wonder turn.
    int TimePerTurn = 0;

    // ---- readings ----
    int PlayTime() const { return playTime_; }
    int TotalTime() const { return totalTime_; }
    void SetTotalTime(int value) { totalTime_ = value; }
    // Never negative.
    int TimeLeft() const;
    bool IsPlaying() const { return isPlaying_; }
    // The countdown running, set directly by a mode controller.
    void SetIsPlaying(bool value) { isPlaying_ = value; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    host::Routine CountUpWonder();
    void ShowTime(int seconds);

    Display display_;
    host::Ref<host::Object> gameObject_;
    IFillShadowTimesUp* game_ = nullptr;  // read only while gameObject_ is alive
    host::Ref<PlayerDatabase> hub_;
    host::RoutineHandle countUp_;
    int playTime_ = 0;
    int totalTime_ = 0;
    bool isPlaying_ = false;
    bool pauseWonder_ = false;
};

}  // namespace velmo

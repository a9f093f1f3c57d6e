/*
 * Runs the room clock in two separate ways. The countdown counts played seconds on the data hub's
 * tick, takes the time left as total minus played, and at zero stops itself and calls the puzzle.
 * The wonder count-up is a routine that waits out its own seconds and never looks at the playing
 * flag. Both share the total and the clock text, so Setup has to choose the way before Play or
 * Pause mean anything.
 */
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"

#include <algorithm>
#include <string>

#include "game/Scripts/Utils/QLXTimeUtil.h"

namespace velmo {

namespace {

void SetShown(const host::Ref<host::GameObject>& object, bool shown) {
    if (host::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

void FillShadowGameTimer::Awake() {
    PlayerDatabase* hub = PlayerDatabase::Instance();
    if (!hub) return;
    hub_ = hub;
    hub->ActionUpdateSecondTimer.Subscribe(this, [this] { UpdateTimerPerSecond(); });
}

void FillShadowGameTimer::OnDestroy() {
    if (PlayerDatabase* hub = hub_.Get()) hub->ActionUpdateSecondTimer.UnsubscribeOwner(this);
}

// Clamped because a penalty can push the played time past the total: 60 in total and 63 played
// reads 0, not -3.
int FillShadowGameTimer::TimeLeft() const {
    return std::max(0, totalTime_ - playTime_);
}

void FillShadowGameTimer::Setup(int totalTime, bool showClock, bool wonderMode) {
    totalTime_ = totalTime;
    if (wonderMode) {
        // With the flag off, hub ticks return early and only the routine advances the clock.
        isPlaying_ = false;
        ShowTime(totalTime_);
        SetShown(display_.objTurnWonder, true);
        SetShown(display_.objTimesUp, false);
        if (host::Image* icon = display_.imgClock.Get()) icon->SetSprite(display_.spriteClockWonder);
        // A second count-up would run the clock at double speed.
        if (countUp_) StopRoutine(countUp_);
        countUp_ = StartRoutine(CountUpWonder());
        return;
    }
    if (totalTime_ <= 0) {
        SetShown(display_.objTimer, false);
        return;
    }
    SetShown(display_.objTimer, showClock);
    SetShown(display_.objTimesUp, false);
    ShowTime(TimeLeft());
}

void FillShadowGameTimer::Play() {
    if (totalTime_ > 0) isPlaying_ = true;
}

void FillShadowGameTimer::Pause() {
    if (totalTime_ > 0) isPlaying_ = false;
}

void FillShadowGameTimer::ShowClock() {
    SetShown(display_.objTimer, true);
}

// The bonus goes onto the total, so an overshoot is paid off first: 60 in total, 63 played and a
// bonus of 30 leave 27. The playing flag stays as it is, so a stopped countdown needs Play again.
void FillShadowGameTimer::AddBonusTime(int bonusTime) {
    if (bonusTime < 0) return;
    totalTime_ += bonusTime;
    SetShown(display_.objTimesUp, false);
    ShowTime(TimeLeft());
}

void FillShadowGameTimer::ReduceTimeLeft(int time) {
    playTime_ += time;
}

void FillShadowGameTimer::SetupTimesUp() {
    SetShown(display_.objTimesUp, true);
    if (UIGlyphBlinkEffect* blink = display_.effectBlinkTimeLeft.Get()) blink->StopEffect();
}

void FillShadowGameTimer::SetupWinGame() {
    isPlaying_ = false;
    SetShown(display_.objTimer, false);
    if (UIGlyphBlinkEffect* blink = display_.effectBlinkTimeLeft.Get()) blink->StopEffect();
}

void FillShadowGameTimer::UpdateTimerPerSecond() {
    if (!isPlaying_) return;
    ++playTime_;
    const int left = TimeLeft();
    ShowTime(left);
    UIGlyphBlinkEffect* blink = display_.effectBlinkTimeLeft.Get();
    if (left <= 0) {
        // Cleared before the puzzle is called, so a Play made from inside that call is not undone
        // here.
        if (totalTime_ > 0) isPlaying_ = false;
        SetupTimesUp();
        if (gameObject_) game_->SetupTimesUp();
    } else if (left < 10) {
        if (blink) blink->ShowEffect();
    } else if (blink) {
        blink->StopEffect();
    }
}

void FillShadowGameTimer::UpdateTime(int time) {
    ShowTime(time);
}

void FillShadowGameTimer::CheatTimeLeft(int) {}

void FillShadowGameTimer::SetTurnWonder(int currentTurn, int totalTurn) {
    if (host::Text* text = display_.glyTurnNumber.Get())
        text->SetText(std::to_string(currentTurn) + "/" + std::to_string(totalTurn));
}

host::Routine FillShadowGameTimer::CountUpWonder() {
    for (;;) {
        co_await host::WaitSeconds{1.0f};
        // The pause is read only at the end of each wait, so a second that ends paused is dropped
        // whole.
        if (pauseWonder_) continue;
        ++totalTime_;
        ++TimePerTurn;
        ShowTime(TimePerTurn);
    }
}

void FillShadowGameTimer::ShowTime(int seconds) {
    if (host::Text* text = display_.glyTimeLeft.Get())
        text->SetText(QLXTimeUtil::ParseSecondToTime(static_cast<float>(seconds), ":"));
}

}  // namespace velmo
